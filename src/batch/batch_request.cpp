#include "batch/batch_request.h"

#include <algorithm>
#include <cmath>

#include "batch/request_events.h"
#include "batch/request_overrides.h"
#include "batch/request_refusal.h"
#include "chains/derived_conditions.h"
#include "chains/envelope.h"
#include "chains/wind_components.h"

namespace {

bool FieldGiven(const void* context, std::string_view name) {
  const FieldRule* rule = FindFieldRule(name);
  if (rule == nullptr) return false;
  const std::uint64_t seen = *static_cast<const std::uint64_t*>(context);
  return (seen & FieldBit(rule)) != 0;
}

// For a wind component the request did not type itself, the field it was
// derived from: the wind's direction or speed where typed, else the weather
// report, else the runway's heading; empty for any other field.
std::string_view DerivedFrom(std::string_view field, std::uint64_t typedFields, const BatchRequest& request) {
  if (field != "headWind" && field != "crossWind") return {};
  if (FieldGiven(&typedFields, field)) return {};
  for (std::string_view typed : {"windDirection", "windSpeed"})
    if (FieldGiven(&typedFields, typed)) return typed;
  if (request.metar) return "metar";
  if (FieldGiven(&typedFields, "runwayHeading")) return "runwayHeading";
  if (request.runway) return "runway";
  return {};
}

EnvelopeTask EnvelopeTaskOf(BatchTask computed) {
  switch (computed) {
    case BatchTask::kLanding: return EnvelopeTask::kLanding;
    case BatchTask::kNoise: return EnvelopeTask::kNoise;
    case BatchTask::kNoiseLimit: return EnvelopeTask::kNoiseLimit;
    default: return EnvelopeTask::kTakeoff;
  }
}

}  // namespace

RequestFieldSource SourceOfField(const BatchRequest& request, ConditionField field) {
  const std::string_view name = CatalogueOf(field).jsonName;
  if (FieldGiven(&request.typedFields, name)) return RequestFieldSource::kRequest;
  const std::string_view derivedFrom = request.windAsHeading ? DerivedFrom(name, request.typedFields, request) : "";
  if (derivedFrom == "metar") return RequestFieldSource::kReport;
  if (derivedFrom == "runway") return RequestFieldSource::kRunwayList;
  if (!derivedFrom.empty()) return RequestFieldSource::kRequest;
  return request.sourcedFrom[static_cast<std::size_t>(field)];
}

std::string_view WithoutByteOrderMark(std::string_view line) {
  // Files joined together can carry a mark each: all of them go, so that
  // the JSON reader (which would skip one more) and the id's search below
  // both start at the same byte.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  while (line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
  return line;
}

std::string_view TaskName(BatchTask task) {
  switch (task) {
    case BatchTask::kTakeoff: return "takeoff";
    case BatchTask::kLanding: return "landing";
    case BatchTask::kNoise: return "noise";
    case BatchTask::kNoiseLimit: return "noiseLimit";
    case BatchTask::kTable: return "table";
    case BatchTask::kAirfieldTable: return "airfieldTable";
  }
  return "takeoff";
}

ParsedRequest ParseBatchRequest(std::string_view line, bool protocolByDefault, const BatchRunways* runways) {
  // The byte-order marks before the text are skipped here, so the JSON
  // reader sees none and the id is found again in the very text it read.
  line = WithoutByteOrderMark(line);
  RequestEvents events;
  events.state.request.protocol = protocolByDefault;
  RequestJson::sax_parse(line.begin(), line.end(), &events);
  ParsedRequest parsed;
  // The id goes back into an answer only as a JSON value of its own: a
  // number the reader cut short ("007" read as 0, then a syntax error) has
  // no such text.
  if (events.idComplete) {
    const std::string_view id = MemberValueText(line, events.idMember);
    if (RequestJson::accept(id.begin(), id.end())) parsed.id = id;
  }
  const auto refused = [&](std::string error, std::string_view field = {}) {
    parsed.error = std::move(error);
    parsed.field = field;
    return std::move(parsed);
  };
  // The JSON reader takes a NUL for the end of the text, so that whatever
  // follows one would pass unseen.
  if (const std::size_t nul = line.find('\0'); nul != std::string_view::npos)
    return refused("not valid JSON (a NUL character at column " + std::to_string(nul + 1) + ")");
  if (!events.syntaxProblem.empty()) return refused(events.syntaxProblem);
  if (!events.problem.empty()) return refused(events.problem, events.problemField);
  ParseState& state = events.state;
  if (!state.taskGiven) return refused("field \"task\" is missing: it must be " + std::string(kTaskChoices), "task");

  BatchRequest& request = state.request;
  HeldConditions& c = request.conditions;
  const bool airfieldTable = request.task == BatchTask::kAirfieldTable;
  if (airfieldTable && request.metar)
    return refused("an airfield table is made for the conditions given, not for a weather report", "metar");
  const std::uint64_t typedFields = events.fieldsSeen;  // before the runway and the report add theirs
  // An airfield table puts each of its runways into the conditions itself.
  if (!airfieldTable && (request.runway || request.metar)) {
    static const BatchRunways kNoList;
    const auto given = [&](std::string_view name) { return FieldGiven(&events.fieldsSeen, name); };
    SourcedFields sourced = SourcedRequestFields(request.runway, request.metar, runways ? *runways : kNoList, given,
                                                 c, request.precipitationDepth);
    if (!sourced.error.empty()) return refused(std::move(sourced.error), sourced.field);
    // Each value goes in as the field typed in the request would, and
    // counts as given from here on (the derivations and the checks see it).
    for (const auto& [name, value] : sourced.fields) {
      const FieldRule* rule = FindFieldRule(name);
      rule->set(state, RequestJson(value));
      events.fieldsSeen |= FieldBit(rule);
      if (name == "precipitationDepth") events.precipitationDepthShown = ShownValue(RequestJson(value));
    }
    request.decodedJson = std::move(sourced.decodedJson);
    request.sourcedFrom = sourced.sources;
    request.runwayName = std::move(sourced.runwayName);
  }
  request.typedFields = typedFields;
  // As perfcalc's takeoff screen derives them; its runway presets (lengths
  // that come with some headings) are a convenience of the screen and are
  // not applied.
  if (events.fieldsSeen & kWindHeadingFields) {
    request.windAsHeading = true;
    const WindComponents wind =
        ResolveWind({.runwayHeading = c.runwayHeading, .windDirection = c.windDirection, .windSpeed = c.windSpeed});
    c.headWind = wind.headWind;
    c.crossWind = wind.crossWind;
  }
  // A table computes takeoffs or landings, and its depth code is theirs.
  const BatchTask computed = request.task != BatchTask::kTable ? request.task : BatchTaskOf(request.table.kind);
  const DerivedConditions derived = DeriveConditions(
      c, computed == BatchTask::kLanding ? TakeoffOrLanding::kLanding : TakeoffOrLanding::kTakeoff,
      request.precipitationDepth);
  if (!state.pressureAltitudeGiven) c.pressureAltitude = derived.pressureAltitude;
  if (!state.runwayCategoryGiven) c.runwayCategory = derived.runwayCategory;
  const bool usesDepthCode =
      computed == BatchTask::kTakeoff || computed == BatchTask::kLanding || computed == BatchTask::kAirfieldTable;
  if (!state.depthCodeGiven && usesDepthCode) {
    if (!(derived.depthCode >= 0 && derived.depthCode <= 255))
      return refused(
          "field \"precipitationDepth\" gives a depth code outside 0 to 255 (whole millimetres, plus 100 on a "
          "takeoff with the air conditioning on); give \"depthCode\" to set it, got " +
              events.precipitationDepthShown,
          "precipitationDepth");
    c.depthCode = static_cast<std::uint8_t>(derived.depthCode);
  }
  const auto given = [&](std::string_view name) { return FieldGiven(&events.fieldsSeen, name); };
  const OverrideInput overrides{c,
                                derived,
                                request.precipitationDepth,
                                computed == BatchTask::kTakeoff,
                                state.runwayCategoryGiven,
                                state.depthCodeGiven,
                                usesDepthCode,
                                given("runwayState"),
                                given("precipitationDepth"),
                                given("airConditioningOn")};
  if (std::optional<OverrideRefusal> clash = OverrideDisagreement(overrides))
    return refused(std::move(clash->message), clash->field);
  if (request.task == BatchTask::kTable) {
    if (BatchTableFault fault = BatchTableProblem(request.table, c.runwayCategory); !fault.message.empty())
      return refused(std::move(fault.message), fault.field);
  }
  // The conditions the input screen of the task would accept; a field left
  // out holds the screen's initial value and is not refused.
  EnvelopeInput envelope{EnvelopeTaskOf(computed), c, request.precipitationDepth,
                         (events.fieldsSeen & kWindHeadingFields) != 0, FieldGiven, &events.fieldsSeen};
  if (request.task == BatchTask::kTable) {
    const TableRequest& table = request.table.request;
    for (const TableParameter* p : {&table.columnParameter, &table.rowParameter, &table.paragraphParameter})
      AddVaried(envelope.varied, p->kind);
  }
  if (airfieldTable) {
    // The sheet's rows and columns and its flaps are its cells' own, each cell checked.
    envelope.varied = {"airTemperature", "headWind", "flapAngle"};
    static const BatchRunways kNoList;
    // The sheet prints the depth in whole millimetres, as the screen holds it.
    c.precipitationDepth = static_cast<std::uint8_t>(std::clamp(std::trunc(request.precipitationDepth), 0.0, 255.0));
    AirfieldTableFault fault =
        PrepareAirfieldTable(request.airfieldTable, request.runway, c, runways ? *runways : kNoList);
    if (!fault.message.empty()) return refused(std::move(fault.message), fault.field);
  }
  if (const std::optional<EnvelopeViolation> violation = FirstEnvelopeViolation(envelope)) {
    if (const std::string_view source = DerivedFrom(violation->field, typedFields, request); !source.empty())
      return refused(DerivedRefusalText(*violation, source), source);
    return refused(EnvelopeRefusalText(*violation), violation->field);
  }
  parsed.request = std::move(request);
  return parsed;
}
