#pragma once
// One line of input in, one line of output out: parse the request, compute
// it, write the answer. Nothing that a line holds can stop the run.
#include <string>
#include <string_view>

#include "batch/batch_chains.h"
#include "batch/data_file_cache.h"

struct BatchHandler {
  DataFileCache dataFiles;
  BatchCalculations calculations;
};

struct LineAnswer {
  std::string json;    // one JSON object, no line end; empty for a blank line
  bool error = false;  // the line was not a valid request
};

// where names the line in an error message, as "line 12" or
// "requests.jsonl line 12". A line holding only blanks gets no answer.
LineAnswer HandleRequestLine(BatchHandler& handler, std::string_view line, std::string_view where);
