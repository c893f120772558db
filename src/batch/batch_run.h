#pragma once
// The reading loop: every line of a stream through the request handler,
// every answer to the output, in order.
#include <cstddef>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>

#include "batch/line_group.h"
#include "batch/request_handler.h"

struct BatchRunStatus {
  bool anyLineError = false;  // some line was answered with "error"
  bool anyFatal = false;      // some request was answered with "fatal" (its data file)
  bool readFailed = false;    // the stream broke off with a read error
  bool writeFailed = false;   // an answer could not be written: the run stops
  int writeErrno = 0;         // errno right after the failed write, 0 when unknown
  bool journalFailed = false; // --journal: a line could not be appended (none is tried after)
  std::string journalError;   // what went wrong, for standard error
};

// The lines are computed on `jobs` threads at once and answered in input
// order, in groups of what the input already holds (line_pipeline.h).
// sourceName names the input in error answers (before the line number in
// the message, and as "input"); empty for standard input alone. The output
// is flushed whenever the input has nothing more waiting, so that a program holding both ends of a pipe gets each answer
// as soon as it is computed. The output is checked after every group and
// every flush: when it has failed, the run stops with writeFailed set.
void RunBatchStream(BatchHandler& handler, std::istream& in, std::string_view sourceName, std::ostream& out,
                    BatchRunStatus& status, int jobs = 1);
