#include "platform/terminal/terminal_restore.h"

#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace {

std::atomic<TerminalRestoreFunction> g_restore{nullptr};

// Filled before g_signalRestoreArmed is set, read only after it is taken.
char g_escapes[kMostRestoreBytes];
std::size_t g_escapeCount = 0;
int g_outputFd = 1;
int g_modesFd = 0;
termios g_modes{};
std::atomic<bool> g_signalRestoreArmed{false};
static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler needs a lock-free flag");

void OnFatalSignal(int signalNumber) { RestoreAndDieOfSignal(signalNumber); }

// A stack overflow leaves no room for a handler on the stack that overflowed.
constexpr std::size_t kSignalStackBytes = 64 * 1024;
alignas(16) char g_signalStack[kSignalStackBytes];

}  // namespace

void SetTerminalRestoreHook(TerminalRestoreFunction restore) { g_restore.store(restore); }

void RestoreTerminal() {
  // Taken out before the call, so that a restore that fails and ends up here
  // again does not recurse.
  if (TerminalRestoreFunction f = g_restore.exchange(nullptr)) f();
  // Given back: a later fatal signal has nothing to restore (and writing
  // the escapes again would move the shell's cursor).
  g_signalRestoreArmed.store(false);
}

void SetSignalRestore(const SignalRestore& restore) {
  g_signalRestoreArmed.store(false);
  g_escapeCount = std::min(restore.escapes.size(), kMostRestoreBytes);
  std::memcpy(g_escapes, restore.escapes.data(), g_escapeCount);
  g_outputFd = restore.outputFd;
  g_modesFd = restore.modesFd;
  g_modes = restore.modes;
  g_signalRestoreArmed.store(true);
}

void RestoreTerminalFromSignal() {
  if (!g_signalRestoreArmed.exchange(false)) return;
  std::size_t done = 0;
  while (done < g_escapeCount) {
    const ssize_t n = write(g_outputFd, g_escapes + done, g_escapeCount - done);
    if (n <= 0) break;  // a terminal that is gone: the modes are still set
    done += static_cast<std::size_t>(n);
  }
  tcsetattr(g_modesFd, TCSANOW, &g_modes);
}

void RestoreAndDieOfSignal(int signalNumber) {
  const int savedErrno = errno;
  RestoreTerminalFromSignal();
  errno = savedErrno;
  struct sigaction byDefault {};
  byDefault.sa_handler = SIG_DFL;
  sigemptyset(&byDefault.sa_mask);
  sigaction(signalNumber, &byDefault, nullptr);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signalNumber);
  pthread_sigmask(SIG_UNBLOCK, &only, nullptr);  // blocked while its handler runs
  raise(signalNumber);
  _exit(128 + signalNumber);  // a signal whose default action is not to end the program
}

void InstallFatalSignalRestore() {
  stack_t stack{};
  stack.ss_sp = g_signalStack;
  stack.ss_size = sizeof g_signalStack;
  sigaltstack(&stack, nullptr);
  struct sigaction action {};
  action.sa_handler = OnFatalSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_ONSTACK;
  for (int s : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) sigaction(s, &action, nullptr);
}
