#pragma once
// The names of the conditions the input screens ask and perfcalc_batch
// takes, and the range type of a field. The facts of each field (its label,
// JSON name, unit, initial value, range, decimals and width) are written
// once, in the field catalogue (chains/field_catalogue.h); the held
// conditions take their initial values from it.
#include <cstdint>

enum class ConditionField : std::uint8_t {
  kRunwayHeading,
  kRunwayLength,
  kStopwayLength,
  kClearwayLength,
  kAirfieldPressure,
  kAirTemperature,
  kWindDirection,
  kWindSpeed,
  kHeadWind,
  kCrossWind,
  kRunwayState,
  kPrecipitationDepth,
  kFrictionCoefficient,
  kAirConditioningOn,
  kRunwaySlope,
  kFlapAngle,
  kObstaclePresent,
  kObstacleHeight,
  kObstacleDistance,
  kNoiseTakeoffMass,
  kReceiverDistance,
  kReceiverOffset,
  kSetNoiseLevel,
};
inline constexpr int kConditionFieldCount = 23;

struct FieldRange {
  double lowest;
  double highest;  // both inclusive
};

inline bool InRange(const FieldRange& range, double value) {
  return value >= range.lowest && value <= range.highest;
}

// The field's initial value, from the catalogue (defined there).
constexpr double InitialValueOf(ConditionField field);

// The initial value as the held member's type takes it.
template <typename T>
constexpr T InitialOf(ConditionField field) {
  return static_cast<T>(InitialValueOf(field));
}
