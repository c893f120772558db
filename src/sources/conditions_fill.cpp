/*
 * Turns a chosen runway and a decoded weather report into optional values, each rounded to what
 * its input field holds, and then writes those present into the held conditions. A table binds
 * catalogued fields to members of FilledConditions, so reading, merging and applying walk one list
 * instead of naming members one by one. ConditionsFromRunway and ConditionsFromReport build the
 * two fills, CombinedFill merges them, and ApplyFilledConditions stores the result. An absent
 * value means "leave what is held", so nothing is reset merely because a source is silent.
 * Quantities that depend on others, the pressure altitude and the wind components, are settled
 * after the plain values are written.
 */
#include "sources/conditions_fill.h"

#include <cmath>
#include <cstdlib>
#include <iterator>

#include "chains/derived_conditions.h"
#include "chains/wind_components.h"
#include "platform/text/fixed_format.h"
#include "weather/runway_wind.h"

namespace {

using F = ConditionField;

// 10 to the power of a field's decimals, formed by multiplying.
double ScaleOf(int decimals) {
  // Starting from 1 and multiplying by 10 keeps the scale an exact whole number: 2 decimals give
  // 100, and 0 decimals give 1.
  double scale = 1;
  for (int d = 0; d < decimals; ++d) scale *= 10;
  return scale;
}

// A FilledConditions member for each catalogued field a source can fill.
struct FilledMember {
  // The two function pointers hide whether the member is an optional int or an optional double, so
  // that both kinds fit in one table.
  ConditionField field;
  std::optional<double> (*read)(const FilledConditions&);
  void (*take)(FilledConditions& to, const FilledConditions& from);
};

template <auto member>
std::optional<double> ReadFilled(const FilledConditions& filled) {
  // The value is widened to double because callers handle every field alike; a runway state of 3
  // is read as 3.0.
  const auto& value = filled.*member;
  if (!value) return std::nullopt;
  return static_cast<double>(*value);
}
template <auto member>
void TakeFilled(FilledConditions& to, const FilledConditions& from) {
  // An absent source value leaves the target as it was, so a merge can add or replace a value but
  // not erase one.
  if (from.*member) to.*member = from.*member;
}
template <auto member>
constexpr FilledMember Bound(ConditionField field) {
  return {field, ReadFilled<member>, TakeFilled<member>};
}

using FC = FilledConditions;
// A new member that a source fills needs a row here, otherwise merging and applying pass over it.
// The members notes and exactComponents have no row, as they are not values of a field.
constexpr FilledMember kFilledMembers[] = {
    Bound<&FC::runwayHeading>(F::kRunwayHeading),       Bound<&FC::runwayLength>(F::kRunwayLength),
    Bound<&FC::stopwayLength>(F::kStopwayLength),       Bound<&FC::clearwayLength>(F::kClearwayLength),
    Bound<&FC::airfieldPressure>(F::kAirfieldPressure), Bound<&FC::airTemperature>(F::kAirTemperature),
    Bound<&FC::windDirection>(F::kWindDirection),       Bound<&FC::windSpeed>(F::kWindSpeed),
    Bound<&FC::headWind>(F::kHeadWind),                 Bound<&FC::crossWind>(F::kCrossWind),
    Bound<&FC::runwayState>(F::kRunwayState),           Bound<&FC::precipitationDepth>(F::kPrecipitationDepth),
    Bound<&FC::frictionCoefficient>(F::kFrictionCoefficient), Bound<&FC::runwaySlope>(F::kRunwaySlope),
    Bound<&FC::obstaclePresent>(F::kObstaclePresent),   Bound<&FC::obstacleHeight>(F::kObstacleHeight),
    Bound<&FC::obstacleDistance>(F::kObstacleDistance),
};

// Checks the table against the catalogue in both directions at compile time. The inner loop finds
// a filled field without a row; the final count finds a surplus row, such as a field bound twice
// or one the catalogue marks as not filled.
constexpr bool EveryFilledFieldBound() {
  int filled = 0;
  for (const CatalogueField& entry : kFieldCatalogue) {
    if (entry.fill == FillRounding::kNotFilled) continue;
    ++filled;
    bool bound = false;
    for (const FilledMember& member : kFilledMembers) bound = bound || member.field == entry.field;
    if (!bound) return false;
  }
  return filled == static_cast<int>(std::size(kFilledMembers));
}
static_assert(EveryFilledFieldBound(), "a FilledConditions member for each field the catalogue has filled");

// Gives nullptr for a field that has no row, which FilledValueOf turns into an absent value.
const FilledMember* FilledMemberOf(ConditionField field) {
  for (const FilledMember& member : kFilledMembers)
    if (member.field == field) return &member;
  return nullptr;
}

// Marks the two fields that ApplyFilledConditions holds back from its general loop, because how
// they are set depends on the way the wind is entered.
bool IsWindComponent(ConditionField field) { return field == F::kHeadWind || field == F::kCrossWind; }

}  // namespace

// Adding 0.0 turns a negative zero into plain zero, so a small negative value that rounds away
// does not keep a minus sign.
double RoundToDecimals(double value, int decimals) {
  // The text the field would show, read back: the same rounding as the
  // field's own, to the same double that typing the text gives.
  return std::strtod(Fixed(value, 0, decimals).c_str(), nullptr) + 0.0;
}

// The rounding direction comes from the field's catalogue entry, and the value stays in the
// field's own unit. No range is checked here: a value beyond the field's range comes back rounded
// but still beyond it.
double ValueInField(ConditionField field, double value) {
  const CatalogueField& entry = CatalogueOf(field);
  const int decimals = entry.shown.decimals;
  switch (entry.fill) {
    case FillRounding::kHalfEven: return RoundToDecimals(value, decimals);
    // The tolerance keeps a value that is already the field's (0.3 read as
    // 0.29999...) where it is.
    case FillRounding::kDown: {
      const double scale = ScaleOf(decimals);
      // With 2 decimals, 0.58 * 100 comes out as 57.99999999999999; without the tolerance floor
      // would give 0.57 instead of 0.58.
      return std::floor(value * scale + 1e-9) / scale + 0.0;
    }
    case FillRounding::kUp: {
      const double scale = ScaleOf(decimals);
      // The tolerance is subtracted here for the same reason: 0.07 * 100 is 7.000000000000001,
      // which ceil alone would raise to 0.08.
      return std::ceil(value * scale - 1e-9) / scale + 0.0;
    }
    case FillRounding::kAwayFromZero: {
      const double scale = ScaleOf(decimals);
      // The magnitude is rounded up and the sign put back, so with no decimals 1.2 becomes 2 and
      // -1.2 becomes -2.
      return std::copysign(std::ceil(std::fabs(value) * scale - 1e-9) / scale, value) + 0.0;
    }
    case FillRounding::kExact:
    case FillRounding::kNotFilled: break;
  }
  return value;
}

std::optional<double> FilledValueOf(const FilledConditions& filled, ConditionField field) {
  const FilledMember* member = FilledMemberOf(field);
  return member ? member->read(filled) : std::nullopt;
}

void ForEachFilledValue(const FilledConditions& filled,
                        const std::function<void(const CatalogueField&, double)>& visit) {
  for (const CatalogueField& entry : kFieldCatalogue)
    if (const std::optional<double> value = FilledValueOf(filled, entry.field)) visit(entry, *value);
}

FilledConditions CombinedFill(const FillSources& sources) {
  // Starting from the report's fill carries over its notes and exactComponents, which the table
  // does not cover. Where both sources had a value, the runway's would win.
  FilledConditions combined = sources.fromReport;
  for (const FilledMember& member : kFilledMembers) member.take(combined, sources.fromRunway);
  return combined;
}

FilledConditions ConditionsFromRunway(const Runway& runway) {
  FilledConditions filled;
  filled.runwayHeading = ValueInField(F::kRunwayHeading, runway.heading);
  filled.runwayLength = ValueInField(F::kRunwayLength, runway.length);
  filled.stopwayLength = ValueInField(F::kStopwayLength, runway.stopway);
  filled.clearwayLength = ValueInField(F::kClearwayLength, runway.clearway);
  filled.runwaySlope = ValueInField(F::kRunwaySlope, runway.slope);
  // A runway without an obstacle fills 0 rather than nothing, so applying it overwrites a 1 held
  // for an earlier runway. The height and distance are then left absent, and the held ones stay.
  filled.obstaclePresent = runway.obstacle ? 1 : 0;
  if (runway.obstacle) {
    filled.obstacleHeight = ValueInField(F::kObstacleHeight, runway.obstacle->height);
    filled.obstacleDistance = ValueInField(F::kObstacleDistance, runway.obstacle->distance);
  }
  return filled;
}

ReportContext ReportContextOf(const Runway* runway) {
  if (runway == nullptr) return {};
  return {.runwayDesignator = runway->designator,
          .otherEndDesignator = ReciprocalDesignator(runway->designator),
          .elevation = runway->elevation};
}

namespace {

// Fills as much of the wind as the report and runway allow: the speed in every case, the
// components for a calm or a known direction, and the direction only when it could be turned to
// magnetic.
void FillWind(const ReportWind& wind, const Runway* runway, FilledConditions& filled) {
  const double speed = ValueInField(F::kWindSpeed, wind.speed);
  filled.windSpeed = speed;
  if (runway == nullptr) {
    // The direction is true and the variation unknown; a calm has no
    // components to speak of, any other wind needs the runway's heading.
    if (wind.calm) {
      filled.headWind = 0;
      filled.crossWind = 0;
    } else {
      filled.notes.push_back({wind.group, FillNoteKind::kComponentsToCrew});
    }
    return;
  }
  // Heading, direction and speed are rounded before the components are resolved, so the result
  // matches what the screen derives from the figures it shows.
  const double heading = ValueInField(F::kRunwayHeading, runway->heading);
  const RunwayWind onRunway =
      RunwayWindFromReport(wind, {.headingMagnetic = heading, .variationEast = runway->variation});
  if (wind.calm) {
    filled.headWind = 0;
    filled.crossWind = 0;
    return;
  }
  if (!onRunway.directionMagnetic) return;  // variable: the decoder has noted it
  const double direction = ValueInField(F::kWindDirection, *onRunway.directionMagnetic);
  filled.windDirection = direction;
  // As perfcalc derives them from the direction and speed its fields hold,
  // then to the whole metres per second perfcalc_wc's fields take.
  const WindComponents components =
      ResolveWind({.runwayHeading = heading, .windDirection = direction, .windSpeed = speed});
  // Kept unrounded for the limit checks in report_check.cpp: a head wind of 8.66 m/s must be
  // compared as 8.66, not as the whole number the field takes.
  filled.exactComponents = components;
  filled.headWind = ValueInField(F::kHeadWind, components.headWind);
  filled.crossWind = ValueInField(F::kCrossWind, components.crossWind);
}

void FillRunwayState(const ReportRunwayState& state, FilledConditions& filled) {
  // A value the group leaves unset the decoder has noted with its reason.
  if (state.runwayState) filled.runwayState = *state.runwayState;
  if (state.depth) {
    // The depth is rounded before the comparison, since the rounded figure is what the field would
    // hold. One too deep is noted and left absent, not cut down to the limit.
    const double depth = ValueInField(F::kPrecipitationDepth, *state.depth);
    if (depth > FixedRangeOf(F::kPrecipitationDepth).highest) {
      filled.notes.push_back({state.group, FillNoteKind::kDepthBeyondField});
    } else {
      filled.precipitationDepth = depth;
    }
  }
  if (state.frictionCoefficient)
    filled.frictionCoefficient = ValueInField(F::kFrictionCoefficient, *state.frictionCoefficient);
}

}  // namespace

// Each group is handled on its own, so a report lacking one still fills the rest. Refusal is not
// considered here; ReportRefusalOf answers that separately, and the caller has to ask it.
FilledConditions ConditionsFromReport(const DecodedReport& report, const Runway* runway) {
  FilledConditions filled;
  if (report.wind) FillWind(*report.wind, runway, filled);
  if (report.temperature) filled.airTemperature = ValueInField(F::kAirTemperature, report.temperature->celsius);
  if (report.pressure) filled.airfieldPressure = ValueInField(F::kAirfieldPressure, report.pressure->mmHg);
  if (report.runwayState) FillRunwayState(*report.runwayState, filled);
  return filled;
}

void ApplyFilledConditions(const FilledConditions& f, bool windAsComponents, HeldConditions& held) {
  // The wind direction and speed are written in both entry modes; only the components are held
  // back for the branches below.
  ForEachFilledValue(f, [&](const CatalogueField& entry, double value) {
    if (!IsWindComponent(entry.field)) entry.held.write(held, value);
  });
  // This must follow the loop, because the altitude is derived from the held conditions and needs
  // the new pressure already in them.
  if (f.airfieldPressure)
    held.pressureAltitude = DeriveConditions(held, TakeoffOrLanding::kTakeoff, held.precipitationDepth).pressureAltitude;
  // A new runway heading is enough to derive the components again, as the held wind then meets a
  // different runway. The held values are used, so whichever of the three inputs was not filled
  // keeps its earlier value.
  if (!windAsComponents && (f.windDirection || f.runwayHeading)) {
    // As perfcalc's screen derives them once the wind fields are accepted.
    const WindComponents wind = ResolveWind({.runwayHeading = held.runwayHeading,
                                             .windDirection = held.windDirection, .windSpeed = held.windSpeed});
    held.headWind = wind.headWind;
    held.crossWind = wind.crossWind;
  } else {
    // A speed without a direction (variable, or no runway) says nothing of
    // the components: they stay the crew's. A calm's are 0.
    if (f.headWind) held.headWind = *f.headWind;
    if (f.crossWind) held.crossWind = *f.crossWind;
  }
}

// The 99 mm here and in the English text is written out, while FillRunwayState takes the limit
// from the field's range; a change of that range has to be made in both texts too.
const char* FillNoteReasonUtf8(FillNoteKind kind) {
  switch (kind) {
    case FillNoteKind::kComponentsToCrew: return "ВПП не выбрана: ветер по ВПП вводит экипаж";
    case FillNoteKind::kDepthBeyondField: return "толщина слоя больше 99 мм";
  }
  return "";
}

const char* FillNoteReasonEnglish(FillNoteKind kind) {
  switch (kind) {
    case FillNoteKind::kComponentsToCrew: return "no runway chosen: the wind on the runway is not known";
    case FillNoteKind::kDepthBeyondField: return "the depth is beyond 99 mm";
  }
  return "";
}
