#include "weather/group_recognisers.h"

#include "weather/report_groups.h"

namespace {

// dddffGfmfmKT, MPS or KMH; VRB for ddd; 00000 a calm.
std::optional<ReportWind> ReadWind(const ReportGroup& group) {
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
  const double perUnit = *unit == "KT" ? kMetresPerSecondPerKnot : (*unit == "MPS" ? 1.0 : kMetresPerSecondPerKmh);
  wind.speed = *speed * perUnit;
  if (gust) wind.gust = *gust * perUnit;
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
bool ReadSector(const ReportGroup& group, ReportWind& wind) {
  GroupCursor g{group.upper};
  const std::optional<int> from = g.Digits(3);
  if (!from || !g.Word("V")) return false;
  const std::optional<int> to = g.Digits(3);
  if (!to || !g.AtEnd() || *from > 360 || *to > 360) return false;
  wind.sectorGroup = group.text;
  wind.sectorFrom = *from;
  wind.sectorTo = *to;
  return true;
}

std::optional<int> SignedTwoDigits(GroupCursor& g) {
  const bool negative = g.Word("M");
  const std::optional<int> value = g.Digits(2);
  if (!value) return std::nullopt;
  return negative ? -*value : *value;
}

// TT/TdTd, M for minus; the dew point may be missing.
std::optional<ReportTemperature> ReadTemperature(const ReportGroup& group) {
  GroupCursor g{group.upper};
  const std::optional<int> temperature = SignedTwoDigits(g);
  if (!temperature || !g.Word("/")) return std::nullopt;
  if (!g.AtEnd() && !g.Word("//") && !SignedTwoDigits(g)) return std::nullopt;
  if (!g.AtEnd()) return std::nullopt;
  return ReportTemperature{group.text, static_cast<double>(*temperature)};
}

// Q in whole hPa or A in hundredths of an inch of mercury.
std::optional<ReportPressure> ReadQnh(const ReportGroup& group) {
  GroupCursor g{group.upper};
  const std::optional<std::string_view> letter = g.OneOf({"Q", "A"});
  if (!letter) return std::nullopt;
  const std::optional<int> value = g.Digits(4);
  if (!value || !g.AtEnd()) return std::nullopt;
  ReportPressure p;
  p.group = group.text;
  if (*letter == "Q") {
    p.source = PressureSource::kQnhHpa;
    p.qnhHpa = *value;
  } else {
    p.source = PressureSource::kQnhInHg;
    p.qnhHpa = *value / 100.0 * kMmHgPerInHg / kMmHgPerHpa;
  }
  return p;
}

// QFE744 or QFE744/0992: the airfield pressure in mm Hg, then in hPa.
std::optional<ReportPressure> ReadQfe(const ReportGroup& group) {
  GroupCursor g{group.upper};
  if (!g.Word("QFE")) return std::nullopt;
  const std::optional<int> mmHg = g.Digits(3);
  if (!mmHg) return std::nullopt;
  std::optional<int> hpa;
  if (g.Word("/")) {
    hpa = g.Digits(4);
    if (!hpa) hpa = g.Digits(3);
    if (!hpa) return std::nullopt;
  }
  if (!g.AtEnd()) return std::nullopt;
  ReportPressure p;
  p.group = group.text;
  p.source = PressureSource::kQfeRemark;
  p.mmHg = *mmHg;
  if (hpa) p.qfeHpa = *hpa;
  return p;
}

// /////KT: an automatic station that could not measure the wind.
bool IsWindNotReported(std::string_view group) {
  GroupCursor g{group};
  return g.Word("/////") && g.OneOf({"KT", "MPS", "KMH"}) && g.AtEnd();
}

// Q//// or A////: the pressure not measured.
bool IsPressureNotReported(std::string_view group) {
  return group.size() == 5 && (group[0] == 'Q' || group[0] == 'A') && AllSlashes(group.substr(1));
}

bool IsTrendStart(std::string_view group) { return group == "NOSIG" || group == "BECMG" || group == "TEMPO"; }

void Note(ReportDecoding& d, const std::string& text, ReportNoteKind kind) { d.report.notes.push_back({text, kind}); }

// A value the report takes from its first group of the kind; a second such
// group is noted as repeated. Takes nothing when the group is not of the kind.
template <typename Value>
std::size_t TakeFirstOfKind(ReportDecoding& d, std::optional<Value>& taken, std::optional<Value> read,
                            const ReportGroup& group) {
  if (!read) return 0;
  if (taken) Note(d, group.text, ReportNoteKind::kRepeated);
  else taken = std::move(read);
  return 1;
}

// Every runway-state group is kept: the one of the runway in use is chosen
// once the whole report is read.
void KeepRunwayGroup(ReportDecoding& d, const ParsedRunwayGroup& runway, const ReportGroup& group) {
  d.runwayGroups.push_back(runway);
  d.runwayGroups.back().state.group = group.text;
}

// Each recogniser looks at the group at `at`, and may look at those after
// it; it returns how many groups it took, 0 when the group is not its kind.
using Recogniser = std::size_t (*)(ReportDecoding& d, std::size_t at);

// After NIL the report is missing: every group that follows is noted.
std::size_t AfterNil(ReportDecoding& d, std::size_t at) {
  if (!d.report.nil) return 0;
  Note(d, d.groups[at].text, ReportNoteKind::kNil);
  return 1;
}

// RMK opens the remarks, after the observation or the forecast alike.
std::size_t RemarksStart(ReportDecoding& d, std::size_t at) {
  if (d.groups[at].upper != "RMK") return 0;
  d.section = ReportSection::kRemarks;
  return 1;
}

// A group of the forecast: never the present conditions.
std::size_t TrendGroup(ReportDecoding& d, std::size_t at) {
  if (d.section != ReportSection::kTrend) return 0;
  Note(d, d.groups[at].text, ReportNoteKind::kTrend);
  return 1;
}

// A remark: the QFE and the runway-state groups are read, any other is noted.
std::size_t RemarkGroup(ReportDecoding& d, std::size_t at) {
  if (d.section != ReportSection::kRemarks) return 0;
  const ReportGroup& group = d.groups[at];
  if (TakeFirstOfKind(d, d.qfe, ReadQfe(group), group) > 0) return 1;
  const ParsedRunwayGroup runway = ParseRunwayStateGroup(group.upper);
  if (runway.form == RunwayGroupForm::kRunwayState) {
    KeepRunwayGroup(d, runway, group);
  } else if (group.upper.starts_with("QFE") || runway.form == RunwayGroupForm::kCannotDecode) {
    // A broken QFE must not pass for a remark: the QNH would be taken silently.
    Note(d, group.text, ReportNoteKind::kCannotDecode);
  } else {
    Note(d, group.text, ReportNoteKind::kRemark);
  }
  return 1;
}

// A word that sets a mark of the report and is noted.
std::size_t MarkingWord(ReportDecoding& d, std::size_t at, std::string_view word, bool DecodedReport::*mark,
                        ReportNoteKind kind) {
  if (d.groups[at].upper != word) return 0;
  d.report.*mark = true;
  Note(d, d.groups[at].text, kind);
  return 1;
}

std::size_t Nil(ReportDecoding& d, std::size_t at) {
  return MarkingWord(d, at, "NIL", &DecodedReport::nil, ReportNoteKind::kNil);
}

std::size_t AutomaticOrCorrected(ReportDecoding& d, std::size_t at) {
  const std::string& g = d.groups[at].upper;
  if (g != "AUTO" && g != "COR") return 0;
  (g == "AUTO" ? d.report.automatic : d.report.corrected) = true;
  return 1;
}

std::size_t TrendStart(ReportDecoding& d, std::size_t at) {
  if (!IsTrendStart(d.groups[at].upper)) return 0;
  d.section = ReportSection::kTrend;
  Note(d, d.groups[at].text, ReportNoteKind::kTrend);
  return 1;
}

std::size_t Wind(ReportDecoding& d, std::size_t at) {
  return TakeFirstOfKind(d, d.report.wind, ReadWind(d.groups[at]), d.groups[at]);
}

// The sector belongs to the wind taken, and there is one.
std::size_t WindSector(ReportDecoding& d, std::size_t at) {
  std::optional<ReportWind>& wind = d.report.wind;
  return wind && wind->sectorGroup.empty() && ReadSector(d.groups[at], *wind) ? 1 : 0;
}

std::size_t Temperature(ReportDecoding& d, std::size_t at) {
  return TakeFirstOfKind(d, d.report.temperature, ReadTemperature(d.groups[at]), d.groups[at]);
}

std::size_t Qfe(ReportDecoding& d, std::size_t at) {
  return TakeFirstOfKind(d, d.qfe, ReadQfe(d.groups[at]), d.groups[at]);
}

std::size_t Qnh(ReportDecoding& d, std::size_t at) {
  return TakeFirstOfKind(d, d.qnh, ReadQnh(d.groups[at]), d.groups[at]);
}

// A runway-state group, SNOCLO, or a group that starts as one and then
// breaks its form.
std::size_t RunwayStateGroup(ReportDecoding& d, std::size_t at) {
  const ReportGroup& group = d.groups[at];
  const ParsedRunwayGroup runway = ParseRunwayStateGroup(group.upper);
  switch (runway.form) {
    case RunwayGroupForm::kRunwayState: KeepRunwayGroup(d, runway, group); return 1;
    case RunwayGroupForm::kAirfieldClosed:
      d.report.airfieldClosed = true;
      if (d.report.closedGroup.empty()) d.report.closedGroup = group.text;
      Note(d, group.text, ReportNoteKind::kAirfieldClosed);
      return 1;
    case RunwayGroupForm::kRunwayClosed: KeepRunwayGroup(d, runway, group); return 1;
    case RunwayGroupForm::kCannotDecode: Note(d, group.text, ReportNoteKind::kCannotDecode); return 1;
    case RunwayGroupForm::kNotRunwayState: return 0;
  }
  return 0;
}

std::size_t Cavok(ReportDecoding& d, std::size_t at) {
  return MarkingWord(d, at, "CAVOK", &DecodedReport::cavok, ReportNoteKind::kNotUsed);
}

// Wind shear: WS R24, WS R06L, WS ALL RWY, noted as one.
std::size_t WindShear(ReportDecoding& d, std::size_t at) {
  const std::vector<ReportGroup>& groups = d.groups;
  if (groups[at].upper != "WS" || at + 1 >= groups.size()) return 0;
  std::string text = groups[at].text + " " + groups[at + 1].text;
  const std::string& next = groups[at + 1].upper;
  GroupCursor runwayName{next};
  const bool namesRunway =
      runwayName.Word("R") && runwayName.Digits(2) && (runwayName.CharOf("LCR"), runwayName.AtEnd());
  if (namesRunway) {
    Note(d, text, ReportNoteKind::kNotUsed);
    return 2;
  }
  if (next == "ALL" && at + 2 < groups.size() && groups[at + 2].upper == "RWY") {
    Note(d, text + " " + groups[at + 2].text, ReportNoteKind::kNotUsed);
    return 3;
  }
  return 0;
}

// Visibility in whole and part miles, "1 1/2SM", noted as one.
std::size_t WholeAndPartMiles(ReportDecoding& d, std::size_t at) {
  const std::vector<ReportGroup>& groups = d.groups;
  const std::string& g = groups[at].upper;
  if (g.size() != 1 || !IsDigits(g) || at + 1 >= groups.size() || !IsFractionMiles(groups[at + 1].upper)) return 0;
  Note(d, groups[at].text + " " + groups[at + 1].text, ReportNoteKind::kNotUsed);
  return 2;
}

std::size_t NotReported(ReportDecoding& d, std::size_t at) {
  const std::string& g = d.groups[at].upper;
  if (!AllSlashes(g) && !IsWindNotReported(g) && !IsPressureNotReported(g)) return 0;
  Note(d, d.groups[at].text, ReportNoteKind::kNotReported);
  return 1;
}

// The groups the calculations take nothing from.
std::size_t NotUsed(ReportDecoding& d, std::size_t at) {
  const std::string& g = d.groups[at].upper;
  if (!IsObservationTime(g) && !IsVisibility(g) && !IsRunwayVisualRange(g) && !IsPresentWeather(g) &&
      !IsRecentWeather(g) && !IsCloud(g))
    return 0;
  Note(d, d.groups[at].text, ReportNoteKind::kNotUsed);
  return 1;
}

// In this order: after NIL nothing is read; RMK ends the forecast; the
// forecast and the remarks take every group of theirs; then the
// observation's groups, each form before the looser ones it could be
// mistaken for (a wind before its sector, the QFE before a QNH, a
// runway-state group before the forms passed over).
constexpr Recogniser kRecognisers[] = {
    AfterNil, RemarksStart, TrendGroup, RemarkGroup,
    Nil, AutomaticOrCorrected, TrendStart,
    Wind, WindSector, Temperature, Qfe, Qnh, RunwayStateGroup, Cavok,
    WindShear, WholeAndPartMiles, NotReported, NotUsed,
};

}  // namespace

std::size_t TakeGroups(ReportDecoding& decoding, std::size_t at) {
  for (const Recogniser recognise : kRecognisers)
    if (const std::size_t taken = recognise(decoding, at); taken > 0) return taken;
  Note(decoding, decoding.groups[at].text, ReportNoteKind::kCannotDecode);
  return 1;
}
