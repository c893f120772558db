/*
 * Turns a request's runway name and weather report into condition values, with a JSON account of
 * what was decoded and where each value came from. SourcedRequestFields drives it: it looks up the
 * runway, decodes the report against it, refuses what cannot be used, merges the two sets of
 * values and hands back the fields the request did not type. A typed field wins over both sources
 * throughout, which is why the request's own field test is passed down to most steps. The JSON
 * helpers shape text for the answer and decide nothing. FindBatchRunways supplies the list and the
 * places searched, so it has to run before a runway can be resolved.
 */
#include "batch/batch_sources.h"

#include <ctime>

#include "journal/json_text.h"
#include "batch/request_refusal.h"
#include "chains/derived_conditions.h"
#include "chains/runway_rules.h"
#include "sources/conditions_fill.h"
#include "sources/latest_report.h"
#include "sources/report_check.h"
#include "weather/runway_wind.h"
#include "weather/weather_report.h"

namespace {

// Puts " and " before the last place and commas between the others: three places read "a, b and
// c", two read "a and b". A single place stands alone and an empty list gives empty text.
std::string PlacesText(const std::vector<std::string>& places) {
  std::string text;
  for (std::size_t i = 0; i < places.size(); ++i) {
    if (i > 0) text += i + 1 == places.size() ? " and " : ", ";
    text += places[i];
  }
  return text;
}

std::string RunwayJson(const Runway& r) {
  JsonObjectText o;
  AddString(o, "airfield", r.icao);
  AddString(o, "name", r.airfieldNameUtf8);
  AddString(o, "designator", r.designator);
  AddNumber(o, "heading", r.heading);
  AddNumber(o, "variation", r.variation);
  AddNumber(o, "length", r.length);
  AddNumber(o, "stopway", r.stopway);
  AddNumber(o, "clearway", r.clearway);
  AddNumber(o, "slope", r.slope);
  AddNumber(o, "elevation", r.elevation);
  // The obstacle is a nested object, left out entirely when the runway has none, so a reader tests
  // for the key and not for a zero height.
  if (r.obstacle) {
    JsonObjectText obstacle;
    AddNumber(obstacle, "height", r.obstacle->height);
    AddNumber(obstacle, "distance", r.obstacle->distance);
    AddJsonText(o, "obstacle", Finish(obstacle));
  }
  return Finish(o);
}

// The runway may be null. The magnetic direction needs its variation, so without a runway only the
// true direction is written; a wind without a direction gets neither.
std::string WindJson(const ReportWind& w, const Runway* runway) {
  JsonObjectText o;
  AddString(o, "group", w.group);
  if (w.directionTrue) {
    AddNumber(o, "directionTrue", *w.directionTrue);
    if (runway) AddNumber(o, "directionMagnetic", MagneticDirection(*w.directionTrue, runway->variation));
  }
  AddNumber(o, "speed", w.speed);
  if (w.gust) AddNumber(o, "gust", *w.gust);
  if (w.variable) AddBool(o, "variable", true);
  if (w.calm) AddBool(o, "calm", true);
  if (!w.sectorGroup.empty()) AddString(o, "sectorGroup", w.sectorGroup);
  return Finish(o);
}

// The empty text after the switch only serves a value outside the enumeration; a new source needs
// its own case or the answer shows a blank name.
const char* PressureSourceName(PressureSource source) {
  switch (source) {
    case PressureSource::kQfeRemark: return "QFE";
    case PressureSource::kQnhHpa: return "QNH hPa";
    case PressureSource::kQnhInHg: return "QNH inHg";
  }
  return "";
}

std::string PressureJson(const ReportPressure& p) {
  JsonObjectText o;
  AddString(o, "group", p.group);
  AddString(o, "source", PressureSourceName(p.source));
  AddNumber(o, "mmHg", p.mmHg);
  if (p.qnhHpa) AddNumber(o, "qnhHpa", *p.qnhHpa);
  if (p.elevation) AddNumber(o, "elevation", *p.elevation);
  return Finish(o);
}

// Flags appear only when true and measured values only when the group gave them. A missing
// "cleared" therefore means false, while a missing "depth" means not reported, which differs from
// a depth of 0.
std::string RunwayStateJson(const ReportRunwayState& s) {
  JsonObjectText o;
  AddString(o, "group", s.group);
  AddString(o, "runway", s.runway);
  if (s.cleared) AddBool(o, "cleared", true);
  if (s.deposit) AddInteger(o, "deposit", *s.deposit);
  if (s.extent) AddInteger(o, "extent", *s.extent);
  if (s.depth) AddNumber(o, "depth", *s.depth);
  if (s.notOperational) AddBool(o, "notOperational", true);
  if (s.frictionCoefficient) AddNumber(o, "frictionCoefficient", *s.frictionCoefficient);
  if (s.brakingAction) AddInteger(o, "brakingAction", *s.brakingAction);
  if (s.frictionUnreliable) AddBool(o, "frictionUnreliable", true);
  if (s.runwayState) AddInteger(o, "runwayState", *s.runwayState);
  return Finish(o);
}

// Merges two lists into one array: first the groups the decoder remarked on, then the values that
// could not be filled in. Both empty gives "[]".
std::string NotesJson(const DecodedReport& report, const FilledConditions& filled) {
  std::string text = "[";
  auto add = [&](std::string_view group, std::string_view reason) {
    // The text starts as "[", so a length above 1 means an element is already there and a comma is
    // due.
    if (text.size() > 1) text += ',';
    JsonObjectText o;
    AddString(o, "group", group);
    AddString(o, "reason", reason);
    text += Finish(o);
  };
  for (const ReportNote& note : report.notes) add(note.group, ReportNoteReasonEnglish(note.kind));
  for (const FillNote& note : filled.notes) add(note.group, FillNoteReasonEnglish(note.kind));
  return text + "]";
}

std::string WarningsJson(const std::vector<ReportWarning>& warnings) {
  std::string text = "[";
  for (const ReportWarning& w : warnings) {
    if (text.size() > 1) text += ',';
    JsonObjectText o;
    AddString(o, "field", CatalogueOf(w.field).jsonName);
    AddNumber(o, "value", w.value);
    AddNumber(o, "limit", w.limit);
    if (w.atGust) AddBool(o, "atGust", true);
    AddString(o, "warning", ReportWarningTextEnglish(w));
    text += Finish(o);
  }
  return text + "]";
}

// Where each condition a source can fill came from.
struct ConditionOrigins {
  // Holds references only, so it must not outlive the call it is built for.
  const FilledConditions& fromRunway;
  const FilledConditions& fromReport;
  const std::function<bool(std::string_view)>& given;
  bool windFromSources;
};

// Works out the origin of each fillable condition by the same precedence the values follow:
// request, then report, then runway list. Fields no source can fill keep the value-initialised
// entry.
RequestFieldSources SourcesOf(const ConditionOrigins& origins) {
  RequestFieldSources sources{};
  for (const CatalogueField& entry : kFieldCatalogue) {
    if (entry.fill == FillRounding::kNotFilled) continue;
    const bool headingForm = entry.field == ConditionField::kRunwayHeading ||
                             entry.field == ConditionField::kWindDirection || entry.field == ConditionField::kWindSpeed;
    const bool components = entry.field == ConditionField::kHeadWind || entry.field == ConditionField::kCrossWind;
    // A value from a source counts only if it is really taken over. Heading, wind direction and
    // wind speed drop out when the request typed a component, and the components themselves are
    // never copied from a source.
    const bool usable = !(headingForm && !origins.windFromSources) && !components;
    // The components are derived from the report's direction and speed.
    const bool fromReport = (usable && FilledValueOf(origins.fromReport, entry.field)) ||
                            (components && origins.windFromSources &&
                             (origins.fromReport.windDirection || origins.fromReport.headWind));
    // Components derived from a direction or speed the request typed are the request's.
    const bool derivedFromTyped = components && (origins.given("windDirection") || origins.given("windSpeed"));
    RequestFieldSource& source = sources[static_cast<std::size_t>(entry.field)];
    // The order of these tests is the precedence. With windSpeed typed and the direction taken
    // from the report, both components are marked as the request's, although the report
    // contributed to them; a condition that matches no test keeps its starting entry.
    if (origins.given(entry.jsonName) || derivedFromTyped) source = RequestFieldSource::kRequest;
    else if (fromReport) source = RequestFieldSource::kReport;
    else if (usable && FilledValueOf(origins.fromRunway, entry.field)) source = RequestFieldSource::kRunwayList;
  }
  return sources;
}

std::string SourcesJson(const RequestFieldSources& sources) {
  JsonObjectText o;
  for (const CatalogueField& entry : kFieldCatalogue)
    if (entry.fill != FillRounding::kNotFilled)
      AddString(o, entry.jsonName, RequestFieldSourceName(sources[static_cast<std::size_t>(entry.field)]));
  return Finish(o);
}

// Gathers what the answer shows. The runway and the report are null when the request named none,
// and the references have to stay alive while the text is built.
struct DecodedParts {
  const Runway* runway;
  const DecodedReport* report;
  const FilledConditions& filled;
  const std::vector<ReportWarning>& warnings;
  std::string sourcesJson;
  const std::optional<LatestReport>& latest;  // "metar": "latest": the report taken from the file
};

std::string DecodedJson(const DecodedParts& parts) {
  const Runway* runway = parts.runway;
  const DecodedReport* report = parts.report;
  const FilledConditions& filled = parts.filled;
  JsonObjectText o;
  if (runway) AddJsonText(o, "runway", RunwayJson(*runway));
  // The report text is echoed only when it was picked from the reports file, since the request
  // then holds just the word "latest".
  if (parts.latest) {
    AddString(o, "report", parts.latest->line);
    AddInteger(o, "reportAgeMinutes", parts.latest->ageMinutes);
  }
  if (report) {
    if (report->wind) AddJsonText(o, "wind", WindJson(*report->wind, runway));
    if (report->temperature) {
      JsonObjectText t;
      AddString(t, "group", report->temperature->group);
      AddNumber(t, "celsius", report->temperature->celsius);
      AddJsonText(o, "temperature", Finish(t));
    }
    if (report->pressure) AddJsonText(o, "pressure", PressureJson(*report->pressure));
    if (report->runwayState) AddJsonText(o, "runwayState", RunwayStateJson(*report->runwayState));
    // Notes and warnings are written whenever there is a report, as empty arrays if need be;
    // "sources" does not depend on a report or a runway.
    AddJsonText(o, "notes", NotesJson(*report, filled));
    AddJsonText(o, "warnings", WarningsJson(parts.warnings));
  }
  AddJsonText(o, "sources", parts.sourcesJson);
  return Finish(o);
}

}  // namespace

std::string_view RequestFieldSourceName(RequestFieldSource source) {
  switch (source) {
    case RequestFieldSource::kInitial: return "initial";
    case RequestFieldSource::kRequest: return "request";
    case RequestFieldSource::kRunwayList: return "runwayList";
    case RequestFieldSource::kReport: return "report";
  }
  return "initial";
}

// A file named by the caller is the only one tried, and the list of places stays empty. Otherwise
// the candidate places are kept beside the result, because the refusal for a missing list recites
// them.
BatchRunways FindBatchRunways(const std::optional<std::string>& givenFile) {
  BatchRunways runways;
  if (givenFile) {
    runways.list = LoadRunwayList(*givenFile);
    return runways;
  }
  const ListEnvironment environment = ProcessListEnvironment();
  runways.placesLooked = RunwayListCandidates(environment);
  runways.list = FindRunwayList(environment);
  return runways;
}

namespace {

// The first thing a request cannot be computed for that the sources leave
// to the crew, unless the request gives the field.
std::string LeftToTheCrew(const DecodedReport& report, const FilledConditions& filled, const Runway* runway,
                          const std::function<bool(std::string_view)>& given, bool windFilled,
                          const HeldConditions& request, double requestDepth) {
  // Returns the first gap as text, or empty text when nothing is lacking. The wind is skipped when
  // the request typed a component, and a calm wind needs no direction.
  if (windFilled && report.wind && !report.wind->calm && !filled.windDirection && !given("windDirection"))
    return "the wind " + Quoted(report.wind->group) +
           (runway ? std::string(" is variable") : std::string(" needs a \"runway\" (its heading and variation)")) +
           ": give windDirection, or headWind and crossWind";
  // Only a QNH that could not be converted for want of an elevation is refused here; a pressure
  // missing from the report altogether is left to NotInTheReport.
  if (!filled.airfieldPressure && !given("airfieldPressure"))
    for (const ReportNote& note : report.notes)
      if (note.kind == ReportNoteKind::kQnhWithoutElevation)
        return "the pressure " + Quoted(note.group) +
               " needs a \"runway\" (the airfield elevation): give airfieldPressure";
  // Without a runway state group the report says nothing of the surface, so state, depth and
  // friction stay with the request and the checks below do not apply.
  if (!report.runwayState) return {};
  const ReportRunwayState& s = *report.runwayState;
  if (!filled.runwayState && !given("runwayState"))
    return "the runway state group " + Quoted(s.group) + " gives no runway state 1..7: give runwayState";
  // The later questions depend on the state that will really be computed with, so the report's
  // state is put into a copy unless the request typed one.
  HeldConditions sourced = request;
  if (!given("runwayState") && filled.runwayState) sourced.runwayState = static_cast<RunwayState>(*filled.runwayState);
  const bool depthKnown = given("precipitationDepth") || filled.precipitationDepth;
  if (DepthAskedFor(sourced.runwayState) && !depthKnown)
    return "the runway state group " + Quoted(s.group) + " gives no depth the depth field takes: give "
           "precipitationDepth";
  // The typed depth comes first, then the report's. The last fallback is reached only for states
  // that ask for no depth, as the others were refused just above.
  const double depth = given("precipitationDepth") ? requestDepth : filled.precipitationDepth.value_or(requestDepth);
  // Whether friction is needed hangs on the runway category, not on the state alone, so the
  // category is derived from state and depth first.
  if (FrictionAskedOn(DeriveConditions(sourced, TakeoffOrLanding::kTakeoff, depth).runwayCategory) &&
      !filled.frictionCoefficient &&
      !given("frictionCoefficient"))
    return "the runway state group " + Quoted(s.group) + " gives no friction coefficient: give frictionCoefficient";
  return {};
}

// What the report does not say (wind, temperature, pressure), unless the
// request gives it: the initial value would otherwise pass for the report's.
std::string NotInTheReport(const DecodedReport& report, const std::function<bool(std::string_view)>& given) {
  // Stops at the first absence the request does not make up for. With temperature and pressure
  // both missing and airTemperature typed, the message is about the pressure.
  for (const ReportAbsence& absent : report.absences) {
    std::string fields;
    bool givenHere = false;
    switch (absent.condition) {
      case ReportCondition::kWind:
        // One component alone does not make up for a missing wind: the other would stay at its
        // initial value.
        givenHere = given("windSpeed") || (given("headWind") && given("crossWind"));
        fields = "windDirection and windSpeed, or headWind and crossWind";
        break;
      case ReportCondition::kTemperature:
        givenHere = given("airTemperature");
        fields = "airTemperature";
        break;
      case ReportCondition::kPressure:
        givenHere = given("airfieldPressure");
        fields = "airfieldPressure";
        break;
    }
    if (givenHere) continue;
    std::string what = "the ";
    what += ReportConditionNameEnglish(absent.condition);
    what += " is ";
    what += AbsenceReasonEnglish(absent.kind);
    if (!absent.group.empty()) what += " (" + Quoted(absent.group) + ")";
    what += ": give ";
    what += fields;
    return what;
  }
  return {};
}

}  // namespace

// The given test must answer for the fields the request typed itself, before any sourced ones are
// added, or sourced values would pass for typed ones. On failure the result carries the field at
// fault and a message, with no fields to apply.
SourcedFields SourcedRequestFields(const std::optional<std::string>& runwayName,
                                   const std::optional<std::string>& metar, const BatchRunways& runways,
                                   const std::function<bool(std::string_view)>& given,
                                   const HeldConditions& request, double requestDepth) {
  SourcedFields out;
  const auto refused = [&](std::string field, std::string message) {
    out.fields.clear();
    out.field = std::move(field);
    out.error = "field " + Quoted(out.field) + ": " + std::move(message);
    return out;
  };
  const Runway* runway = nullptr;
  if (runwayName) {
    // The three refusals go in this order because each makes the next step valid: a list exists,
    // it was readable, the name is in it. Taking the list out of the variant relies on the first
    // two.
    if (!runways.list)
      return refused("runway", "no runway list: " + std::string(kRunwayListFileName) + " was looked for in " +
                                   PlacesText(runways.placesLooked));
    if (const auto* error = std::get_if<RunwayListError>(&*runways.list))
      return refused("runway", "the runway list cannot be used: " + DescribeRunwayListError(*error));
    const RunwayList& list = std::get<RunwayList>(*runways.list);
    runway = FindRunway(list, *runwayName);
    if (runway == nullptr) return refused("runway", Quoted(*runwayName) + " is not in the runway list " + list.file);
    out.runwayName = runway->icao + " " + runway->designator;
  }
  // Components given take the wind from the request: the heading form
  // would replace them.
  const bool windFromSources = !given("headWind") && !given("crossWind");
  FilledConditions filled, fromReport;
  if (runway) filled = ConditionsFromRunway(*runway);
  // The runway's values are kept apart because the merged set replaces them below, and the origins
  // are worked out from the two separate sets.
  const FilledConditions fromRunway = filled;
  std::optional<DecodedReport> report;
  std::vector<ReportWarning> warnings;
  std::optional<LatestReport> latest;
  if (metar && *metar == "latest") {
    // The airfield code selects the reports. A runway that was found also proves that the list was
    // loaded, which the next line needs to place the reports file beside it.
    if (runway == nullptr) return refused("metar", "\"latest\" needs a \"runway\" (its airfield)");
    const std::string file = ReportsFileBeside(std::get<RunwayList>(*runways.list).file);
    // The age is measured against the clock at this moment, so repeating the same request later
    // can give another report or another age.
    latest = LatestReportInFile(file, {.icao = runway->icao, .now = std::time(nullptr)});
    if (!latest) return refused("metar", "no report of " + runway->icao + " in " + file);
  }
  if (metar) {
    ReportContext context = ReportContextOf(runway);
    context.utf8 = true;
    report = DecodeWeatherReport(latest ? latest->line : *metar, context);
    // One group that could not be decoded refuses the whole report, so no result rests on a report
    // understood only in part.
    if (const ReportNote* bad = FirstUndecodedGroup(*report)) {
      // A report too long is not read at all: it has no group to name.
      if (bad->kind == ReportNoteKind::kTooLong) return refused("metar", ReportNoteReasonEnglish(bad->kind));
      return refused("metar", "the group " + Quoted(bad->group) + " " + ReportNoteReasonEnglish(bad->kind));
    }
    if (report->nil) return refused("metar", "a NIL report: the report is missing");
    if (const std::optional<ReportRefusal> refusal = ReportRefusalOf(*report, runway))
      return refused("metar", ReportRefusalTextEnglish(*refusal));
    fromReport = ConditionsFromReport(*report, runway);
    // Checked against the report's values alone, before the merge. The refusal names "metar" as
    // the field at fault, while its text says which field to type instead.
    if (std::string problem =
            LeftToTheCrew(*report, fromReport, runway, given, windFromSources, request, requestDepth);
        !problem.empty())
      return refused("metar", std::move(problem));
    if (std::string problem = NotInTheReport(*report, given); !problem.empty())
      return refused("metar", std::move(problem));
    // SourcesOf ranks the report above the runway list, so this merge has to rank them the same
    // way for the stated origins to match the values.
    filled = CombinedFill({.fromRunway = filled, .fromReport = fromReport});
    warnings = ReportWarningsOf({*report, fromReport, runway, request});
  }
  ForEachFilledValue(filled, [&](const CatalogueField& entry, double value) {
    // The request takes the wind as perfcalc does: the components follow
    // from the heading, the direction and the speed.
    if (entry.field == ConditionField::kHeadWind || entry.field == ConditionField::kCrossWind) return;
    // With only headWind typed, the runway's heading and the report's wind are all held back, and
    // crossWind is not filled from the report either.
    const bool headingForm = entry.field == ConditionField::kRunwayHeading ||
                             entry.field == ConditionField::kWindDirection || entry.field == ConditionField::kWindSpeed;
    if (headingForm && !windFromSources) return;
    // A typed airTemperature of 20 stays when the report says 15: the report's value is not added,
    // and the origin reads "request".
    if (!given(entry.jsonName)) out.fields.emplace_back(entry.jsonName, value);
  });
  out.sources = SourcesOf({fromRunway, fromReport, given, windFromSources});
  out.decodedJson =
      DecodedJson({runway, report ? &*report : nullptr, filled, warnings, SourcesJson(out.sources), latest});
  return out;
}
