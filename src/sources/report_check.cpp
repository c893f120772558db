/*
 * Judges a decoded report before its values are used, in two independent steps. ReportRefusalOf
 * looks for a reason to take nothing from it, and ReportWarningsOf lists values and winds beyond
 * their limits without blocking them. The warnings are worked out on a copy of the held conditions
 * with the report applied, so the crew's own values stay untouched. Both steps return plain data,
 * which the text functions turn into Russian or English wording.
 */
#include "sources/report_check.h"

#include <cmath>

#include "chains/derived_conditions.h"
#include "chains/envelope.h"
#include "platform/text/fixed_format.h"
#include "platform/text/trim_blanks.h"

namespace {

// Changes only the ASCII letters a to z, so the result does not depend on the locale and other
// bytes pass through unchanged.
std::string Upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

// Letter case is ignored in the comparison, but the refusal carries both codes as they were
// written. A report without a station is refused as well, since nothing then ties it to the chosen
// runway.
std::optional<ReportRefusal> StationRefusal(const DecodedReport& report, const Runway& runway) {
  if (report.station.empty()) return ReportRefusal{ReportRefusalKind::kNoStation, {}, runway.icao};
  if (Upper(report.station) != Upper(runway.icao))
    return ReportRefusal{ReportRefusalKind::kOtherAirfield, report.station, runway.icao};
  return std::nullopt;
}

// Cross-checks a QFE taken from the remarks against the other pressures in the report; a pressure
// from any other source is passed without a check.
std::optional<ReportRefusal> PressureRefusal(const DecodedReport& report) {
  if (!report.pressure || report.pressure->source != PressureSource::kQfeRemark) return std::nullopt;
  const ReportPressure& qfe = *report.pressure;
  // Both comparisons are made in hPa. For example, 745 mm Hg is about 993.3 hPa: a stated 993
  // agrees within 1 hPa, while 995 is about 1.7 away and is refused.
  const double qfeHpa = qfe.mmHg / kMmHgPerHpa;
  if (qfe.qfeHpa && std::fabs(qfeHpa - *qfe.qfeHpa) > kQfeFormsToleranceHpa)
    return ReportRefusal{ReportRefusalKind::kQfeFormsDisagree, qfe.group, {}};
  // The QNH is compared only when it comes with an elevation, as it has to be brought to the
  // airfield's level before it can be set against a QFE.
  if (report.unusedQnh && report.unusedQnh->elevation &&
      std::fabs(qfeHpa - report.unusedQnh->mmHg / kMmHgPerHpa) > kQfeQnhToleranceHpa)
    return ReportRefusal{ReportRefusalKind::kQfeAndQnhDisagree, qfe.group, report.unusedQnh->group};
  return std::nullopt;
}

}  // namespace

// The first reason found is the one returned, so the order sets which is reported: wrong airfield,
// closure, pressure, contradictory groups. Without a runway the station is not checked, but the
// other reasons still apply.
std::optional<ReportRefusal> ReportRefusalOf(const DecodedReport& report, const Runway* runway) {
  if (runway)
    if (auto refusal = StationRefusal(report, *runway)) return refusal;
  if (!report.closedGroup.empty()) return ReportRefusal{ReportRefusalKind::kClosed, report.closedGroup, {}};
  if (auto refusal = PressureRefusal(report)) return refusal;
  // Both groups are named in the refusal, so the size is tested before elements 0 and 1 are read.
  if (report.contradictoryRunwayGroups.size() == 2)
    return ReportRefusal{ReportRefusalKind::kContradictoryGroups, report.contradictoryRunwayGroups[0],
                         report.contradictoryRunwayGroups[1]};
  return std::nullopt;
}

std::string ReportRefusalTextUtf8(const ReportRefusal& r) {
  switch (r.kind) {
    case ReportRefusalKind::kOtherAirfield:
      return "сводка аэродрома " + r.first + ", а ВПП выбрана аэродрома " + r.second + ": сводка не взята";
    case ReportRefusalKind::kNoStation:
      return "в сводке нет кода аэродрома (ВПП аэродрома " + r.second + "): сводка не взята";
    case ReportRefusalKind::kClosed:
      // The form of the group tells what is closed. "R/SNOCLO" starts with "R/" and "SNOCLO" has
      // no slash, so both mean the airfield; "R24/CLSD" has a designator before the slash and
      // means that runway. The English text makes the same test, and the two must stay alike.
      return r.first.find("R/") == 0 || r.first.find('/') == std::string::npos
                 ? "аэродром закрыт (" + r.first + "): сводка не взята"
                 : "ВПП закрыта (" + r.first + "): сводка не взята";
    case ReportRefusalKind::kQfeFormsDisagree:
      return r.first + ": давление в мм.рт.ст. и в гПа не согласуются: сводка не взята";
    case ReportRefusalKind::kQfeAndQnhDisagree:
      return r.first + " и " + r.second + " не согласуются: сводка не взята";
    case ReportRefusalKind::kContradictoryGroups:
      return r.first + " и " + r.second + " о ВПП противоречат друг другу: сводка не взята";
  }
  return {};
}

// The tolerances of 1 and 3 hPa are written out in these messages, so they have to follow any
// change to the constants PressureRefusal compares with.
std::string ReportRefusalTextEnglish(const ReportRefusal& r) {
  switch (r.kind) {
    case ReportRefusalKind::kOtherAirfield:
      return "the report is of " + r.first + ", the runway of " + r.second;
    case ReportRefusalKind::kNoStation: return "the report names no airfield (the runway is of " + r.second + ")";
    case ReportRefusalKind::kClosed:
      return r.first.find("R/") == 0 || r.first.find('/') == std::string::npos
                 ? "the airfield is closed (\"" + r.first + "\")"
                 : "the runway is closed (\"" + r.first + "\")";
    case ReportRefusalKind::kQfeFormsDisagree:
      return "the two forms of \"" + r.first + "\" disagree (more than 1 hPa)";
    case ReportRefusalKind::kQfeAndQnhDisagree:
      return "\"" + r.first + "\" and \"" + r.second + "\" disagree (more than 3 hPa at the airfield)";
    case ReportRefusalKind::kContradictoryGroups:
      return "the runway-state groups \"" + r.first + "\" and \"" + r.second + "\" contradict each other";
  }
  return {};
}

namespace {

// The conditions as they would be held once the report is taken, with the
// wind's exact components (not yet rounded to perfcalc_wc's fields).
HeldConditions HeldAfter(const WarningInput& in) {
  HeldConditions after = in.held;
  // Passing false derives the components from the held heading, which may not be that of the
  // chosen runway when the fill carries only the report's values. The exact components therefore
  // replace them just below.
  ApplyFilledConditions(in.filled, false, after);
  if (in.filled.exactComponents) {
    after.headWind = in.filled.exactComponents->headWind;
    after.crossWind = in.filled.exactComponents->crossWind;
  }
  // The category is derived last, so that the cross-wind limit reflects the runway state and depth
  // the report brings, not those held before it.
  after.runwayCategory = DeriveConditions(after, TakeoffOrLanding::kTakeoff, after.precipitationDepth).runwayCategory;
  return after;
}

// A tail wind is a negative head wind, so it is tested against the lowest value allowed: were that
// -5, then -6 would warn and -5 would not. Tail and head wind exclude each other, but a cross-wind
// warning can join either.
void WindWarnings(const HeldConditions& after, bool atGust, std::vector<ReportWarning>& out) {
  if (after.headWind < kLowestHeadWind)
    out.push_back({ReportWarningKind::kTailWind, ConditionField::kHeadWind, after.headWind, kLowestHeadWind, atGust});
  if (after.headWind > kTakeoffHeadWindRange.highest)
    out.push_back({ReportWarningKind::kHeadWind, ConditionField::kHeadWind, after.headWind,
                   kTakeoffHeadWindRange.highest, atGust});
  if (CrossWindBeyond(after))
    out.push_back({ReportWarningKind::kCrossWind, ConditionField::kCrossWind, after.crossWind,
                   CrossWindLimit({.category = after.runwayCategory, .friction = after.frictionCoefficient}),
                   atGust});
}

}  // namespace

std::vector<ReportWarning> ReportWarningsOf(const WarningInput& in) {
  std::vector<ReportWarning> out;
  ForEachFilledValue(in.filled, [&](const CatalogueField& entry, double value) {
    // Only fields with a fixed range are tested here. The cross wind is left out because its limit
    // depends on the runway's category and friction, which WindWarnings takes into account.
    if (entry.rangeRule != RangeRule::kFixed || entry.field == ConditionField::kCrossWind) return;
    if (value < entry.range.lowest || value > entry.range.highest)
      out.push_back({ReportWarningKind::kOutsideField, entry.field, value,
                     value < entry.range.lowest ? entry.range.lowest : entry.range.highest});
  });
  // The exact components are also absent for a calm and for a variable wind, so the limit checks
  // end here in those cases too.
  if (!in.filled.exactComponents) return out;  // no wind on a runway
  HeldConditions after = HeldAfter(in);
  WindWarnings(after, false, out);
  // The gust is checked in addition to the mean wind, and one report can give warnings for both.
  // It is put on the same rounded heading and direction, and the copy keeps its category and
  // friction, so only the speed differs.
  if (in.report.wind && in.report.wind->gust && in.filled.windDirection && in.runway) {
    const WindComponents gust =
        ResolveWind({.runwayHeading = ValueInField(ConditionField::kRunwayHeading, in.runway->heading),
                     .windDirection = *in.filled.windDirection, .windSpeed = *in.report.wind->gust});
    after.headWind = gust.headWind;
    after.crossWind = gust.crossWind;
    WindWarnings(after, true, out);
  }
  return out;
}

namespace {

// One decimal for every figure in the warnings, whatever the field itself shows: 12.34 is written
// as 12.3.
std::string Number(double value) { return Fixed(value, 0, 1); }


}  // namespace

std::string ReportWarningTextUtf8(const ReportWarning& w) {
  const std::string gust = w.atGust ? " при порывах" : "";
  switch (w.kind) {
    case ReportWarningKind::kTailWind:
      // The value and the limit are both negative here and are shown with the sign turned, so a
      // head wind of -6.2 reads as a tail wind of 6.2 m/s.
      return "попутный ветер " + Number(-w.value) + " м/с" + gust + " больше допустимого " + Number(-w.limit);
    case ReportWarningKind::kHeadWind:
      return "встречный ветер " + Number(w.value) + " м/с" + gust + " больше " + Number(w.limit);
    case ReportWarningKind::kCrossWind:
      return "боковой ветер " + Number(w.value) + " м/с" + gust + " больше допустимого " + Number(w.limit) +
             " для состояния ВПП";
    case ReportWarningKind::kOutsideField:
      // The screen label is trimmed of its blanks before the colon is added. The English text
      // names the field by its jsonName instead.
      return std::string(TrimBlanks(CatalogueOf(w.field).labelUtf8)) + ": " + Number(w.value) + " вне диапазона поля (предел " +
             Number(w.limit) + ")";
  }
  return {};
}

std::string ReportWarningTextEnglish(const ReportWarning& w) {
  const std::string gust = w.atGust ? " at the gust" : "";
  switch (w.kind) {
    case ReportWarningKind::kTailWind:
      return "tail wind " + Number(-w.value) + " m/s" + gust + " beyond " + Number(-w.limit);
    case ReportWarningKind::kHeadWind:
      return "head wind " + Number(w.value) + " m/s" + gust + " beyond " + Number(w.limit);
    case ReportWarningKind::kCrossWind:
      return "cross wind " + Number(w.value) + " m/s" + gust + " over the limit " + Number(w.limit) +
             " for the runway state";
    case ReportWarningKind::kOutsideField:
      return std::string(CatalogueOf(w.field).jsonName) + " " + Number(w.value) + " outside its range (bound " +
             Number(w.limit) + ")";
  }
  return {};
}
