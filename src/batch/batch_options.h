#pragma once
// The command line of perfcalc_batch: its options, the FILEs it reads, and
// the text of --help. Options are read from the left; --help, --version or
// a bad option ends the reading where it stands ("--" ends the options, and
// what follows are FILEs).
#include <optional>
#include <string>
#include <vector>

// The exit statuses. The more serious outcome wins: a write error or an
// input that cannot be read ends the run at once; otherwise a fatal answer
// outweighs an error.
inline constexpr int kExitOk = 0;
inline constexpr int kExitLineErrors = 1;
inline constexpr int kExitBadArgumentsOrInput = 2;
inline constexpr int kExitDataFileFailed = 3;
inline constexpr int kExitWriteFailed = 4;
inline constexpr int kExitJournalFailed = 5;  // --journal: a line could not be appended
// --replay: a journalled result came out different, or a line could not be
// computed again.
inline constexpr int kExitReplayChanged = 6;

// What the command line asks for.
enum class BatchAction { kRun, kReplay, kHelp, kVersion, kRefuse };

struct BatchOptions {
  BatchAction action = BatchAction::kRun;
  std::vector<std::string> inputs;  // in order; "-" is standard input, the only one when none is named
  int jobs = 1;                     // threads; one per processor unless --jobs says
  bool protocol = true;             // false with --no-protocol
  std::optional<std::string> runwaysFile;  // --runways; else the list is searched for
  std::string journalFile;  // --journal FILE: every computed request appended to it
  bool identity = false;    // --identity: every answer names the program and the data file
  std::string replayJournal;  // --replay JOURNAL: its lines computed again
  std::string replayData;     // --data FILE with --replay: instead of the file each line names
  // For kRefuse: the line for standard error (without the program's name)
  // and the exit status.
  std::string error;
  int exitStatus = kExitOk;
};

BatchOptions ParseBatchOptions(const std::vector<std::string>& arguments);

// One thread per processor, at most 256.
int DefaultJobs();

// The whole text of --help: usage, fields, answers, the calculation codes,
// the envelope's checks and the exit statuses.
std::string BatchHelpText();
