#pragma once
// The envelope of each calculation: the conditions it is meant for, as its
// input screen accepts them. Every field's range (some depend on other
// fields: the air temperature on the altitude, the clearway on the runway
// and the stopway, the noise temperature band on the standard temperature),
// and the checks of combinations the screens make (the airfield too high,
// the tail and cross wind, the runway states that forbid, the flap settings,
// the obstacle too close). The screens ask their fields with these ranges,
// the batch program refuses a request outside them, and the table gives a
// cell outside them the nines.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "nomogram/atmosphere.h"
#include "nomogram/calc_types.h"
#include "chains/field_catalogue.h"
#include "chains/held_conditions.h"
#include "chains/task_kind.h"

// The range as the hints and the messages show it: each bound with as many
// decimals as it needs, up to two ("-45..43.96", "1300..4000").
std::string RangeText(const FieldRange& range);

// One bound as RangeText writes it.
std::string BoundText(double bound);

// Fields whose range is fixed, as the catalogue gives them.
inline constexpr FieldRange kDirectionRange = FixedRangeOf(ConditionField::kRunwayHeading);  // also the wind's
inline constexpr FieldRange kRunwayLengthRange = FixedRangeOf(ConditionField::kRunwayLength);
inline constexpr FieldRange kStopwayLengthRange = FixedRangeOf(ConditionField::kStopwayLength);
inline constexpr FieldRange kAirfieldPressureRange = FixedRangeOf(ConditionField::kAirfieldPressure);
inline constexpr FieldRange kWindSpeedRange = FixedRangeOf(ConditionField::kWindSpeed);
inline constexpr FieldRange kCrossWindRange = FixedRangeOf(ConditionField::kCrossWind);  // m/s, as components
inline constexpr FieldRange kPrecipitationDepthRange = FixedRangeOf(ConditionField::kPrecipitationDepth);
inline constexpr FieldRange kFrictionRange = FixedRangeOf(ConditionField::kFrictionCoefficient);
inline constexpr FieldRange kRunwaySlopeRange = FixedRangeOf(ConditionField::kRunwaySlope);
inline constexpr FieldRange kFlagRange = FixedRangeOf(ConditionField::kObstaclePresent);  // every yes/no field
inline constexpr FieldRange kFlapAngleRange = FixedRangeOf(ConditionField::kFlapAngle);  // then the settings listed
inline constexpr FieldRange kObstacleHeightRange = FixedRangeOf(ConditionField::kObstacleHeight);
inline constexpr FieldRange kObstacleDistanceRange = FixedRangeOf(ConditionField::kObstacleDistance);
inline constexpr FieldRange kNoiseTakeoffMassRange = FixedRangeOf(ConditionField::kNoiseTakeoffMass);
inline constexpr FieldRange kReceiverOffsetRange = FixedRangeOf(ConditionField::kReceiverOffset);
inline constexpr FieldRange kSetNoiseLevelRange = FixedRangeOf(ConditionField::kSetNoiseLevel);
// The head wind's range depends on the task (RangeRule::kHeadWind).
inline constexpr FieldRange kTakeoffHeadWindRange{kLowestHeadWind, 20};  // m/s; also the noise screens
inline constexpr FieldRange kLandingHeadWindRange{kLowestHeadWind, kHighestHeadWind};  // m/s
inline constexpr double kOfferedNoiseLevel = 90;                // dBA, offered on every visit
inline constexpr double kLowestActualTakeoffMass = 35;          // t
inline constexpr double kLowestActualLandingMass = 120;         // t
// The obstacle must stand at least this far from the start point: slope x
// height + base, m.
inline constexpr double kObstacleClearanceSlope = 15.5;
inline constexpr double kObstacleClearanceBase = 1200;
inline constexpr double kNoiseTemperatureMargin = 0.5;  // degrees C the field takes beyond the charts' band

// Fields whose range depends on others.
// The calculation raises the clearway to the stopway and caps it at half the
// runway; a stopway longer than that half still leaves a value to accept.
struct RunwayAndStopway {
  double runwayLength;   // m
  double stopwayLength;  // m
};
FieldRange ClearwayRange(const RunwayAndStopway& lengths);
// From the lowest air temperature to the highest the altitude allows for the
// base (kTakeoffTemperatureBase or kLandingTemperatureBase).
FieldRange AirTemperatureRange(double pressureAltitude, double temperatureBase);
// The temperatures the noise charts cover about the standard temperature of
// the airfield (written beside the field), and what the field accepts: the
// band with its margin.
FieldRange NoiseTemperatureBand(bool setLevel, double pressureAltitude);
FieldRange NoiseTemperatureRange(bool setLevel, double pressureAltitude);
FieldRange ReceiverDistanceRange(bool setLevel);
// The actual mass: from the lowest up to the mass offered.
FieldRange ActualTakeoffMassRange(double offeredMass);
FieldRange ActualLandingMassRange(double offeredMass);

// Checks of combinations.
bool AirfieldTooHigh(double pressureAltitude);
// States 4 and 5 forbid a takeoff before any depth is asked.
bool TakeoffStateForbidden(RunwayState runwayState);
bool CrossWindBeyond(const HeldConditions& conditions);  // against CrossWindLimit of the category and friction
// An obstacle this close to the start point is beyond the nomograms: code 12.
bool ObstacleTooClose(double obstacleHeight, double obstacleDistance);

// What the batch program and the table check the envelope of: a takeoff or
// a landing, with the same numbers as TakeoffOrLanding, or a noise task.
enum class EnvelopeTask : std::uint8_t { kTakeoff, kLanding, kNoise, kNoiseLimit };
constexpr EnvelopeTask EnvelopeTaskOf(TakeoffOrLanding task) { return static_cast<EnvelopeTask>(task); }
static_assert(EnvelopeTaskOf(TakeoffOrLanding::kLanding) == EnvelopeTask::kLanding);
// The noise tasks are takeoffs.
constexpr TakeoffOrLanding TakeoffOrLandingOf(EnvelopeTask task) {
  return task == EnvelopeTask::kLanding ? TakeoffOrLanding::kLanding : TakeoffOrLanding::kTakeoff;
}

// The range of a field for a task with the conditions held: the
// catalogue's fixed range, or its rule's range from the other fields.
FieldRange RangeOf(ConditionField field, EnvelopeTask task, const HeldConditions& conditions);

// The conditions of one request as given.
struct EnvelopeInput {
  EnvelopeTask task = EnvelopeTask::kTakeoff;
  const HeldConditions& conditions;
  double precipitationDepth = 0;  // as given, before its whole millimetres are kept
  bool windByHeading = false;     // given as heading, direction and speed
  // Whether the request gave the field (a field left out takes the screens'
  // initial value, which is not refused: the clearway of 0 below the stopway).
  bool (*given)(const void* context, std::string_view field) = nullptr;
  const void* context = nullptr;
  // Fields the table varies, not checked here (each cell is: TableCellEnvelopeCode).
  std::vector<std::string_view> varied = {};
};

struct EnvelopeViolation {
  std::string field;     // as the batch request names it
  double value = 0;
  std::string accepted;  // the range ("1300..4000") or the rule the value breaks
  CalcError calcError = kCalcOk;  // the code a table cell shows for it
  bool outsideRange = true;       // false: a check of combinations
  // A category refused that was derived from the runway state (the field
  // named is "runwayState", value the category): the state and the depth,
  // as given, that it came from, so that the refusal names each.
  std::optional<RunwayState> categoryOfState{};
  double categoryDepth = 0;
};

// The first check of the task that the request breaks, in the order the
// screen asks; the obstacle too close is left to the chain (code 12).
std::optional<EnvelopeViolation> FirstEnvelopeViolation(const EnvelopeInput& input);

// The takeoff's own code for the obstacle too close: 12, else 0.
CalcError ObstacleEnvelopeCode(const HeldConditions& conditions);

// For a table cell: the code of the first check its varied conditions
// (temperature, friction, head wind, pressure) break for a takeoff or a
// landing, 0 when none.
CalcError TableCellEnvelopeCode(const HeldConditions& conditions, TakeoffOrLanding task);

// The envelope as the documentation lists it: one line per field or check,
// "  field  tasks  accepted" (UTF-8).
std::vector<std::string> EnvelopeDescriptionLines();
