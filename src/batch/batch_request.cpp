#include "batch/batch_request.h"

#include "batch/request_events.h"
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

EnvelopeTask EnvelopeTaskOf(BatchTask computed) {
  switch (computed) {
    case BatchTask::kLanding: return EnvelopeTask::kLanding;
    case BatchTask::kNoise: return EnvelopeTask::kNoise;
    case BatchTask::kNoiseLimit: return EnvelopeTask::kNoiseLimit;
    default: return EnvelopeTask::kTakeoff;
  }
}

}  // namespace

std::string_view WithoutByteOrderMark(std::string_view line) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
  return line;
}

std::string_view TaskName(BatchTask task) {
  switch (task) {
    case BatchTask::kTakeoff: return "takeoff";
    case BatchTask::kLanding: return "landing";
    case BatchTask::kNoise: return "noise";
    case BatchTask::kNoiseLimit: return "noiseLimit";
    case BatchTask::kTable: return "table";
  }
  return "takeoff";
}

ParsedRequest ParseBatchRequest(std::string_view line, bool protocolByDefault, const BatchRunways* runways) {
  // The JSON reader skips a byte-order mark before the text; the id is then
  // found again in the same text it read.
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
  if (request.runway || request.metar) {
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
  }
  // As perfcalc's takeoff screen derives them; its runway presets (lengths
  // that come with some headings) are a convenience of the screen and are
  // not applied.
  if (events.fieldsSeen & kWindHeadingFields) {
    request.windAsHeading = true;
    const WindComponents wind = ResolveWind(c.runwayHeading, c.windDirection, c.windSpeed);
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
  const bool usesDepthCode = computed == BatchTask::kTakeoff || computed == BatchTask::kLanding;
  if (!state.depthCodeGiven && usesDepthCode) {
    if (!(derived.depthCode >= 0 && derived.depthCode <= 255))
      return refused(
          "field \"precipitationDepth\" gives a depth code outside 0 to 255 (whole millimetres, plus 100 on a "
          "takeoff with the air conditioning on); give \"depthCode\" to set it, got " +
              events.precipitationDepthShown,
          "precipitationDepth");
    c.depthCode = static_cast<std::uint8_t>(derived.depthCode);
  }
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
  if (const std::optional<EnvelopeViolation> violation = FirstEnvelopeViolation(envelope))
    return refused(EnvelopeRefusalText(*violation), violation->field);
  parsed.request = std::move(request);
  return parsed;
}
