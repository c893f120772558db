/*
 * Writes answers, data file failures and bad lines as JSON objects, and words file errors in
 * English. AnswerJson, FatalJson and ErrorJson each build a finished object. WithId and
 * WithDecoded then splice ready JSON into that text without parsing it, so they depend on its
 * opening and closing braces being the first and last characters.
 */
#include "batch/batch_answer.h"

#include <unistd.h>

#include <cstdlib>

#include "nomogram/data_file_search.h"
#include "nomogram/nomogram_file.h"

#include "journal/answer_values.h"
#include "journal/json_text.h"

std::string AnswerJson(const BatchAnswer& answer) {
  JsonObjectText object;
  // Room for the whole line at once: a Cyrillic letter takes two bytes.
  std::size_t protocolBytes = 0;
  // The 3 stands for two quotes and a comma. The sum only sizes the reservation, so text that
  // needs more room still fits by growing.
  for (const std::string& line : answer.protocol) protocolBytes += line.size() + 3;
  object.text.reserve(512 + 2 * protocolBytes);
  AddString(object, "task", TaskName(answer.task));
  // Both table answers return early, so calcError, the results and the protocol are left out of
  // them.
  if (answer.table) {  // a grid of codes rather than one
    AddTableAnswer(object, *answer.table);
    return Finish(object);
  }
  if (answer.airfieldTable) {
    AddAirfieldTableAnswer(object, *answer.airfieldTable);
    return Finish(object);
  }
  AddAnswerResults(object, {answer.calcError, answer.fault, &answer.results});
  if (answer.withProtocol) AddCp866Strings(object, "protocol", answer.protocol);
  return Finish(object);
}

std::string FileIoErrorInEnglish(const FileIoError& error) {
  // The conditional yields a temporary string, and binding it to the reference keeps it alive
  // until the function returns.
  const std::string& file = error.fileName.empty() ? std::string("(no name)") : error.fileName;
  switch (error.number) {
    case kIoFileNotFound: return "file " + file + " not found";
    case kIoPathNotFound: return "path of " + file + " not found";
    case kIoTooManyOpenFiles: return "too many open files to open " + file;
    case kIoAccessDenied: return "access to " + file + " denied, or not a regular file";
    case kIoReadBeyondEnd: return "file " + file + " could not be read whole: too short, a read error, or changing";
    case kIoWriteError: return "file " + file + " could not be written";
    default: return "file " + file + ": input/output error " + std::to_string(error.number);
  }
}

namespace {

// The folders as the answers name them: the current directory by its path.
std::string PlacesInEnglish(const std::vector<std::string>& folders) {
  std::string here = "the current directory";
  // Called with a null buffer, getcwd allocates the path itself, hence the free. When it fails,
  // the plain words above stay.
  if (char* cwd = ::getcwd(nullptr, 0)) {
    here = cwd;
    std::free(cwd);
  }
  std::string places;
  for (std::size_t i = 0; i < folders.size(); ++i) {
    // Three folders read "a, b and c"; an empty name stands for the current directory.
    if (i > 0) places += i + 1 == folders.size() ? " and " : ", ";
    places += folders[i].empty() ? here : folders[i];
  }
  return places;
}

}  // namespace

FileIoError DataFileNotFoundInEnglish(const std::vector<std::string>& folders) {
  return FileIoError(kIoFileNotFound, kNomogramFileName,
                     std::string("file ") + kNomogramFileName + " not found: looked for in " + PlacesInEnglish(folders));
}

FileIoError BrokenDataFileLinkInEnglish(const std::vector<std::string>& folders, const std::string& path,
                                        const std::string& target) {
  return FileIoError(kIoFileNotFound, path,
                     std::string("file ") + kNomogramFileName + " not found: " + path +
                         " is a link to the missing file " + target + "; looked for in " +
                         PlacesInEnglish(PlacesLookedIn(folders, path)));
}

std::string FatalJson(BatchTask task, const FileIoError& error, std::string_view englishMessage) {
  JsonObjectText object;
  AddString(object, "task", TaskName(task));
  AddInteger(object, "fatal", error.number);
  AddString(object, "message", englishMessage);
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

// The id goes in as raw JSON just after the opening brace: id 7 turns {"task":"noise"} into
// {"id":7,"task":"noise"}. Quoting a string id is up to the caller.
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

// The leading comma needs a field before it: {"a":1} with {} becomes {"a":1,"decoded":{}}.
std::string WithDecoded(std::string answer, std::string_view decodedJson) {
  if (decodedJson.empty()) return answer;
  answer.pop_back();  // the closing brace
  answer += ",\"decoded\":";
  answer += decodedJson;
  answer += '}';
  return answer;
}
