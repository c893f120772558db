/*
 * Runs a program on the far side of a pseudo-terminal and plays its user: output is read from the
 * master side, keys are written to it. Everything read goes through one function, which feeds the
 * raw text, the screen model and the count since the last keys together, so the two waiting
 * functions see the same state. A program that was started has to be finished by AwaitEnd or
 * KillProgram, which collect its exit status and close the terminal.
 */
#include "pty_program.h"

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Appends what is waiting, waiting at most timeoutMs for it; false at the
// end of the program's output.
bool ReadSome(PtyProgram& p, int timeoutMs) {
  pollfd fd{p.master, POLLIN, 0};
  // A timeout is not the end of the output: it returns true, and the caller checks its own
  // deadline.
  if (poll(&fd, 1, timeoutMs) <= 0) return true;
  char buffer[65536];
  const ssize_t got = read(p.master, buffer, sizeof buffer);
  if (got <= 0) return false;  // EIO once the program's side is closed
  p.output.append(buffer, static_cast<std::size_t>(got));
  p.screen.Feed(std::string_view(buffer, static_cast<std::size_t>(got)));
  p.sinceKeys += static_cast<std::size_t>(got);
  return true;
}

// wait4 blocks until the process has gone, and it must come before pid is cleared. If it fails,
// status and maxRssKb keep their zeros.
ProgramEnd Reap(PtyProgram& p, bool ended) {
  ProgramEnd end;
  end.ended = ended;
  rusage usage{};
  if (wait4(p.pid, &end.status, 0, &usage) == p.pid) end.maxRssKb = usage.ru_maxrss;
  close(p.master);
  p.master = -1;
  p.pid = -1;
  return end;
}

}  // namespace

PtyProgram StartInPty(const std::string& program, const std::string& dir,
                      const std::vector<std::string>& environment) {
  // The size is passed to forkpty so that the program finds 80 x 25 from its first look at the
  // terminal.
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  PtyProgram p;
  p.pid = forkpty(&p.master, nullptr, nullptr, &size);
  if (p.pid < 0) {
    std::perror("forkpty");
    std::abort();
  }
  if (p.pid == 0) {
    // The child leaves by _exit, so the exit handlers and stdio buffers copied from the parent are
    // not run or flushed twice. 126 means the directory could not be entered, 127 that the program
    // could not be started.
    if (chdir(dir.c_str()) != 0) _exit(126);
    setenv("TERM", "xterm-256color", 1);
    for (const std::string& setting : environment) putenv(const_cast<char*>(setting.c_str()));
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  return p;
}

bool WaitForText(PtyProgram& p, std::string_view utf8, double timeoutSeconds) {
  const auto start = Clock::now();
  for (;;) {
    const std::size_t at = p.output.find(utf8, p.seen);
    if (at != std::string::npos) {
      // Moving seen past the match means the same text has to be printed again to satisfy a second
      // wait.
      p.seen = at + utf8.size();
      return true;
    }
    if (SecondsSince(start) > timeoutSeconds) return false;
    if (!ReadSome(p, 50)) return p.output.find(utf8, p.seen) != std::string::npos;
  }
}

bool WaitForScreen(PtyProgram& p, std::string_view utf8, double timeoutSeconds) {
  const auto start = Clock::now();
  for (;;) {
    if (p.sinceKeys > 0 && p.screen.Shows(utf8)) return true;
    if (SecondsSince(start) > timeoutSeconds) return false;
    // Once the output has ended nothing more can come, so the screen alone decides, even if
    // nothing arrived since the keys.
    if (!ReadSome(p, 50)) return p.screen.Shows(utf8);
  }
}

void TypeKeys(PtyProgram& p, std::string_view bytes) {
  // Reset before writing, so that output caused by these keys is counted from its first byte.
  p.sinceKeys = 0;
  while (!bytes.empty()) {
    const ssize_t put = write(p.master, bytes.data(), bytes.size());
    if (put <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
}

long PeakResidentKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  return 0;
}

ProgramEnd AwaitEnd(PtyProgram& p, double timeoutSeconds) {
  const auto start = Clock::now();
  while (SecondsSince(start) < timeoutSeconds) {
    siginfo_t info{};
    // WNOWAIT leaves the ended process to be collected, so that Reap can still get its resource
    // usage. info starts zeroed because a call that finds nothing also returns 0.
    if (waitid(P_PID, static_cast<id_t>(p.pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == p.pid)
      return Reap(p, true);
    // Reading goes on while waiting, since a program blocked on a full terminal would never end.
    if (!ReadSome(p, 20)) return Reap(p, true);
  }
  kill(p.pid, SIGKILL);
  return Reap(p, false);
}

ProgramEnd KillProgram(PtyProgram& p) {
  kill(p.pid, SIGKILL);
  return Reap(p, false);
}
