#pragma once
// The JSON text of the three kinds of answer line: the result of a task, a
// failure of the data file, and a line that is not a valid request.
#include <string>
#include <vector>
#include <string_view>

#include "batch/batch_chains.h"
#include "platform/files/file_error.h"

// {"task", "calcError", "message"?, "fault"?, results..., "protocol"?}.
std::string AnswerJson(const BatchAnswer& answer);

// {"task", "fatal": the input/output error number, "message", "file"}; the
// message is perfcalc_batch's own, English: FileIoErrorInEnglish, or
// DataFileNotFoundInEnglish's text.
std::string FatalJson(BatchTask task, const FileIoError& error, std::string_view englishMessage);

// What a failed file operation means, in English, from its number and file
// ("file dir/kf86v.dat not found"); the screens' own reports are Russian.
std::string FileIoErrorInEnglish(const FileIoError& error);

// No folder holds the data file: error 2 with the places looked in, each
// named whole ("file kf86v.dat not found: looked for in /work,
// /home/u/.local/share/perfcalc and /usr/share/perfcalc").
FileIoError DataFileNotFoundInEnglish(const std::vector<std::string>& folders);

// {"error": message, "line": its number, "input": the file it is in (when
// named), "field": the field at fault (when one is)}.
std::string ErrorJson(std::string_view message, long line, std::string_view input, std::string_view field);

// The answer with the request's id (its JSON text) put first; unchanged
// when the id is empty.
std::string WithId(std::string answer, std::string_view id);

// The answer with the conditions decoded from the request's runway and
// weather report ("decoded") put last; unchanged when there are none.
std::string WithDecoded(std::string answer, std::string_view decodedJson);
