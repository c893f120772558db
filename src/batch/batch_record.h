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
#include "journal/journal_line.h"

struct BatchRecord {
  bool identity = false;     // --identity: every answer carries it
  std::string journalPath;   // --journal FILE; empty: no journal
  std::string version;       // the program's version
  JournalClock clock = JournalNow;
};

// {"program", "version", "dataFile", "sha256"}.
std::string IdentityJson(const BatchRecord& record, const DataFileUsed& data);

// The answer with "identity" put last.
std::string WithIdentity(std::string answer, std::string_view identityJson);

// The journal line of a computed request (a takeoff, landing or noise task;
// empty for a table, which the journal records only from the screens).
std::string BatchJournalLine(const BatchRecord& record, const BatchRequest& request, const BatchAnswer& answer,
                             const DataFileUsed& data);
