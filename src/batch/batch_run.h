#pragma once
// The reading loop: every line of a stream through the request handler,
// every answer to the output, in order.
#include <istream>
#include <ostream>
#include <string_view>

#include "batch/request_handler.h"

struct BatchRunStatus {
  bool anyLineError = false;  // some line was not a valid request
  bool readFailed = false;    // the stream broke off with a read error
};

// Lines already waiting in the input are taken in groups of up to this many
// and computed on up to `jobs` threads; answers still go out in input order.
inline constexpr int kLinesPerGroup = 1024;

// sourceName is put before the line number in error messages; empty for
// standard input. The output is flushed whenever the input has nothing more
// waiting, so that a program holding both ends of a pipe gets each answer
// as soon as it is computed.
void RunBatchStream(BatchHandler& handler, std::istream& in, std::string_view sourceName, std::ostream& out,
                    BatchRunStatus& status, int jobs = 1);
