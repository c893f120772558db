#include "weather/weather_report.h"

#include <algorithm>

#include <cmath>

#include "weather/group_recognisers.h"

namespace {

// Compared by hand because std::isspace must not be given a negative char, and bytes above 127 can
// arrive here.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// Changes only a to z; other bytes, such as those of UTF-8 letters, pass through as they are.
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The groups of the line, split at white space; the "=" that ends a report
// is not part of its last group.
std::vector<ReportGroup> SplitGroups(std::string_view line) {
  std::vector<ReportGroup> groups;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsSpace(line[i])) ++i;
    const std::size_t start = i;
    while (i < line.size() && !IsSpace(line[i])) ++i;
    if (i > start) groups.push_back({std::string(line.substr(start, i - start)), {}});
  }
  if (!groups.empty()) {
    std::string& last = groups.back().text;
    while (!last.empty() && last.back() == '=') last.pop_back();
    if (last.empty()) groups.pop_back();
  }
  for (ReportGroup& g : groups)
    for (char c : g.text) g.upper += Upper(c);
  return groups;
}

// Any four capital letters pass, so this is asked only at the one place where a station can stand.
bool IsStation(std::string_view group) {
  if (group.size() != 4) return false;
  for (char c : group)
    if (c < 'A' || c > 'Z') return false;
  return true;
}


// The state, depth and friction the crew is offered from the group of the
// runway in use, and what is left to the crew.
void TakeRunwayState(ReportRunwayState s, DecodedReport& report) {
  auto note = [&](ReportNoteKind kind) { report.notes.push_back({s.group, kind}); };
  if (s.repetition) note(ReportNoteKind::kRepetition);
  // Tested before the deposit: a CLRD group has no deposit either and would otherwise get the
  // wrong reason.
  if (s.cleared) {
    note(ReportNoteKind::kClearedStateToCrew);
  } else if (!s.deposit) {
    note(ReportNoteKind::kDepositToCrew);
  } else {
    s.runwayState = RunwayStateOfDeposit(*s.deposit, s.depth, s.extent);
    // Deposit 2 stays without a state only when its depth is missing; other unmapped codes have no
    // entry in the list.
    if (!s.runwayState) note(*s.deposit == 2 ? ReportNoteKind::kWetOrWaterPatches : ReportNoteKind::kDepositToCrew);
  }
  // Depth code 99 leaves the depth unset too, so the else avoids a second note for the same
  // figures. The depth note arises for states 6 and 7, since 3 to 5 come from deposit 2, which is
  // mapped only with a depth.
  if (s.notOperational) note(ReportNoteKind::kNotOperational);
  else if (s.runwayState && *s.runwayState >= 5 && !s.depth) note(ReportNoteKind::kDepthNotReported);
  if (s.brakingAction) note(ReportNoteKind::kBrakingAction);
  else if (s.frictionUnreliable) note(ReportNoteKind::kFrictionUnreliable);
  else if (!s.frictionCoefficient) note(ReportNoteKind::kFrictionNotReported);
  // Has to come last: the note lambda reads s.group, which the move gives away.
  report.runwayState = std::move(s);
}

// Whether a group names the runway in use, at either end of its strip.
bool NamesRunwayInUse(const ParsedRunwayGroup& c, const ReportContext& context) {
  if (context.runwayDesignator.empty()) return false;
  if (RunwayGroupNames(c.state.runway, c.twoDigitForm, context.runwayDesignator)) return true;
  return !context.otherEndDesignator.empty() &&
         RunwayGroupNames(c.state.runway, c.twoDigitForm, context.otherEndDesignator);
}

// The groups that apply to the runway in use: its own (either end), else
// those for every runway. Without a runway only those for every runway.
std::vector<const ParsedRunwayGroup*> ApplyingGroups(const std::vector<ParsedRunwayGroup>& candidates,
                                                     const ReportContext& context) {
  std::vector<const ParsedRunwayGroup*> own, all;
  for (const ParsedRunwayGroup& c : candidates) {
    if (c.form != RunwayGroupForm::kRunwayState) continue;
    if (NamesRunwayInUse(c, context)) own.push_back(&c);
    else if (c.state.allRunways) all.push_back(&c);
  }
  return own.empty() ? all : own;
}

// The group of the runway in use. Two that say different things are a
// contradiction: neither is taken. A repetition of an earlier report names
// no runway: the crew's. A SNOCLO for the runway in use closes it.
void ChooseRunwayState(const std::vector<ParsedRunwayGroup>& candidates, const ReportContext& context,
                       DecodedReport& report) {
  const std::vector<const ParsedRunwayGroup*> applying = ApplyingGroups(candidates, context);
  const ParsedRunwayGroup* chosen = applying.empty() ? nullptr : applying.front();
  for (const ParsedRunwayGroup* c : applying)
    if (c->figures != chosen->figures) {
      report.contradictoryRunwayGroups = {chosen->state.group, c->state.group};
      break;
    }
  const bool runwayKnown = !context.runwayDesignator.empty();
  for (const ParsedRunwayGroup& c : candidates) {
    if (&c == chosen) continue;
    const bool applies = std::find(applying.begin(), applying.end(), &c) != applying.end();
    ReportNoteKind kind = runwayKnown ? ReportNoteKind::kOtherRunway : ReportNoteKind::kNoRunwayChosen;
    if (c.form == RunwayGroupForm::kRunwayClosed && NamesRunwayInUse(c, context)) {
      if (report.closedGroup.empty()) report.closedGroup = c.state.group;
      kind = ReportNoteKind::kRunwayClosed;
    } else if (applies) {
      kind = ReportNoteKind::kRepeated;
    } else if (c.state.repetition) {
      kind = ReportNoteKind::kRepetition;
    }
    report.notes.push_back({c.state.group, kind});
  }
  if (chosen && report.contradictoryRunwayGroups.empty()) TakeRunwayState(chosen->state, report);
  else report.notes.push_back({"", ReportNoteKind::kRunwayStateToCrew});
}

// What a report exists to give and this one does not: not in it, not
// observed (a group of slashes), or not usable (a QNH without the
// airfield's elevation).
void NoteAbsences(DecodedReport& report) {
  auto slashGroup = [&](auto matches) -> const ReportNote* {
    for (const ReportNote& n : report.notes)
      if (n.kind == ReportNoteKind::kNotReported && matches(n.group)) return &n;
    return nullptr;
  };
  auto add = [&](ReportCondition condition, const ReportNote* observed) {
    if (observed) report.absences.push_back({condition, AbsenceKind::kNotObserved, observed->group});
    else report.absences.push_back({condition, AbsenceKind::kNotInReport, {}});
  };
  if (!report.wind)
    add(ReportCondition::kWind, slashGroup([](std::string_view g) { return g.size() > 5 && g[5] != '/'; }));
  if (!report.temperature)
    add(ReportCondition::kTemperature, slashGroup([](std::string_view g) { return g == "/////"; }));
  if (!report.pressure) {
    const ReportNote* unusable = nullptr;
    for (const ReportNote& n : report.notes)
      if (n.kind == ReportNoteKind::kQnhWithoutElevation) unusable = &n;
    if (unusable) report.absences.push_back({ReportCondition::kPressure, AbsenceKind::kNotUsable, unusable->group});
    else add(ReportCondition::kPressure, slashGroup([](std::string_view g) { return g.size() == 5 && g[0] != '/'; }));
  }
}

std::string_view Trimmed(std::string_view line) {
  std::size_t first = 0, last = line.size();
  while (first < last && IsSpace(line[first])) ++first;
  while (last > first && IsSpace(line[last - 1])) --last;
  return line.substr(first, last - first);
}

// METAR or SPECI, COR, the station: the groups that may open a report, in
// this order. Returns the position of the first group after them.
std::size_t ReadHeading(const std::vector<ReportGroup>& groups, DecodedReport& report) {
  std::size_t i = 0;
  if (i < groups.size() && (groups[i].upper == "METAR" || groups[i].upper == "SPECI")) {
    report.type = groups[i].upper == "METAR" ? ReportType::kMetar : ReportType::kSpeci;
    ++i;
  }
  if (i < groups.size() && groups[i].upper == "COR") {
    report.corrected = true;
    ++i;
  }
  if (i < groups.size() && IsStation(groups[i].upper)) report.station = groups[i++].text;
  return i;
}

// What the crew is told of the wind taken: the gust, a direction that is
// theirs, the sector.
void NoteWindTaken(DecodedReport& report) {
  if (!report.wind) return;
  const ReportWind& w = *report.wind;
  if (w.gust) report.notes.push_back({w.group, ReportNoteKind::kGustNotUsed});
  if (w.variable || w.calm) report.notes.push_back({w.group, ReportNoteKind::kDirectionToCrew});
  if (!w.sectorGroup.empty()) report.notes.push_back({w.sectorGroup, ReportNoteKind::kVariableSector});
}

// The QFE wins; a QNH is carried up to the airfield when its elevation is
// known.
void ChoosePressure(ReportDecoding& decoding, const ReportContext& context) {
  DecodedReport& report = decoding.report;
  std::optional<ReportPressure>& qfe = decoding.qfe;
  std::optional<ReportPressure>& qnh = decoding.qnh;
  if (qfe) {
    report.pressure = std::move(qfe);
    if (qnh) {
      report.notes.push_back({qnh->group, ReportNoteKind::kQnhNotUsed});
      if (context.elevation) {
        qnh->elevation = context.elevation;
        qnh->mmHg = AirfieldPressureFromQnh({.qnhHpa = *qnh->qnhHpa, .elevation = *context.elevation});
      }
      report.unusedQnh = std::move(qnh);
    }
  } else if (qnh) {
    if (context.elevation) {
      qnh->elevation = context.elevation;
      qnh->mmHg = AirfieldPressureFromQnh({.qnhHpa = *qnh->qnhHpa, .elevation = *context.elevation});
      report.pressure = std::move(qnh);
    } else {
      report.notes.push_back({qnh->group, ReportNoteKind::kQnhWithoutElevation});
    }
  }
}

}  // namespace

double AirfieldPressureFromQnh(const QnhAtAirfield& qnh) {
  const double qnhHpa = qnh.qnhHpa;
  const double elevation = qnh.elevation;
  // A QNH is the airfield pressure carried down to sea level through the
  // standard atmosphere (15 degrees C, falling 0.0065 degrees per metre),
  // so the airfield pressure is the QNH carried back up by the elevation.
  constexpr double kSeaLevelKelvin = 288.15;
  constexpr double kLapseRate = 0.0065;   // K per m
  constexpr double kExponent = 5.25588;   // g M / (R L)
  const double ratio = std::pow(1.0 - kLapseRate * elevation / kSeaLevelKelvin, kExponent);
  return qnhHpa * ratio * kMmHgPerHpa;
}

DecodedReport DecodeWeatherReport(std::string_view line, const ReportContext& context) {
  DecodedReport report;
  line = Trimmed(line);
  // A UTF-8 character is one byte that does not continue another.
  const std::size_t length =
      context.utf8 ? static_cast<std::size_t>(std::count_if(line.begin(), line.end(),
                                                            [](char c) { return (c & 0xC0) != 0x80; }))
                   : line.size();
  if (length > kWeatherReportMaxLength) {
    report.notes.push_back({std::string(line.substr(0, 24)), ReportNoteKind::kTooLong});
    return report;
  }
  const std::vector<ReportGroup> groups = SplitGroups(line);
  if (groups.empty()) return report;
  ReportDecoding decoding{groups, report};
  for (std::size_t i = ReadHeading(groups, report); i < groups.size();) i += TakeGroups(decoding, i);
  if (report.nil) return report;

  NoteWindTaken(report);
  ChoosePressure(decoding, context);
  ChooseRunwayState(decoding.runwayGroups, context, report);
  NoteAbsences(report);
  return report;
}

// The pointer leads into report.notes, so it holds only while the report lives and its notes are
// not added to.
const ReportNote* FirstUndecodedGroup(const DecodedReport& report) {
  for (const ReportNote& n : report.notes)
    if (n.kind == ReportNoteKind::kCannotDecode || n.kind == ReportNoteKind::kTooLong) return &n;
  return nullptr;
}
