#include "batch/request_handler.h"

#include "batch/batch_answer.h"
#include "batch/batch_chains.h"
#include "batch/batch_request.h"
#include "nomogram/file_error.h"

namespace {

bool IsBlank(std::string_view line) { return line.find_first_not_of(" \t\r\n") == std::string_view::npos; }

}  // namespace

LineAnswer HandleRequestLine(BatchHandler& handler, std::string_view line, std::string_view where) {
  if (IsBlank(line)) return {};
  ParsedRequest parsed = ParseBatchRequest(line);
  if (!parsed.request) return {ErrorJson(std::string(where) + ": " + parsed.error), true};
  const BatchRequest& request = *parsed.request;
  try {
    const NomogramSource data = DataSourceFor(handler.dataFiles, request.dataFile);
    return {AnswerJson(RunBatchTask(request, data, handler.calculations)), false};
  } catch (const FileIoError& error) {
    return {FatalJson(request.task, error), false};
  }
}
