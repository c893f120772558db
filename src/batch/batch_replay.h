#pragma once
// The replay of a journal: every journalled calculation computed again with
// this program and the data file given (or the one the line names), and,
// per line, whether every result is the same, which changed and by how
// much, or why it could not be computed; then a summary. This is how a new
// data file or a new version is checked against the calculations made.
#include <istream>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "batch/batch_options.h"
#include "batch/request_handler.h"

// The largest change of one result over the replay.
struct LargestChange {
  double absolute = 0;  // now - was, the largest in magnitude
  double relative = 0;  // (now - was) / |was|; 0 when was is 0
  long line = 0;        // the journal line it was found on
};

struct ReplaySummary {
  long lines = 0;  // calculations replayed (file lines: skipped, counted apart)
  long same = 0;
  long changed = 0;
  long failed = 0;
  long skipped = 0;  // a table's or a chart's line: a file written, not computed here
  std::map<std::string, LargestChange> largest;  // by result name
};

enum class ReplayStatus { kBlank, kSame, kChanged, kFailed, kSkipped };

// What one journal line gave: its answer (one JSON object, no line end;
// empty for a blank line) and, for the summary, its status and the change
// of each numeric result that changed.
struct ReplayLineAnswer {
  std::string json;
  ReplayStatus status = ReplayStatus::kBlank;
  std::vector<std::pair<std::string, LargestChange>> changes;
};

// {"summary": {"lines", "same", "changed", "failed", "skipped", "largest": {...}}}.
std::string ReplaySummaryJson(const ReplaySummary& summary);

struct ReplayOptions {
  std::string journal;
  std::string dataFile;  // empty: the file each line names
  std::string version;
  std::ostream* out = nullptr;
  std::ostream* err = nullptr;
  int jobs = 1;  // threads computing lines at once; answers stay in journal order
};

ReplayOptions ReplayOptionsOf(const BatchOptions& options, std::string_view version);

// Replays the journal to out; the exit status: kExitOk when every line gave
// the same results, kExitReplayChanged when one changed or failed,
// kExitBadArgumentsOrInput when the journal cannot be read, kExitWriteFailed.
int ReplayJournal(const ReplayOptions& options);
int ReplayJournalStream(BatchHandler& handler, std::istream& journal, const ReplayOptions& options);
