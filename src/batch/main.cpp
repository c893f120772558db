// perfcalc_batch: the takeoff, landing and noise calculations without the
// screen. Reads JSON Lines requests from standard input or from the files
// named, writes one JSON answer line per request.
#include <sys/resource.h>
#include <sys/stat.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "batch/batch_options.h"
#include "batch/batch_replay.h"
#include "batch/batch_run.h"
#include "batch/request_refusal.h"

namespace {

// One line on standard error: what it quotes of the arguments, the paths or
// the runway list has its control characters escaped.
void Say(const std::string& message) { std::cerr << "perfcalc_batch: " << WithControlsEscaped(message) << "\n"; }

bool IsDirectory(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Opens a named input; on failure says why on standard error.
bool OpenInput(const std::string& path, std::ifstream& in) {
  if (IsDirectory(path)) {
    Say(path + ": is a directory");
    return false;
  }
  in.open(path, std::ios::binary);
  if (!in) {
    Say("cannot open " + path + ": " + std::strerror(errno));
    return false;
  }
  return true;
}

// Flushes standard output and tells whether everything went out; says why
// not on standard error.
bool OutputWritten(int knownErrno = 0) {
  errno = 0;
  std::cout.flush();
  const bool written = std::cout.good() && std::fflush(stdout) == 0 && !std::ferror(stdout);
  if (!written) {
    const int cause = knownErrno != 0 ? knownErrno : errno;
    // A reader that has had enough (head, a closed pipe) needs no message.
    if (cause == EPIPE) return false;
    std::cerr << "perfcalc_batch: cannot write the answers to standard output"
              << (cause != 0 ? std::string(": ") + std::strerror(cause) : std::string()) << "\n";
  }
  return written;
}

// --help, --version or a bad option: answered without reading anything.
int AnswerWithoutRunning(const BatchOptions& options) {
  switch (options.action) {
    case BatchAction::kHelp: std::cout << BatchHelpText(); break;
    case BatchAction::kVersion: std::cout << "perfcalc_batch " << PERFCALC_VERSION << "\n"; break;
    case BatchAction::kRefuse: Say(options.error); return options.exitStatus;
    case BatchAction::kRun:
    case BatchAction::kReplay: break;
  }
  return OutputWritten() ? kExitOk : kExitWriteFailed;
}

// Every named file is opened before the first request is answered, so that
// a mistyped name gives no partial output; each is opened once and read from
// that opening (a FIFO's writer then loses nothing). Standard input ("-")
// has no entry of its own. False when one cannot be opened.
bool OpenInputs(const std::vector<std::string>& inputs, std::vector<std::unique_ptr<std::ifstream>>& opened) {
  // All the FILEs are open at once: as many as the system lets a program.
  if (rlimit files{}; getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
  }
  for (const std::string& path : inputs) {
    opened.push_back(nullptr);
    if (path == "-") continue;
    opened.back() = std::make_unique<std::ifstream>();
    if (!OpenInput(path, *opened.back())) return false;
  }
  return true;
}

// Answers the inputs in order and gives the exit status.
int RunInputs(const BatchOptions& options, BatchHandler& handler,
              std::vector<std::unique_ptr<std::ifstream>>& opened) {
  const std::vector<std::string>& inputs = options.inputs;
  BatchRunStatus status;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    const std::string& path = inputs[i];
    if (path == "-") {
      RunBatchStream(handler, std::cin, inputs.size() > 1 ? "standard input" : "", std::cout, status, options.jobs);
    } else {
      RunBatchStream(handler, *opened[i], path, std::cout, status, options.jobs);
      opened[i].reset();  // closed once read
    }
    if (status.writeFailed) {
      OutputWritten(status.writeErrno);
      return kExitWriteFailed;
    }
    if (status.readFailed) {
      Say("read error in " + (path == "-" ? std::string("standard input") : path));
      return kExitBadArgumentsOrInput;
    }
  }
  if (!OutputWritten()) return kExitWriteFailed;
  if (status.anyFatal) return kExitDataFileFailed;
  if (status.journalFailed) {
    Say(status.journalError);
    return kExitJournalFailed;
  }
  return status.anyLineError ? kExitLineErrors : kExitOk;
}

}  // namespace

int main(int argc, char** argv) {
  // A write that fails is answered by the program (status 4), not by a
  // signal that ends it: a closed pipe (EPIPE) and a file size limit
  // (EFBIG) come back from the write as errors.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  std::ios::sync_with_stdio(false);
  // Standard input is read on one thread while the answers are written on
  // another: reading must not flush the output (by default reading cin
  // flushes cout first, which would race with the writer and could send a
  // buffer out twice). The writer flushes whenever the input has nothing more
  // waiting, so a program that writes a line and waits still gets its answer.
  std::cin.tie(nullptr);
  const BatchOptions options = ParseBatchOptions(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
  if (options.action == BatchAction::kReplay) return ReplayJournal(ReplayOptionsOf(options, PERFCALC_VERSION));
  if (options.action != BatchAction::kRun) return AnswerWithoutRunning(options);

  std::vector<std::unique_ptr<std::ifstream>> opened;
  if (!OpenInputs(options.inputs, opened)) return kExitBadArgumentsOrInput;
  BatchHandler handler;
  handler.protocol = options.protocol;
  handler.record = {.identity = options.identity, .journalPath = options.journalFile, .version = PERFCALC_VERSION};
  // A list named on the command line must be usable before anything is
  // answered; one found by the search that has an error is named in the
  // answer of every request that asks for a runway.
  handler.runways = FindBatchRunways(options.runwaysFile);
  if (options.runwaysFile) {
    if (const auto* error = std::get_if<RunwayListError>(&*handler.runways.list)) {
      Say(DescribeRunwayListError(*error));
      return kExitBadArgumentsOrInput;
    }
  }
  return RunInputs(options, handler, opened);
}
