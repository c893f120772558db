#include "batch/request_handler.h"

#include "batch/batch_answer.h"
#include "batch/line_reader.h"
#include "platform/files/file_error.h"

namespace {

bool IsBlank(std::string_view line) { return line.find_first_not_of(" \t\r\n") == std::string_view::npos; }

// "line 12" or "requests.jsonl line 12", put before an error's message.
std::string Where(std::string_view input, long number) {
  std::string where(input);
  if (!where.empty()) where += ' ';
  return where + "line " + std::to_string(number);
}

LineAnswer LineError(std::string_view input, long number, const std::string& message, std::string_view field) {
  return {ErrorJson(Where(input, number) + ": " + message, number, input, field), true};
}

// The answer with what the record asks for: the identity, the journal line.
LineAnswer Recorded(LineAnswer answer, const BatchRecord* record, const PreparedLine& prepared,
                    const BatchAnswer& computed) {
  const bool identity = prepared.request->identity || (record != nullptr && record->identity);
  const bool journal = record != nullptr && !record->journalPath.empty();
  if (!identity && !journal) return answer;
  const BatchRecord noRecord;
  const BatchRecord& used = record != nullptr ? *record : noRecord;
  const DataFileUsed data = DataFileUsedBy(prepared.data);
  if (identity) answer.json = WithIdentity(std::move(answer.json), IdentityJson(used, data));
  if (journal) answer.journalLine = BatchJournalLine(used, *prepared.request, computed, data);
  return answer;
}

// The answer of a parsed request, without its id.
LineAnswer AnswerRequest(const Calculations& calculations, const PreparedLine& prepared, const BatchRecord* record) {
  if (prepared.dataFileMissing) return {FatalJson(prepared.request->task, *prepared.dataFileMissing, prepared.dataFileMissing->what()), false, true};
  try {
    const BatchAnswer answer = RunBatchTask(*prepared.request, prepared.data, calculations);
    if (answer.refused)
      return LineError(prepared.input, prepared.lineNumber, EnvelopeRefusalText(*answer.refused),
                       answer.refused->field);
    return Recorded({WithDecoded(AnswerJson(answer), prepared.request->decodedJson), false}, record, prepared,
                    answer);
  } catch (const FileIoError& error) {
    return {FatalJson(prepared.request->task, error, FileIoErrorInEnglish(error)), false, true};
  } catch (const std::exception& error) {
    // Not a failure any calculation reports; one request must still not
    // end the run for all the others.
    return LineError(prepared.input, prepared.lineNumber, std::string("the calculation failed: ") + error.what(), {});
  }
}

}  // namespace

PreparedLine ParseRequestLine(std::string_view line, const LinePlace& place, bool protocolByDefault,
                              const BatchRunways* runways) {
  PreparedLine prepared;
  // A line holding only a byte-order mark (the first line of a file saved
  // with one) is as blank as the parser sees it.
  if (IsBlank(WithoutByteOrderMark(line))) return prepared;
  ParsedRequest parsed = ParseBatchRequest(line, protocolByDefault, runways);
  if (!parsed.request) {
    prepared.answer = LineError(place.input, place.number, parsed.error, parsed.field);
    prepared.answer.json = WithId(std::move(prepared.answer.json), parsed.id);
    return prepared;
  }
  prepared.id = std::move(parsed.id);
  prepared.request = std::move(parsed.request);
  prepared.input = place.input;
  prepared.lineNumber = place.number;
  return prepared;
}

PreparedLine ParseLongLine(std::string_view start, const LinePlace& place) {
  PreparedLine prepared;
  prepared.answer = LineError(place.input, place.number,
                              "line too long (more than " + std::to_string(kLongestLine) + " bytes)", {});
  // A number at the very end of what was kept may go on past it; a string,
  // an object or an array closed by the last byte kept is whole.
  const std::string id = ParseBatchRequest(start).id;
  const bool mayGoOn = WithoutByteOrderMark(start).ends_with(id) && !id.empty() && id.back() >= '0' && id.back() <= '9';
  if (!id.empty() && !mayGoOn) prepared.answer.json = WithId(std::move(prepared.answer.json), id);
  return prepared;
}

void AttachDataFile(BatchHandler& handler, PreparedLine& prepared) {
  if (!prepared.request) return;
  std::string path = prepared.request->dataFile;
  if (!prepared.request->dataFileGiven) {
    path = FindDataFile(handler.dataFileFolders);
    if (path.empty()) {
      prepared.dataFileMissing = DataFileNotFoundInEnglish(handler.dataFileFolders);
      return;
    }
    if (const std::optional<std::string> target = BrokenLinkTarget(path)) {
      prepared.dataFileMissing = BrokenDataFileLinkInEnglish(handler.dataFileFolders, path, *target);
      return;
    }
  }
  prepared.data = DataSourceFor(handler.dataFiles, path);
}

LineAnswer AnswerPreparedLine(const Calculations& calculations, const PreparedLine& prepared,
                              const BatchRecord* record) {
  if (!prepared.request) return prepared.answer;
  LineAnswer answer = AnswerRequest(calculations, prepared, record);
  answer.json = WithId(std::move(answer.json), prepared.id);
  return answer;
}

LineAnswer HandleRequestLine(BatchHandler& handler, std::string_view line, const LinePlace& place) {
  return AnswerWithoutEndingTheRun(place, [&] {
    PreparedLine prepared = ParseRequestLine(line, place, handler.protocol, &handler.runways);
    AttachDataFile(handler, prepared);
    return AnswerPreparedLine(handler.calculations, prepared, &handler.record);
  });
}

LineAnswer UnforeseenFailureAnswer(const LinePlace& place, std::string_view what) {
  return LineError(place.input, place.number, "the line could not be answered: " + std::string(what), {});
}
