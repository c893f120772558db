#pragma once
// One line of input in, one line of output out: parse the request, compute
// it, write the answer. Nothing that a line holds can stop the run.
//
// The work is split in three so that the reading loop can compute many lines
// at once: parsing a line and answering a parsed one touch nothing shared and
// may run on any thread; finding the data file of a request goes through the
// handler's cache, one request after another.
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "batch/batch_chains.h"
#include "batch/batch_record.h"
#include "batch/batch_request.h"
#include "batch/data_file_cache.h"
#include "nomogram/data_file_search.h"

struct BatchHandler {
  DataFileCache dataFiles;
  Calculations calculations;
  bool protocol = true;  // what a request that does not say "protocol" gets (--no-protocol)
  // Where a request that names no data file finds it, in order.
  std::vector<std::string> dataFileFolders = DataFileFolders(CurrentDataFileSearchSetting());
  // Where a request's "runway" is looked up; read once for the run.
  BatchRunways runways;
  // The identity in the answers, the journal of the requests answered.
  BatchRecord record;
};

struct LineAnswer {
  std::string json;    // one JSON object, no line end; empty for a blank line
  bool error = false;  // answered with "error": the line was not a valid request
  bool fatal = false;  // answered with "fatal": the data file could not be used
  std::string journalLine = {};  // with a journal: the line of a computed request, else empty
};

// Where a line is: its number, and the input it is in when that is named
// (a file, or standard input among files); empty for standard input alone.
struct LinePlace {
  std::string_view input;
  long number = 0;
};

// A line ready to be computed, or already answered (a blank or bad line).
struct PreparedLine {
  std::optional<BatchRequest> request;
  NomogramSource data;
  std::optional<FileIoError> dataFileMissing;  // no data file found where it was searched for
  LineAnswer answer;
  std::string input;
  long lineNumber = 0;
  std::string id;  // the JSON text of the request's id, put first in its answer
};

// An error names the line in its message, as "line 12" or "requests.jsonl
// line 12", and in fields of its own. A line holding only blanks gets no
// answer.
PreparedLine ParseRequestLine(std::string_view line, const LinePlace& place, bool protocolByDefault = true,
                              const BatchRunways* runways = nullptr);

// The answer to a line longer than the longest line read (line_reader.h),
// given its start: an error naming the line, with the id when the start
// holds the id's whole value.
PreparedLine ParseLongLine(std::string_view start, const LinePlace& place);

// Finds the data of a parsed request: the file it names, or else the first
// of the handler's folders that holds the data file.
void AttachDataFile(BatchHandler& handler, PreparedLine& prepared);

// Computes a prepared request (if it is one) and gives its answer, with the
// identity and the journal line that record asks for (none when null).
LineAnswer AnswerPreparedLine(const Calculations& calculations, const PreparedLine& prepared,
                              const BatchRecord* record = nullptr);

// All three at once.
LineAnswer HandleRequestLine(BatchHandler& handler, std::string_view line, const LinePlace& place);

// The error answer of a line whose handling threw what no check foresaw (a
// fault of this program, or memory run out): that line fails alone.
LineAnswer UnforeseenFailureAnswer(const LinePlace& place, std::string_view what);

// Runs `answer` for the line at `place`, turning whatever it throws into
// that line's error answer: no line can end the run.
template <typename AnswerFunction>
LineAnswer AnswerWithoutEndingTheRun(const LinePlace& place, AnswerFunction&& answer) {
  try {
    return answer();
  } catch (const std::exception& error) {
    return UnforeseenFailureAnswer(place, error.what());
  } catch (...) {
    return UnforeseenFailureAnswer(place, "an exception of an unknown kind");
  }
}
