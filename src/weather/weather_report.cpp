/*
 * Decodes one report line into wind, temperature, pressure and runway state, together with notes
 * on what was not taken. The line is trimmed, checked for length and split into groups; type,
 * correction and station are taken by position, and the remaining groups pass through one loop
 * that tries the readers in a fixed order while a section variable tracks observation, trend and
 * remarks. A reader returns empty when a group has another form, and the loop then tries the next.
 * QNH, QFE and runway-state candidates are held until the loop ends, because choosing between them
 * needs the whole report.
 */
#include "weather/weather_report.h"

#include <cmath>

#include "weather/report_groups.h"
#include "weather/runway_state_group.h"

namespace {

// Compared by hand because std::isspace must not be given a negative char, and bytes above 127 can
// arrive here.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// Changes only a to z; other bytes, such as those of UTF-8 letters, pass through as they are.
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

struct Group {
  std::string text;   // as received
  std::string upper;  // what the forms are matched against
};

// The groups of the line, split at white space; the "=" that ends a report
// is not part of its last group.
std::vector<Group> SplitGroups(std::string_view line) {
  std::vector<Group> groups;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsSpace(line[i])) ++i;
    const std::size_t start = i;
    while (i < line.size() && !IsSpace(line[i])) ++i;
    // White space at the end of the line leaves start equal to i; the test keeps an empty group
    // from being added.
    if (i > start) groups.push_back({std::string(line.substr(start, i - start)), {}});
  }
  if (!groups.empty()) {
    std::string& last = groups.back().text;
    while (!last.empty() && last.back() == '=') last.pop_back();
    // A "=" standing on its own is stripped to nothing, and its group goes with it.
    if (last.empty()) groups.pop_back();
  }
  // Filled only after the "=" is gone, so text and upper match character for character.
  for (Group& g : groups)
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

// dddffGfmfmKT, MPS or KMH; VRB for ddd; 00000 a calm.
std::optional<ReportWind> ReadWind(const Group& group) {
  GroupCursor g{group.upper};
  ReportWind wind;
  wind.group = group.text;
  std::optional<int> direction;
  if (g.Word("VRB")) {
    wind.variable = true;
  } else {
    direction = g.Digits(3);
    if (!direction || *direction > 360) return std::nullopt;
  }
  // Three digits are tried before two: read the other way, 240100KT would give 10 and then stop at
  // the "0". This relies on a failed Digits leaving the cursor where it was.
  std::optional<int> speed = g.Digits(3);
  if (!speed) speed = g.Digits(2);
  if (!speed) return std::nullopt;
  std::optional<int> gust;
  if (g.Word("G")) {
    gust = g.Digits(3);
    if (!gust) gust = g.Digits(2);
    if (!gust) return std::nullopt;
  }
  const std::optional<std::string_view> unit = g.OneOf({"KT", "MPS", "KMH"});
  if (!unit || !g.AtEnd()) return std::nullopt;
  // One factor serves both speed and gust: 24010G20KT gives 5.14444 and 10.28888 m/s.
  const double perUnit = *unit == "KT" ? kMetresPerSecondPerKnot : (*unit == "MPS" ? 1.0 : kMetresPerSecondPerKmh);
  wind.speed = *speed * perUnit;
  if (gust) wind.gust = *gust * perUnit;
  // After VRB there is no direction to test, so neither calm nor directionTrue is set.
  if (direction) {
    if (*direction == 0) {
      // North is 360; 000 only ever stands with a calm.
      if (*speed != 0 || gust) return std::nullopt;
      wind.calm = true;
    } else {
      wind.directionTrue = *direction;
    }
  }
  return wind;
}

// dddVddd, the sector within which the direction varies.
bool ReadSector(const Group& group, ReportWind& wind) {
  GroupCursor g{group.upper};
  const std::optional<int> from = g.Digits(3);
  if (!from || !g.Word("V")) return false;
  const std::optional<int> to = g.Digits(3);
  if (!to || !g.AtEnd() || *from > 360 || *to > 360) return false;
  // Written only once the whole group has been checked, so a refused group leaves the wind
  // untouched. The first bound may exceed the second: 330V030 runs through north.
  wind.sectorGroup = group.text;
  wind.sectorFrom = *from;
  wind.sectorTo = *to;
  return true;
}

// M05 gives -5 and M00 plain 0. When the digits fail after an M, the M is already consumed, so the
// caller has to give the group up.
std::optional<int> SignedTwoDigits(GroupCursor& g) {
  const bool negative = g.Word("M");
  const std::optional<int> value = g.Digits(2);
  if (!value) return std::nullopt;
  return negative ? -*value : *value;
}

// TT/TdTd, M for minus; the dew point may be missing.
std::optional<ReportTemperature> ReadTemperature(const Group& group) {
  GroupCursor g{group.upper};
  const std::optional<int> temperature = SignedTwoDigits(g);
  if (!temperature || !g.Word("/")) return std::nullopt;
  // Accepts "05/", "05///" and "05/M02" alike. The dew point is checked for its form and then
  // dropped.
  if (!g.AtEnd() && !g.Word("//") && !SignedTwoDigits(g)) return std::nullopt;
  if (!g.AtEnd()) return std::nullopt;
  return ReportTemperature{group.text, static_cast<double>(*temperature)};
}

// Q in whole hPa or A in hundredths of an inch of mercury.
std::optional<ReportPressure> ReadQnh(const Group& group) {
  GroupCursor g{group.upper};
  const std::optional<std::string_view> letter = g.OneOf({"Q", "A"});
  if (!letter) return std::nullopt;
  const std::optional<int> value = g.Digits(4);
  if (!value || !g.AtEnd()) return std::nullopt;
  // mmHg stays 0 here; DecodeWeatherReport fills it in when the airfield elevation is known.
  ReportPressure p;
  p.group = group.text;
  if (*letter == "Q") {
    p.source = PressureSource::kQnhHpa;
    p.qnhHpa = *value;
  } else {
    p.source = PressureSource::kQnhInHg;
    // A2992 is 29.92 inches, 759.968 mm Hg, about 1013.21 hPa, so both sources go through the same
    // reduction afterwards.
    p.qnhHpa = *value / 100.0 * kMmHgPerInHg / kMmHgPerHpa;
  }
  return p;
}

// QFE744 or QFE744/0992: the airfield pressure in mm Hg, then in hPa.
std::optional<ReportPressure> ReadQfe(const Group& group) {
  GroupCursor g{group.upper};
  if (!g.Word("QFE")) return std::nullopt;
  const std::optional<int> mmHg = g.Digits(3);
  if (!mmHg) return std::nullopt;
  // The hPa figure is only checked for its form; the mm Hg value is the one kept. Four digits are
  // tried first, since taking three of 0992 would leave a digit over and refuse the group.
  if (g.Word("/") && !g.Digits(4) && !g.Digits(3)) return std::nullopt;
  if (!g.AtEnd()) return std::nullopt;
  ReportPressure p;
  p.group = group.text;
  p.source = PressureSource::kQfeRemark;
  p.mmHg = *mmHg;
  return p;
}

// /////KT: an automatic station that could not measure the wind.
bool IsWindNotReported(std::string_view group) {
  GroupCursor g{group};
  return g.Word("/////") && g.OneOf({"KT", "MPS", "KMH"}) && g.AtEnd();
}

bool IsTrendStart(std::string_view group) { return group == "NOSIG" || group == "BECMG" || group == "TEMPO"; }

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

// The group of the runway in use: its own, else the one for every runway,
// else a repetition of the previous report. Without a runway only the
// group for every runway applies.
void ChooseRunwayState(const std::vector<ParsedRunwayGroup>& candidates, const ReportContext& context,
                       DecodedReport& report) {
  const ParsedRunwayGroup* chosen = nullptr;
  // Returns the first match in report order, as a pointer into candidates, so the vector must not
  // change while chosen is in use.
  auto pick = [&](auto matches) {
    for (const ParsedRunwayGroup& c : candidates)
      if (matches(c)) return &c;
    // The cast gives both returns the same type; a bare nullptr would break the deduction of the
    // lambda's result.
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
    // Compared by address, not by designator, so a second group for the chosen runway still gets
    // its note.
    if (&c == chosen) continue;
    // With R24 chosen, a further R24 group is a repeat and an R06 group is another runway. Without
    // a runway in the context, only a second 88 group can count as a repeat.
    const bool sameRunway = chosen && c.state.runway == chosen->state.runway;
    const ReportNoteKind kind = sameRunway    ? ReportNoteKind::kRepeated
                                : runwayKnown ? ReportNoteKind::kOtherRunway
                                              : ReportNoteKind::kNoRunwayChosen;
    report.notes.push_back({c.state.group, kind});
  }
  if (chosen) TakeRunwayState(chosen->state, report);
}

}  // namespace

double AirfieldPressureFromQnh(double qnhHpa, double elevation) {
  // A QNH is the airfield pressure carried down to sea level through the
  // standard atmosphere (15 degrees C, falling 0.0065 degrees per metre),
  // so the airfield pressure is the QNH carried back up by the elevation.
  constexpr double kSeaLevelKelvin = 288.15;
  constexpr double kLapseRate = 0.0065;   // K per m
  constexpr double kExponent = 5.25588;   // g M / (R L)
  // At 100 m the ratio is about 0.9882, so a QNH of 1013 gives about 1001.0 hPa or 750.8 mm Hg.
  // The elevation must stay below 288.15 / 0.0065, about 44330 m, or pow gets a negative base;
  // below sea level the ratio exceeds 1.
  const double ratio = std::pow(1.0 - kLapseRate * elevation / kSeaLevelKelvin, kExponent);
  return qnhHpa * ratio * kMmHgPerHpa;
}

DecodedReport DecodeWeatherReport(std::string_view line, const ReportContext& context) {
  DecodedReport report;
  std::size_t first = 0, last = line.size();
  while (first < last && IsSpace(line[first])) ++first;
  while (last > first && IsSpace(line[last - 1])) --last;
  line = line.substr(first, last - first);
  // Measured after the trim, so white space around the report does not count, while spaces between
  // groups do. A line that is too long yields this one note and no values.
  if (line.size() > kWeatherReportMaxLength) {
    report.notes.push_back({std::string(line.substr(0, 24)), ReportNoteKind::kTooLong});
    return report;
  }

  const std::vector<Group> groups = SplitGroups(line);
  auto note = [&](const std::string& text, ReportNoteKind kind) { report.notes.push_back({text, kind}); };

  std::size_t i = 0;
  if (i < groups.size() && (groups[i].upper == "METAR" || groups[i].upper == "SPECI")) {
    report.type = groups[i].upper == "METAR" ? ReportType::kMetar : ReportType::kSpeci;
    ++i;
  }
  if (i < groups.size() && groups[i].upper == "COR") {
    report.corrected = true;
    ++i;
  }
  // Each of the three leading parts may be absent; a group that does not fit is left at i for the
  // loop.
  if (i < groups.size() && IsStation(groups[i].upper)) report.station = groups[i++].text;

  // The section only moves forward: once trend or remarks have begun, no later group is read as an
  // observation.
  enum class Section { kObservation, kTrend, kRemarks } section = Section::kObservation;
  std::optional<ReportPressure> qnh, qfe;
  std::vector<ParsedRunwayGroup> runwayGroups;

  for (; i < groups.size(); ++i) {
    const Group& group = groups[i];
    const std::string& g = group.upper;
    // Tested before anything else, so whatever follows NIL is noted as part of the missing report,
    // RMK included.
    if (report.nil) {
      note(group.text, ReportNoteKind::kNil);
      continue;
    }
    // Comes before the trend test, because remarks may follow a trend and would otherwise be
    // swallowed by it.
    if (g == "RMK") {
      section = Section::kRemarks;
      continue;
    }
    if (section == Section::kTrend) {
      note(group.text, ReportNoteKind::kTrend);
      continue;
    }
    if (section == Section::kRemarks) {
      if (std::optional<ReportPressure> p = ReadQfe(group)) {
        if (qfe) note(group.text, ReportNoteKind::kRepeated);
        else qfe = std::move(p);
        continue;
      }
      const ParsedRunwayGroup runway = ParseRunwayStateGroup(g);
      if (runway.form == RunwayGroupForm::kRunwayState) {
        runwayGroups.push_back(runway);
        // The parser saw the upper-case form; the note and the result should show the group as
        // received.
        runwayGroups.back().state.group = group.text;
      } else if (g.starts_with("QFE") || runway.form == RunwayGroupForm::kCannotDecode) {
        // A broken QFE must not pass for a remark: the QNH would be taken silently.
        note(group.text, ReportNoteKind::kCannotDecode);
      } else {
        note(group.text, ReportNoteKind::kRemark);
      }
      continue;
    }

    if (g == "NIL") {
      report.nil = true;
      note(group.text, ReportNoteKind::kNil);
      continue;
    }
    if (g == "AUTO" || g == "COR") {
      (g == "AUTO" ? report.automatic : report.corrected) = true;
      continue;
    }
    if (IsTrendStart(g)) {
      section = Section::kTrend;
      note(group.text, ReportNoteKind::kTrend);
      continue;
    }
    if (std::optional<ReportWind> wind = ReadWind(group)) {
      if (report.wind) note(group.text, ReportNoteKind::kRepeated);
      else report.wind = std::move(wind);
      continue;
    }
    // A sector needs a wind to belong to and is taken once. ReadSector changes nothing when it
    // fails, so the group can go on to the tests below.
    if (report.wind && report.wind->sectorGroup.empty() && ReadSector(group, *report.wind)) continue;
    if (std::optional<ReportTemperature> t = ReadTemperature(group)) {
      if (report.temperature) note(group.text, ReportNoteKind::kRepeated);
      else report.temperature = std::move(t);
      continue;
    }
    if (std::optional<ReportPressure> p = ReadQfe(group)) {
      if (qfe) note(group.text, ReportNoteKind::kRepeated);
      else qfe = std::move(p);
      continue;
    }
    if (std::optional<ReportPressure> p = ReadQnh(group)) {
      if (qnh) note(group.text, ReportNoteKind::kRepeated);
      else qnh = std::move(p);
      continue;
    }
    const ParsedRunwayGroup runway = ParseRunwayStateGroup(g);
    if (runway.form == RunwayGroupForm::kRunwayState) {
      runwayGroups.push_back(runway);
      runwayGroups.back().state.group = group.text;
      continue;
    }
    if (runway.form == RunwayGroupForm::kAirfieldClosed) {
      report.airfieldClosed = true;
      note(group.text, ReportNoteKind::kAirfieldClosed);
      continue;
    }
    if (runway.form == RunwayGroupForm::kCannotDecode) {
      note(group.text, ReportNoteKind::kCannotDecode);
      continue;
    }
    if (g == "CAVOK") {
      report.cavok = true;
      note(group.text, ReportNoteKind::kNotUsed);
      continue;
    }
    // Wind shear: WS R24, WS R06L, WS ALL RWY.
    if (g == "WS" && i + 1 < groups.size()) {
      std::string text = group.text + " " + groups[i + 1].text;
      const std::string& next = groups[i + 1].upper;
      GroupCursor runwayName{next};
      // The comma drops the result of CharOf, which makes the side letter optional: R24 and R06L
      // both pass.
      const bool namesRunway = runwayName.Word("R") && runwayName.Digits(2) &&
                               (runwayName.CharOf("LCR"), runwayName.AtEnd());
      if (namesRunway) {
        note(text, ReportNoteKind::kNotUsed);
        // Skips the runway name just noted with WS; the loop's own increment then moves to the
        // next group.
        ++i;
        continue;
      }
      if (next == "ALL" && i + 2 < groups.size() && groups[i + 2].upper == "RWY") {
        note(text + " " + groups[i + 2].text, ReportNoteKind::kNotUsed);
        i += 2;
        continue;
      }
    }
    // Visibility in whole and part miles: "1 1/2SM".
    if (g.size() == 1 && IsDigits(g) && i + 1 < groups.size() && IsFractionMiles(groups[i + 1].upper)) {
      // The two halves are noted as one, since a lone "1" would reach the end of the loop as
      // undecodable.
      note(group.text + " " + groups[i + 1].text, ReportNoteKind::kNotUsed);
      ++i;
      continue;
    }
    if (AllSlashes(g) || IsWindNotReported(g)) {
      note(group.text, ReportNoteKind::kNotReported);
      continue;
    }
    if (IsObservationTime(g) || IsVisibility(g) || IsRunwayVisualRange(g) || IsPresentWeather(g) ||
        IsRecentWeather(g) || IsCloud(g)) {
      note(group.text, ReportNoteKind::kNotUsed);
      continue;
    }
    // Reached only when no test above has claimed the group.
    note(group.text, ReportNoteKind::kCannotDecode);
  }

  // A missing report gets no pressure and no runway state.
  if (report.nil) return report;

  // Noted after the loop, so these follow the groups passed over and concern only the wind that
  // was kept.
  if (report.wind) {
    const ReportWind& w = *report.wind;
    if (w.gust) note(w.group, ReportNoteKind::kGustNotUsed);
    if (w.variable || w.calm) note(w.group, ReportNoteKind::kDirectionToCrew);
    if (!w.sectorGroup.empty()) note(w.sectorGroup, ReportNoteKind::kVariableSector);
  }

  // QFE wins wherever it stood in the line: it is already the pressure at the airfield and needs
  // no elevation.
  if (qfe) {
    report.pressure = std::move(qfe);
    if (qnh) note(qnh->group, ReportNoteKind::kQnhNotUsed);
  } else if (qnh) {
    // Tests whether an elevation is known, not its value, so an airfield at 0 m is reduced like
    // any other.
    if (context.elevation) {
      qnh->elevation = context.elevation;
      qnh->mmHg = AirfieldPressureFromQnh(*qnh->qnhHpa, *context.elevation);
      report.pressure = std::move(qnh);
    } else {
      note(qnh->group, ReportNoteKind::kQnhWithoutElevation);
    }
  }

  ChooseRunwayState(runwayGroups, context, report);
  return report;
}

// The pointer leads into report.notes, so it holds only while the report lives and its notes are
// not added to.
const ReportNote* FirstUndecodedGroup(const DecodedReport& report) {
  for (const ReportNote& n : report.notes)
    if (n.kind == ReportNoteKind::kCannotDecode || n.kind == ReportNoteKind::kTooLong) return &n;
  return nullptr;
}
