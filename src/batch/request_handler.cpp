#include "batch/request_handler.h"

#include "batch/batch_answer.h"
#include "platform/file_error.h"

namespace {

bool IsBlank(std::string_view line) { return line.find_first_not_of(" \t\r\n") == std::string_view::npos; }

}  // namespace

PreparedLine ParseRequestLine(std::string_view line, std::string_view where) {
  PreparedLine prepared;
  if (IsBlank(line)) return prepared;
  ParsedRequest parsed = ParseBatchRequest(line);
  if (!parsed.request) {
    prepared.answer = {ErrorJson(std::string(where) + ": " + parsed.error), true};
    return prepared;
  }
  prepared.request = std::move(parsed.request);
  prepared.where = where;
  return prepared;
}

void AttachDataFile(BatchHandler& handler, PreparedLine& prepared) {
  if (prepared.request) prepared.data = DataSourceFor(handler.dataFiles, prepared.request->dataFile);
}

LineAnswer AnswerPreparedLine(const Calculations& calculations, const PreparedLine& prepared) {
  if (!prepared.request) return prepared.answer;
  try {
    return {AnswerJson(RunBatchTask(*prepared.request, prepared.data, calculations)), false};
  } catch (const FileIoError& error) {
    return {FatalJson(prepared.request->task, error), false, true};
  } catch (const std::exception& error) {
    // Not a failure any calculation reports; one request must still not
    // end the run for all the others.
    return {ErrorJson(prepared.where + ": the calculation failed: " + error.what()), true};
  }
}

LineAnswer HandleRequestLine(BatchHandler& handler, std::string_view line, std::string_view where) {
  PreparedLine prepared = ParseRequestLine(line, where);
  AttachDataFile(handler, prepared);
  return AnswerPreparedLine(handler.calculations, prepared);
}
