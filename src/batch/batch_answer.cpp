#include "batch/batch_answer.h"

#include "journal/answer_values.h"
#include "journal/json_text.h"

std::string AnswerJson(const BatchAnswer& answer) {
  JsonObjectText object;
  // Room for the whole line at once: a Cyrillic letter takes two bytes.
  std::size_t protocolBytes = 0;
  for (const std::string& line : answer.protocol) protocolBytes += line.size() + 3;
  object.text.reserve(512 + 2 * protocolBytes);
  AddString(object, "task", TaskName(answer.task));
  if (answer.table) {  // a grid of codes rather than one
    AddTableAnswer(object, *answer.table);
    return Finish(object);
  }
  AddAnswerResults(object, {answer.calcError, answer.fault, &answer.results});
  if (answer.withProtocol) AddCp866Strings(object, "protocol", answer.protocol);
  return Finish(object);
}

std::string FatalJson(BatchTask task, const FileIoError& error) {
  JsonObjectText object;
  AddString(object, "task", TaskName(task));
  AddInteger(object, "fatal", error.number);
  AddString(object, "message", error.what());
  AddString(object, "file", error.fileName);
  return Finish(object);
}

std::string ErrorJson(std::string_view message, long line, std::string_view input, std::string_view field) {
  JsonObjectText object;
  AddString(object, "error", message);
  AddInteger(object, "line", line);
  if (!input.empty()) AddString(object, "input", input);
  if (!field.empty()) AddString(object, "field", field);
  return Finish(object);
}

std::string WithId(std::string answer, std::string_view id) {
  if (id.empty()) return answer;
  // Every answer is an object with at least one field.
  std::string field;
  field.reserve(id.size() + 6);
  field += "\"id\":";
  field += id;
  field += ',';
  answer.insert(1, field);
  return answer;
}

std::string WithDecoded(std::string answer, std::string_view decodedJson) {
  if (decodedJson.empty()) return answer;
  answer.pop_back();  // the closing brace
  answer += ",\"decoded\":";
  answer += decodedJson;
  answer += '}';
  return answer;
}
