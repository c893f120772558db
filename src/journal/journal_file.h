#pragma once
// Where the journal is and how a line goes into it. Each line is written
// whole with one write(2) on a file opened with O_APPEND, so lines of two
// programs writing at once never interleave and a crash loses at most the
// line being written. At kJournalRotateBytes the file is renamed to
// journal.jsonl.1 (the previous one kept; the one before that replaced)
// and a new one begun.
#include <ctime>
#include <string>
#include <string_view>

inline constexpr long long kJournalRotateBytes = 10LL * 1024 * 1024;
inline constexpr const char* kJournalFileName = "journal.jsonl";

// The environment the journal's place is found from (a seam for tests);
// null for a variable that is not set.
struct JournalEnvironment {
  const char* journal = nullptr;        // PERFCALC_JOURNAL: "off", or the journal's path
  const char* xdgStateHome = nullptr;   // XDG_STATE_HOME
  const char* home = nullptr;           // HOME
};

JournalEnvironment CurrentJournalEnvironment();

// The journal's path: PERFCALC_JOURNAL when it names one, else
// $XDG_STATE_HOME/perfcalc/journal.jsonl (default ~/.local/state/...).
// Empty when the journal is off, or when there is no home to put it in
// (then `why` says so; it stays empty for "off").
struct JournalPlace {
  std::string path;
  std::string why;
};
JournalPlace FindJournalPlace(const JournalEnvironment& environment);

struct JournalWriteResult {
  bool written = false;
  std::string error;  // UTF-8, for one line of the bottom frame or standard error
};

// Appends line and a line end; makes the folders of the default place
// (mode 0700) when they are missing. rotateBytes is the size at which the
// file is rotated before the line goes in. The file stays open for this
// thread's next line; before each line the path is looked at again, and
// when it names another file now (rotated by another program, removed,
// replaced) it is opened again, so no line goes into a renamed journal.
JournalWriteResult AppendJournalLine(const std::string& path, std::string_view line,
                                     long long rotateBytes = kJournalRotateBytes);

// Closes the journal this thread holds open (the next line opens it again).
void LetGoOfJournal();

// The clock of the journal's times (CLOCK_REALTIME); tests set their own.
using JournalClock = timespec (*)();
timespec JournalNow();
