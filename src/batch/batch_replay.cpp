#include "batch/batch_replay.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>

#include <nlohmann/json.hpp>

#include "batch/batch_run.h"
#include "journal/journal_line.h"
#include "journal/json_text.h"

namespace {

using nlohmann::json;

// Fields of an answer that are not results.
bool IsResultField(const std::string& name) {
  return name != "task" && name != "protocol" && name != "decoded" && name != "identity" && name != "id";
}

struct Change {
  std::string field;
  json was, now;
};

void AddChange(JsonObjectText& changes, const Change& change, long number, ReplaySummary& summary) {
  JsonObjectText object;
  AddJsonText(object, "was", change.was.is_null() ? "null" : change.was.dump());
  AddJsonText(object, "now", change.now.is_null() ? "null" : change.now.dump());
  if (change.was.is_number() && change.now.is_number()) {
    const double was = change.was.get<double>(), now = change.now.get<double>();
    const double absolute = now - was;
    const double relative = was != 0 ? absolute / std::fabs(was) : 0;
    AddNumber(object, "absolute", absolute);
    AddNumber(object, "relative", relative);
    LargestChange& largest = summary.largest[change.field];
    if (largest.line == 0 || std::fabs(absolute) > std::fabs(largest.absolute)) largest = {absolute, relative, number};
  }
  AddJsonText(changes, change.field, Finish(object));
}

// Every result of either answer that is not the same in both.
std::vector<Change> ChangesBetween(const json& was, const json& now) {
  std::vector<Change> changes;
  for (const auto& [name, value] : was.items())
    if (IsResultField(name) && (!now.contains(name) || now[name] != value))
      changes.push_back({name, value, now.contains(name) ? now[name] : json()});
  for (const auto& [name, value] : now.items())
    if (IsResultField(name) && !was.contains(name)) changes.push_back({name, json(), value});
  return changes;
}

// The fields of a journal line, each value's text as the line writes it:
// the request goes to the batch program's own parser and the results are
// compared as text, so a line is not read into a tree first.
// Keys are taken as they stand between their quotes (the journal's own keys
// have no escapes), in a flat list: a line has a handful of them.
struct TopLevelFields {
  std::vector<std::pair<std::string_view, std::string_view>> fields;
  const std::string_view* Find(std::string_view key) const {
    for (const auto& [name, value] : fields)
      if (name == key) return &value;
    return nullptr;
  }
  // The last of a key given twice counts, as a JSON reader keeps it.
  void Set(std::string_view key, std::string_view value) {
    for (auto& [name, held] : fields)
      if (name == key) {
        held = value;
        return;
      }
    fields.emplace_back(key, value);
  }
};

std::size_t SkipBlanks(std::string_view text, std::size_t at) {
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\r' || text[at] == '\n')) ++at;
  return at;
}

// The end of the string starting at text[at] (a quote), npos when unended.
// Quotes are found by a fast search; one is the end unless an odd run of
// backslashes stands before it.
std::size_t StringEnd(std::string_view text, std::size_t at) {
  for (std::size_t from = at + 1;;) {
    const std::size_t quote = text.find('"', from);
    if (quote == std::string_view::npos) return quote;
    std::size_t backslashes = 0;
    while (quote - backslashes > at + 1 && text[quote - backslashes - 1] == '\\') ++backslashes;
    if (backslashes % 2 == 0) return quote + 1;
    from = quote + 1;
  }
}

// The end of the value starting at text[at]; npos when it does not end.
std::size_t ValueEnd(std::string_view text, std::size_t at) {
  if (at >= text.size()) return std::string_view::npos;
  if (text[at] == '"') return StringEnd(text, at);
  if (text[at] != '{' && text[at] != '[') {
    while (at < text.size() && text[at] != ',' && text[at] != '}' && text[at] != ']') ++at;
    return at;
  }
  int depth = 0;
  for (std::size_t i = at; i < text.size(); ++i) {
    if (text[i] == '"') {
      i = StringEnd(text, i);
      if (i == std::string_view::npos) return i;
      --i;
    } else if (text[i] == '{' || text[i] == '[') {
      ++depth;
    } else if ((text[i] == '}' || text[i] == ']') && --depth == 0) {
      return i + 1;
    }
  }
  return std::string_view::npos;
}

std::optional<TopLevelFields> TopLevelFieldsOf(std::string_view line) {
  TopLevelFields fields;
  std::size_t at = SkipBlanks(line, 0);
  if (at >= line.size() || line[at] != '{') return std::nullopt;
  at = SkipBlanks(line, at + 1);
  if (at < line.size() && line[at] == '}') return fields;
  for (;;) {
    if (at >= line.size() || line[at] != '"') return std::nullopt;
    const std::size_t keyEnd = StringEnd(line, at);
    if (keyEnd == std::string_view::npos) return std::nullopt;
    const std::string_view key = line.substr(at + 1, keyEnd - at - 2);
    at = SkipBlanks(line, keyEnd);
    if (at >= line.size() || line[at] != ':') return std::nullopt;
    at = SkipBlanks(line, at + 1);
    const std::size_t end = ValueEnd(line, at);
    if (end == std::string_view::npos || end == at) return std::nullopt;
    std::string_view value = line.substr(at, end - at);
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
    fields.Set(key, value);
    at = SkipBlanks(line, end);
    if (at < line.size() && line[at] == ',') {
      at = SkipBlanks(line, at + 1);
      continue;
    }
    if (at < line.size() && line[at] == '}' && SkipBlanks(line, at + 1) == line.size()) return fields;
    return std::nullopt;
  }
}

// A field's string value; none when absent or not a string. A string
// without escapes (a time, a task) is taken as it stands.
std::optional<std::string> StringOf(const TopLevelFields& fields, std::string_view key) {
  const std::string_view* found = fields.Find(key);
  if (found == nullptr) return std::nullopt;
  const std::string_view text = *found;
  if (text.size() >= 2 && text.front() == '"' && text.find('\\') == std::string_view::npos)
    return std::string(text.substr(1, text.size() - 2));
  const nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
  if (!value.is_string()) return std::nullopt;
  return value.get<std::string>();
}

std::string Failed(JsonObjectText& object, std::string_view reason, ReplaySummary& summary) {
  ++summary.failed;
  AddString(object, "status", "failed");
  AddString(object, "reason", reason);
  return Finish(object);
}

}  // namespace

std::string ReplayJournalLine(BatchHandler& handler, std::string_view journalLine, long number,
                              const std::string& dataFile, ReplaySummary& summary, ReplayDataFile& held) {
  if (journalLine.find_first_not_of(" \t\r\n") == std::string_view::npos) return {};
  JsonObjectText object;
  AddInteger(object, "line", number);
  const std::optional<TopLevelFields> line = TopLevelFieldsOf(journalLine);
  if (!line) {
    ++summary.lines;
    return Failed(object, "not a journal line (not a JSON object)", summary);
  }
  for (const std::string_view key : {"time", "task"})
    if (const std::optional<std::string> value = StringOf(*line, key)) AddString(object, key, *value);
  if (line->Find("written") != nullptr) {
    ++summary.skipped;
    AddString(object, "status", "skipped");
    AddString(object, "reason", "a file written (its request is not computed again here)");
    return Finish(object);
  }
  ++summary.lines;
  const std::string_view* request = line->Find("request");
  const std::string_view* results = line->Find("results");
  if (request == nullptr || results == nullptr || !results->starts_with('{'))
    return Failed(object, "the line has no request or no results", summary);
  PreparedLine prepared = ParseRequestLine(*request, {"journal", number}, false, nullptr);
  if (!prepared.request) return Failed(object, json::parse(prepared.answer.json).value("error", ""), summary);
  if (!dataFile.empty()) {
    prepared.request->dataFile = dataFile;
    prepared.request->dataFileGiven = true;
  }
  const NomogramSource* data = &prepared.data;
  if (prepared.request->dataFileGiven) {
    if (held.path != prepared.request->dataFile || held.uses >= kLinesPerGroup) {
      held = {prepared.request->dataFile, DataSourceFor(handler.dataFiles, prepared.request->dataFile), 0};
    }
    ++held.uses;
    data = &held.source;
  } else {
    AttachDataFile(handler, prepared);
    if (prepared.dataFileMissing) return Failed(object, prepared.dataFileMissing->what(), summary);
  }
  std::string nowText;
  try {
    const BatchAnswer computed = RunBatchTask(*prepared.request, *data, handler.calculations);
    if (computed.refused) return Failed(object, EnvelopeRefusalText(*computed.refused), summary);
    nowText = ResultsJson({computed.calcError, computed.fault, &computed.results});
  } catch (const FileIoError& error) {
    return Failed(object, error.what(), summary);
  }
  // The journal's results are written by the same writer: the same text is
  // the same results, and only a difference needs reading.
  if (nowText == *results) {
    ++summary.same;
    AddString(object, "status", "same");
    return Finish(object);
  }
  const json was = json::parse(*results, nullptr, false);
  if (was.is_discarded()) return Failed(object, "the line's results are not JSON", summary);
  const std::vector<Change> changes = ChangesBetween(was, json::parse(nowText));
  if (changes.empty()) {
    ++summary.same;
    AddString(object, "status", "same");
    return Finish(object);
  }
  ++summary.changed;
  AddString(object, "status", "changed");
  JsonObjectText changed;
  for (const Change& change : changes) AddChange(changed, change, number, summary);
  AddJsonText(object, "changes", Finish(changed));
  return Finish(object);
}

std::string ReplaySummaryJson(const ReplaySummary& summary) {
  JsonObjectText counts;
  AddInteger(counts, "lines", summary.lines);
  AddInteger(counts, "same", summary.same);
  AddInteger(counts, "changed", summary.changed);
  AddInteger(counts, "failed", summary.failed);
  AddInteger(counts, "skipped", summary.skipped);
  JsonObjectText largest;
  for (const auto& [name, change] : summary.largest) {
    JsonObjectText field;
    AddNumber(field, "absolute", change.absolute);
    AddNumber(field, "relative", change.relative);
    AddInteger(field, "line", change.line);
    AddJsonText(largest, name, Finish(field));
  }
  AddJsonText(counts, "largest", Finish(largest));
  JsonObjectText object;
  AddJsonText(object, "summary", Finish(counts));
  return Finish(object);
}

ReplayOptions ReplayOptionsOf(const BatchOptions& options, std::string_view version) {
  return {options.replayJournal, options.replayData, std::string(version), &std::cout, &std::cerr};
}

int ReplayJournalStream(BatchHandler& handler, std::istream& journal, const ReplayOptions& options) {
  ReplaySummary summary;
  ReplayDataFile held;
  long number = 0;
  for (std::string line; std::getline(journal, line);) {
    const std::string answer = ReplayJournalLine(handler, line, ++number, options.dataFile, summary, held);
    if (!answer.empty()) *options.out << answer << '\n';
  }
  if (journal.bad()) {
    *options.err << "perfcalc_batch: read error in " << options.journal << "\n";
    return kExitBadArgumentsOrInput;
  }
  *options.out << ReplaySummaryJson(summary) << '\n';
  options.out->flush();
  if (!*options.out) return kExitWriteFailed;
  return summary.changed + summary.failed > 0 ? kExitReplayChanged : kExitOk;
}

int ReplayJournal(const ReplayOptions& options) {
  std::ifstream journal(options.journal, std::ios::binary);
  if (!journal) {
    *options.err << "perfcalc_batch: cannot open " << options.journal << ": " << std::strerror(errno) << "\n";
    return kExitBadArgumentsOrInput;
  }
  BatchHandler handler;
  handler.protocol = false;
  return ReplayJournalStream(handler, journal, options);
}
