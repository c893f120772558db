#pragma once
// What the batch program records beside its answers: the identity of a
// figure (the program, its version, the data file and its SHA-256) in the
// answer when asked for, and the journal line of each request computed
// (--journal FILE), the same lines the screens write.
#include <string>
#include <string_view>

#include "batch/batch_chains.h"
#include "batch/batch_request.h"
#include "journal/journal_file.h"

struct BatchRecord {
  bool identity = false;     // --identity: every answer carries it
  std::string journalPath;   // --journal FILE; empty: no journal
  std::string version;       // the program's version
  JournalClock clock = JournalNow;
};

// The data file a request was computed with.
struct DataFileUsed {
  std::string path;    // absolute when it can be made so
  std::string sha256;  // of the bytes the calculation read
};

// The data file of a computed request: its SHA-256 from the records it was
// computed with, never from a second read.
DataFileUsed DataFileUsedBy(const NomogramSource& data);

// {"program", "version", "dataFile", "sha256"}.
std::string IdentityJson(const BatchRecord& record, const DataFileUsed& data);

// The answer with "identity" put last.
std::string WithIdentity(std::string answer, std::string_view identityJson);

// The journal line of a computed request (a takeoff, landing or noise task;
// empty for a table, which the journal records only from the screens).
std::string BatchJournalLine(const BatchRecord& record, const BatchRequest& request, const BatchAnswer& answer,
                             const DataFileUsed& data);
