/*
 * Builds two pieces of JSON text that tie an answer to its origin: an identity object spliced into
 * the answer, and a journal line. Both take the version from the BatchRecord and the path and
 * SHA-256 from the DataFileUsed, so they agree on the source. The journal line is put together
 * from a request already parsed and the answer computed from it, and the text goes back to the
 * caller.
 */
#include "batch/batch_record.h"

#include "journal/journal_line.h"
#include "journal/json_text.h"

namespace {

// The first result of that name wins; none when the answer holds no such result.
std::optional<double> ResultNamed(const BatchAnswer& answer, std::string_view name) {
  for (const AnswerValue& value : answer.results)
    if (value.name == name) return value.value;
  return std::nullopt;
}

// A condition the request left at its initial value counts as the
// request's: the request is what gave the calculation its conditions.
ConditionOrigin JournalOriginOf(RequestFieldSource source) {
  switch (source) {
    case RequestFieldSource::kRunwayList: return ConditionOrigin::kRunwayList;
    case RequestFieldSource::kReport: return ConditionOrigin::kWeatherReport;
    case RequestFieldSource::kInitial:
    case RequestFieldSource::kRequest: return ConditionOrigin::kRequest;
  }
  return ConditionOrigin::kRequest;
}

}  // namespace

std::string IdentityJson(const BatchRecord& record, const DataFileUsed& data) {
  JsonObjectText object;
  AddString(object, "program", "perfcalc_batch");
  AddString(object, "version", record.version);
  AddString(object, "dataFile", data.path);
  AddString(object, "sha256", data.sha256);
  return Finish(object);
}

std::string WithIdentity(std::string answer, std::string_view identityJson) {
  // The answer must end in its closing brace and hold at least one member, since a comma follows:
  // {"a":1} becomes {"a":1,"identity":{...}}.
  answer.pop_back();  // the closing brace
  answer += ",\"identity\":";
  answer += identityJson;
  answer += '}';
  return answer;
}

std::string BatchJournalLine(const BatchRecord& record, const BatchRequest& request, const BatchAnswer& answer,
                             const DataFileUsed& data) {
  // A table or a sheet computed here writes no file: nothing to record.
  if (request.task == BatchTask::kTable || request.task == BatchTask::kAirfieldTable) return {};
  const bool landing = request.task == BatchTask::kLanding;
  JournalRequest journalled{.task = TaskName(request.task),
                            .conditions = &request.conditions,
                            .precipitationDepth = request.precipitationDepth,
                            .windAsComponents = !request.windAsHeading};
  if (landing) journalled.alternateAirfield = request.alternateAirfield;
  // Noise tasks leave the mass unset.
  if (request.task == BatchTask::kTakeoff || landing)
    journalled.actualMass = ResultNamed(answer, landing ? "actualLandingMass" : "actualTakeoffMass");
  ConditionOrigins origins;
  // The index doubles as the ConditionField value, so the array must keep that enum's order.
  for (std::size_t i = 0; i < origins.field.size(); ++i)
    origins.field[i] = JournalOriginOf(SourceOfField(request, static_cast<ConditionField>(i)));
  // The name found by the parser comes first; the request's own text stands in when that is empty.
  if (request.runway) origins.runway = request.runwayName.empty() ? *request.runway : request.runwayName;
  if (request.metar) origins.metar = *request.metar;
  // Points into the answer, which must outlive the call below.
  const AnswerResults results{answer.calcError, answer.fault, &answer.results};
  return CalculationLineJson({.time = record.clock(),
                              .source = {"perfcalc_batch", record.version, data.path, data.sha256},
                              .request = &journalled,
                              .origins = &origins,
                              .resultsJson = {},
                              .results = &results});
}
