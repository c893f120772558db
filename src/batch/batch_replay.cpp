#include "batch/batch_replay.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>

#include <nlohmann/json.hpp>

#include "batch/batch_run.h"
#include "batch/json_members.h"
#include "batch/line_pipeline.h"
#include "batch/results_match.h"
#include "journal/journal_line.h"
#include "journal/json_text.h"

namespace {

using nlohmann::json;

constexpr std::size_t kJournalReadBuffer = 256 * 1024;

// Fields of an answer that are not results.
bool IsResultField(const std::string& name) {
  return name != "task" && name != "protocol" && name != "decoded" && name != "identity" && name != "id";
}

struct Change {
  std::string field;
  json was, now;
};

void AddChange(JsonObjectText& changes, const Change& change, long number, ReplayLineAnswer& answer) {
  JsonObjectText object;
  AddJsonText(object, "was", change.was.is_null() ? "null" : change.was.dump());
  AddJsonText(object, "now", change.now.is_null() ? "null" : change.now.dump());
  if (change.was.is_number() && change.now.is_number()) {
    const double was = change.was.get<double>(), now = change.now.get<double>();
    const double absolute = now - was;
    const double relative = was != 0 ? absolute / std::fabs(was) : 0;
    AddNumber(object, "absolute", absolute);
    AddNumber(object, "relative", relative);
    answer.changes.push_back({change.field, {absolute, relative, number}});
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

// The fields of a journal line the replay reads, each value's text as the
// line writes it: the request goes to the batch program's own parser and the
// results are compared as text, so a line is not read into a tree first.
// Keys are taken as they stand between their quotes (the journal's own keys
// have no escapes); the last of a key given twice counts, as a JSON reader
// keeps it.
struct JournalLineFields {
  std::optional<std::string_view> time, task, written, request, results;

  void Set(const JsonMember& member) {
    const std::string_view key = member.key;
    if (key == "time") time = member.value;
    else if (key == "task") task = member.value;
    else if (key == "written") written = member.value;
    else if (key == "request") request = member.value;
    else if (key == "results") results = member.value;
  }
};

std::optional<JournalLineFields> JournalLineFieldsOf(std::string_view line) {
  JournalLineFields fields;
  if (!ForEachJsonMember(line, [&](const JsonMember& member) { fields.Set(member); }))
    return std::nullopt;
  return fields;
}

// A field's string value; none when absent or not a string. A string
// without escapes (a time, a task) is taken as it stands.
std::optional<std::string> StringOf(const std::optional<std::string_view>& field) {
  if (!field) return std::nullopt;
  const std::string_view text = *field;
  if (text.size() >= 2 && text.front() == '"' && text.find('\\') == std::string_view::npos)
    return std::string(text.substr(1, text.size() - 2));
  const nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
  if (!value.is_string()) return std::nullopt;
  return value.get<std::string>();
}

ReplayLineAnswer Same(JsonObjectText& object) {
  AddString(object, "status", "same");
  return {Finish(object), ReplayStatus::kSame, {}};
}

ReplayLineAnswer Failed(JsonObjectText& object, std::string_view reason) {
  AddString(object, "status", "failed");
  AddString(object, "reason", reason);
  return {Finish(object), ReplayStatus::kFailed, {}};
}

// A request computed again; a refusal or a data file that cannot be used
// is the reason it failed.
struct Recomputed {
  std::optional<BatchAnswer> answer;
  std::string failure;
};

Recomputed Recompute(LineContext& context, PreparedLine& prepared, const std::string& dataFile) {
  if (!dataFile.empty()) {
    prepared.request->dataFile = dataFile;
    prepared.request->dataFileGiven = true;
  }
  AttachGroupDataFile(context, prepared);
  if (prepared.dataFileMissing) return {std::nullopt, prepared.dataFileMissing->what()};
  try {
    BatchAnswer computed = RunBatchTask(*prepared.request, prepared.data, context.setting.handler.calculations);
    if (computed.refused) return {std::nullopt, EnvelopeRefusalText(*computed.refused)};
    return {std::move(computed), {}};
  } catch (const FileIoError& error) {
    return {std::nullopt, error.what()};
  }
}

// The line's results against those computed now. Read as they stand first
// (the common case, nothing changed); else written as the journal writes
// them: the same text is the same results, and only a difference needs
// reading into trees.
ReplayLineAnswer Compared(JsonObjectText& object, std::string_view wasText, const BatchAnswer& now, long number) {
  const AnswerResults results{now.calcError, now.fault, &now.results};
  if (ResultsTextIs(wasText, results)) return Same(object);
  const std::string nowText = ResultsJson(results);
  if (nowText == wasText) return Same(object);
  const json was = json::parse(wasText, nullptr, false);
  if (was.is_discarded()) return Failed(object, "the line's results are not JSON");
  const std::vector<Change> changes = ChangesBetween(was, json::parse(nowText));
  if (changes.empty()) return Same(object);
  ReplayLineAnswer answer;
  JsonObjectText changed;
  for (const Change& change : changes) AddChange(changed, change, number, answer);
  AddString(object, "status", "changed");
  AddJsonText(object, "changes", Finish(changed));
  answer.json = Finish(object);
  answer.status = ReplayStatus::kChanged;
  return answer;
}

ReplayLineAnswer ReplayLine(const GroupLine& line, LineContext& context, const std::string& dataFile) {
  if (line.text.find_first_not_of(" \t\r\n") == std::string_view::npos && !line.cut) return {};
  JsonObjectText object;
  AddInteger(object, "line", line.place.number);
  if (line.cut) return Failed(object, "the line is longer than 1 MiB");
  const std::optional<JournalLineFields> fields = JournalLineFieldsOf(line.text);
  if (!fields) return Failed(object, "not a journal line (not a JSON object)");
  if (const std::optional<std::string> time = StringOf(fields->time)) AddString(object, "time", *time);
  if (const std::optional<std::string> task = StringOf(fields->task)) AddString(object, "task", *task);
  if (fields->written) {
    AddString(object, "status", "skipped");
    AddString(object, "reason", "a file written (its request is not computed again here)");
    return {Finish(object), ReplayStatus::kSkipped, {}};
  }
  if (!fields->request || !fields->results || !fields->results->starts_with('{'))
    return Failed(object, "the line has no request or no results");
  PreparedLine prepared = ParseRequestLine(*fields->request, {"journal", line.place.number}, false, nullptr);
  if (!prepared.request) return Failed(object, json::parse(prepared.answer.json).value("error", ""));
  const Recomputed now = Recompute(context, prepared, dataFile);
  if (!now.answer) return Failed(object, now.failure);
  return Compared(object, *fields->results, *now.answer, line.place.number);
}

// Adds a written line's outcome to the summary; lines come in journal order,
// so of two changes of the same size the earlier line is kept.
void Count(const ReplayLineAnswer& answer, ReplaySummary& summary) {
  switch (answer.status) {
    case ReplayStatus::kBlank: return;
    case ReplayStatus::kSkipped: ++summary.skipped; return;
    case ReplayStatus::kSame: ++summary.same; break;
    case ReplayStatus::kChanged: ++summary.changed; break;
    case ReplayStatus::kFailed: ++summary.failed; break;
  }
  ++summary.lines;
  for (const auto& [field, change] : answer.changes) {
    LargestChange& largest = summary.largest[field];
    if (largest.line == 0 || std::fabs(change.absolute) > std::fabs(largest.absolute)) largest = change;
  }
}

// The replay's lines: each a journal line, answered with how its results
// compare.
struct ReplayWork {
  using Answer = ReplayLineAnswer;
  static std::size_t BudgetOf(std::string_view line) { return 3 * line.size() + kAnswerRoom; }
  std::string dataFile;  // empty: the one each line names
  std::ostream& out;
  ReplaySummary& summary;  // the writing thread's until the end
  bool writeFailed = false;

  ReplayLineAnswer AnswerLine(const GroupLine& line, LineContext& context) const {
    try {
      return ReplayLine(line, context, dataFile);
    } catch (const std::exception& error) {
      JsonObjectText object;
      AddInteger(object, "line", line.place.number);
      return Failed(object, std::string("the line could not be computed again: ") + error.what());
    }
  }

  bool WriteGroup(const LinesRead& group, const std::vector<ReplayLineAnswer>& answers) {
    for (const ReplayLineAnswer& answer : answers) {
      Count(answer, summary);
      if (answer.status == ReplayStatus::kBlank) continue;
      out.write(answer.json.data(), static_cast<std::streamsize>(answer.json.size()));
      out.put('\n');
    }
    if (group.flushAfter) out.flush();
    writeFailed = !out;
    return !writeFailed;
  }
};

}  // namespace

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
  return {options.replayJournal, options.replayData, std::string(version), &std::cout, &std::cerr, options.jobs};
}

int ReplayJournalStream(BatchHandler& handler, std::istream& journal, const ReplayOptions& options) {
  ReplaySummary summary;
  LineReader reader(journal);
  LineSetting setting{handler, "journal", {}};
  ReplayWork work{options.dataFile, *options.out, summary};
  RunLines(reader, work, setting, options.jobs);
  if (work.writeFailed) return kExitWriteFailed;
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
  // A journal's lines are long: read it in large pieces, fewer and fewer
  // copies than the stream's own few kilobytes at a time would make. The
  // buffer outlives the stream that reads into it.
  std::vector<char> buffer(kJournalReadBuffer);
  std::ifstream journal;
  journal.rdbuf()->pubsetbuf(buffer.data(), static_cast<std::streamsize>(buffer.size()));
  journal.open(options.journal, std::ios::binary);
  if (!journal) {
    *options.err << "perfcalc_batch: cannot open " << options.journal << ": " << std::strerror(errno) << "\n";
    return kExitBadArgumentsOrInput;
  }
  BatchHandler handler;
  handler.protocol = false;
  return ReplayJournalStream(handler, journal, options);
}
