#include "weather/weather_report.h"

#include <algorithm>

#include <cmath>

#include "weather/group_recognisers.h"

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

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
  if (s.cleared) {
    note(ReportNoteKind::kClearedStateToCrew);
  } else if (!s.deposit) {
    note(ReportNoteKind::kDepositToCrew);
  } else {
    s.runwayState = RunwayStateOfDeposit(*s.deposit, s.depth, s.extent);
    if (!s.runwayState) note(*s.deposit == 2 ? ReportNoteKind::kWetOrWaterPatches : ReportNoteKind::kDepositToCrew);
  }
  if (s.notOperational) note(ReportNoteKind::kNotOperational);
  else if (s.runwayState && *s.runwayState >= 5 && !s.depth) note(ReportNoteKind::kDepthNotReported);
  if (s.brakingAction) note(ReportNoteKind::kBrakingAction);
  else if (s.frictionUnreliable) note(ReportNoteKind::kFrictionUnreliable);
  else if (!s.frictionCoefficient) note(ReportNoteKind::kFrictionNotReported);
  report.runwayState = std::move(s);
}

// The group of the runway in use: its own, else the one for every runway,
// else a repetition of the previous report. Without a runway only the
// group for every runway applies.
void ChooseRunwayState(const std::vector<ParsedRunwayGroup>& candidates, const ReportContext& context,
                       DecodedReport& report) {
  const ParsedRunwayGroup* chosen = nullptr;
  auto pick = [&](auto matches) {
    for (const ParsedRunwayGroup& c : candidates)
      if (matches(c)) return &c;
    return static_cast<const ParsedRunwayGroup*>(nullptr);
  };
  const bool runwayKnown = !context.runwayDesignator.empty();
  if (runwayKnown)
    chosen = pick([&](const ParsedRunwayGroup& c) {
      return RunwayGroupNames(c.state.runway, c.twoDigitForm, context.runwayDesignator);
    });
  if (!chosen) chosen = pick([](const ParsedRunwayGroup& c) { return c.state.allRunways; });
  if (!chosen && runwayKnown) chosen = pick([](const ParsedRunwayGroup& c) { return c.state.repetition; });

  for (const ParsedRunwayGroup& c : candidates) {
    if (&c == chosen) continue;
    const bool sameRunway = chosen && c.state.runway == chosen->state.runway;
    const ReportNoteKind kind = sameRunway    ? ReportNoteKind::kRepeated
                                : runwayKnown ? ReportNoteKind::kOtherRunway
                                              : ReportNoteKind::kNoRunwayChosen;
    report.notes.push_back({c.state.group, kind});
  }
  if (chosen) TakeRunwayState(chosen->state, report);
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
    if (qnh) report.notes.push_back({qnh->group, ReportNoteKind::kQnhNotUsed});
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
  ReportDecoding decoding{groups, report};
  for (std::size_t i = ReadHeading(groups, report); i < groups.size();) i += TakeGroups(decoding, i);
  if (report.nil) return report;

  NoteWindTaken(report);
  ChoosePressure(decoding, context);
  ChooseRunwayState(decoding.runwayGroups, context, report);
  return report;
}

const ReportNote* FirstUndecodedGroup(const DecodedReport& report) {
  for (const ReportNote& n : report.notes)
    if (n.kind == ReportNoteKind::kCannotDecode || n.kind == ReportNoteKind::kTooLong) return &n;
  return nullptr;
}
