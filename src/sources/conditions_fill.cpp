#include "sources/conditions_fill.h"

#include <cmath>
#include <cstdlib>

#include "chains/wind_components.h"
#include "nomogram/atmosphere.h"
#include "platform/text/fixed_format.h"
#include "weather/runway_wind.h"

namespace {

// The decimals of the input screens' fields. Every value is rounded to
// what its field shows and accepts on Enter, so that the held value is the
// one the crew sees offered.
constexpr int kWholeDecimals = 0;  // headings, lengths, heights, pressure, temperature, wind, depth
constexpr int kSlopeDecimals = 1;  // the takeoff screen's slope field
constexpr double kDeepestInField = 99;  // mm, the depth field's highest value

// The friction coefficient is rounded down to the field's tenths, not to
// the nearest: a coefficient shown higher than measured would allow more
// than the runway gives (a measured 0.45 is offered as 0.4).
double FrictionInField(double coefficient) {
  return std::floor(coefficient * 10 + 1e-9) / 10;
}

}  // namespace

double RoundToDecimals(double value, int decimals) {
  // The text the field would show, read back: the same rounding as the
  // field's own, to the same double that typing the text gives.
  return std::strtod(Fixed(value, 0, decimals).c_str(), nullptr) + 0.0;
}

FilledConditions ConditionsFromRunway(const Runway& runway) {
  FilledConditions filled;
  filled.runwayHeading = RoundToDecimals(runway.heading, kWholeDecimals);
  filled.runwayLength = RoundToDecimals(runway.length, kWholeDecimals);
  filled.stopwayLength = RoundToDecimals(runway.stopway, kWholeDecimals);
  filled.clearwayLength = RoundToDecimals(runway.clearway, kWholeDecimals);
  filled.runwaySlope = RoundToDecimals(runway.slope, kSlopeDecimals);
  filled.obstaclePresent = runway.obstacle ? 1 : 0;
  if (runway.obstacle) {
    filled.obstacleHeight = RoundToDecimals(runway.obstacle->height, kWholeDecimals);
    filled.obstacleDistance = RoundToDecimals(runway.obstacle->distance, kWholeDecimals);
  }
  return filled;
}

ReportContext ReportContextOf(const Runway* runway) {
  if (runway == nullptr) return {};
  return {runway->designator, runway->elevation};
}

namespace {

void FillWind(const ReportWind& wind, const Runway* runway, FilledConditions& filled) {
  const double speed = RoundToDecimals(wind.speed, kWholeDecimals);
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
  const double heading = RoundToDecimals(runway->heading, kWholeDecimals);
  const RunwayWind onRunway =
      RunwayWindFromReport(wind, {.headingMagnetic = heading, .variationEast = runway->variation});
  if (wind.calm) {
    filled.headWind = 0;
    filled.crossWind = 0;
    return;
  }
  if (!onRunway.directionMagnetic) return;  // variable: the decoder has noted it
  const double direction = RoundToDecimals(*onRunway.directionMagnetic, kWholeDecimals);
  filled.windDirection = direction;
  // As perfcalc derives them from the direction and speed its fields hold,
  // then to the whole metres per second perfcalc_wc's fields take.
  const WindComponents components = ResolveWind(heading, direction, speed);
  filled.headWind = RoundToDecimals(components.headWind, kWholeDecimals);
  filled.crossWind = RoundToDecimals(components.crossWind, kWholeDecimals);
}

void FillRunwayState(const ReportRunwayState& state, FilledConditions& filled) {
  // A value the group leaves unset the decoder has noted with its reason.
  if (state.runwayState) filled.runwayState = *state.runwayState;
  if (state.depth) {
    const double depth = RoundToDecimals(*state.depth, kWholeDecimals);
    if (depth > kDeepestInField) {
      filled.notes.push_back({state.group, FillNoteKind::kDepthBeyondField});
    } else {
      filled.precipitationDepth = depth;
    }
  }
  if (state.frictionCoefficient) filled.frictionCoefficient = FrictionInField(*state.frictionCoefficient);
}

}  // namespace

FilledConditions ConditionsFromReport(const DecodedReport& report, const Runway* runway) {
  FilledConditions filled;
  if (report.wind) FillWind(*report.wind, runway, filled);
  if (report.temperature) filled.airTemperature = RoundToDecimals(report.temperature->celsius, kWholeDecimals);
  if (report.pressure) filled.airfieldPressure = RoundToDecimals(report.pressure->mmHg, kWholeDecimals);
  if (report.runwayState) FillRunwayState(*report.runwayState, filled);
  return filled;
}

void ApplyFilledConditions(const FilledConditions& f, bool windAsComponents, HeldConditions& held) {
  auto put = [](const auto& from, auto& to) {
    if (from) to = static_cast<std::remove_reference_t<decltype(to)>>(*from);
  };
  put(f.runwayHeading, held.runwayHeading);
  put(f.runwayLength, held.runwayLength);
  put(f.stopwayLength, held.stopwayLength);
  put(f.clearwayLength, held.clearwayLength);
  put(f.runwaySlope, held.runwaySlope);
  put(f.obstaclePresent, held.obstaclePresent);
  put(f.obstacleHeight, held.obstacleHeight);
  put(f.obstacleDistance, held.obstacleDistance);
  put(f.airTemperature, held.airTemperature);
  if (f.airfieldPressure) {
    held.airfieldPressure = *f.airfieldPressure;
    held.pressureAltitude = PressureAltitude(held.airfieldPressure);
  }
  put(f.windDirection, held.windDirection);
  put(f.windSpeed, held.windSpeed);
  if (!windAsComponents && (f.windDirection || f.runwayHeading)) {
    // As perfcalc's screen derives them once the wind fields are accepted.
    const WindComponents wind = ResolveWind(held.runwayHeading, held.windDirection, held.windSpeed);
    held.headWind = wind.headWind;
    held.crossWind = wind.crossWind;
  } else {
    // A speed without a direction (variable, or no runway) says nothing of
    // the components: they stay the crew's. A calm's are 0.
    put(f.headWind, held.headWind);
    put(f.crossWind, held.crossWind);
  }
  put(f.runwayState, held.runwayState);
  put(f.precipitationDepth, held.precipitationDepth);
  put(f.frictionCoefficient, held.frictionCoefficient);
}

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
