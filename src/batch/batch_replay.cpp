#include "batch/batch_replay.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <iostream>

#include <nlohmann/json.hpp>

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

// The text of the line's results object when the journal wrote it last,
// as it does; empty otherwise (the values are then compared one by one).
std::string_view JournalledResultsText(std::string_view line) {
  constexpr std::string_view kKey = ",\"results\":{";
  const std::size_t at = line.rfind(kKey);
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
  if (at == std::string_view::npos || line.size() < at + kKey.size() + 1 || line.back() != '}') return {};
  return line.substr(at + kKey.size() - 1, line.size() - 1 - (at + kKey.size() - 1));
}

std::string Failed(JsonObjectText& object, std::string_view reason, ReplaySummary& summary) {
  ++summary.failed;
  AddString(object, "status", "failed");
  AddString(object, "reason", reason);
  return Finish(object);
}

}  // namespace

std::string ReplayJournalLine(BatchHandler& handler, std::string_view journalLine, long number,
                              const std::string& dataFile, ReplaySummary& summary) {
  if (journalLine.find_first_not_of(" \t\r\n") == std::string_view::npos) return {};
  JsonObjectText object;
  AddInteger(object, "line", number);
  json line = json::parse(journalLine, nullptr, false);
  if (line.is_discarded() || !line.is_object()) {
    ++summary.lines;
    return Failed(object, "not a journal line (not a JSON object)", summary);
  }
  if (line.contains("time") && line["time"].is_string()) AddString(object, "time", line["time"].get<std::string>());
  if (line.contains("task") && line["task"].is_string()) AddString(object, "task", line["task"].get<std::string>());
  if (line.contains("written")) {
    ++summary.skipped;
    AddString(object, "status", "skipped");
    AddString(object, "reason", "a file written (its request is not computed again here)");
    return Finish(object);
  }
  ++summary.lines;
  if (!line.contains("request") || !line["request"].is_object() || !line.contains("results") ||
      !line["results"].is_object())
    return Failed(object, "the line has no request or no results", summary);
  json request = line["request"];
  if (!dataFile.empty()) request["dataFile"] = dataFile;
  request["protocol"] = false;
  PreparedLine prepared = ParseRequestLine(request.dump(), {"journal", number}, false, nullptr);
  if (!prepared.request) return Failed(object, json::parse(prepared.answer.json).value("error", ""), summary);
  AttachDataFile(handler, prepared);
  if (prepared.dataFileMissing) return Failed(object, prepared.dataFileMissing->what(), summary);
  std::string nowText;
  try {
    const BatchAnswer computed = RunBatchTask(*prepared.request, prepared.data, handler.calculations);
    if (computed.refused) return Failed(object, EnvelopeRefusalText(*computed.refused), summary);
    nowText = ResultsJson({computed.calcError, computed.fault, &computed.results});
  } catch (const FileIoError& error) {
    return Failed(object, error.what(), summary);
  }
  // The results are written by the same writer as the journal's: the same
  // text is the same results, and only a difference needs reading.
  if (nowText == JournalledResultsText(journalLine)) {
    ++summary.same;
    AddString(object, "status", "same");
    return Finish(object);
  }
  const json now = json::parse(nowText);
  const std::vector<Change> changes = ChangesBetween(line["results"], now);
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
  long number = 0;
  for (std::string line; std::getline(journal, line);) {
    const std::string answer = ReplayJournalLine(handler, line, ++number, options.dataFile, summary);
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
