#include "chains/envelope.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "chains/runway_rules.h"
#include "platform/text/fixed_format.h"
#include "noise/noise.h"
#include "takeoff/runway_surface.h"
#include "takeoff/takeoff.h"
#include "landing/landing.h"

namespace {

// A bound that depends on other fields is kept to two decimals, rounded
// inwards, so that the range a hint shows is exactly the range checked (and
// never wider than the calculation's own).
double LowerBound(double bound) { return std::ceil(bound * 100 - 1e-9) / 100; }
// An upper bound of 43.967 becomes 43.96, so a user who types the shown limit is accepted. The
// 1e-9 makes up for binary rounding: a bound that is exactly two decimals may come out of the
// multiplication a hair below the whole number, and floor alone would then take off a full
// hundredth.
double UpperBound(double bound) { return std::floor(bound * 100 + 1e-9) / 100; }

// Each task is the bit numbered by its enumerator, so one entry can serve several tasks. A task
// added to EnvelopeTask also needs a constant here, a place in kAllTasks and a name in TasksText.
constexpr unsigned kTakeoff = 1u << static_cast<int>(EnvelopeTask::kTakeoff);
constexpr unsigned kLanding = 1u << static_cast<int>(EnvelopeTask::kLanding);
constexpr unsigned kNoise = 1u << static_cast<int>(EnvelopeTask::kNoise);
constexpr unsigned kNoiseLimit = 1u << static_cast<int>(EnvelopeTask::kNoiseLimit);
constexpr unsigned kAllTasks = kTakeoff | kLanding | kNoise | kNoiseLimit;

unsigned BitOf(EnvelopeTask task) { return 1u << static_cast<int>(task); }

// One entry of the envelope. A range entry (range set) refuses a value the
// request gave outside the range: the screens never hold one, whether they
// ask the field on a visit or not (a field left out holds the initial value).
// A rule entry (breaks set) is a check of combinations, made always.
struct EnvelopeCheck;
using Describer = std::string (*)(const EnvelopeCheck&);
std::string DescribeRange(const EnvelopeCheck& check);

// Exactly one of range and breaks is set, and the walks choose the kind of test by whether range
// is null. Several entries may share a field name when tasks differ in their limits or when a
// field has both a range and a rule.
struct EnvelopeCheck {
  const char* field;
  unsigned tasks;
  const char* noteUtf8;  // the unit and when the field counts, or the whole rule
  CalcError code;        // what a table cell shows for it
  bool (*applies)(const EnvelopeInput&);
  // The number tested against the range, and for both kinds of entry the number a violation
  // reports.
  double (*value)(const EnvelopeInput&);
  FieldRange (*range)(const EnvelopeInput&);  // range entries
  bool (*breaks)(const EnvelopeInput&);       // rule entries
  // The default calls check.range, so an entry without a range must name a describer of its own or
  // the listing would call a null pointer.
  Describer describe = DescribeRange;         // what is accepted, as listed and as refusals say
};

bool Always(const EnvelopeInput&) { return true; }
// Heading, direction and speed are tested only when the wind was given that way; the head and
// cross wind components are tested in either case.
bool ByHeading(const EnvelopeInput& in) { return in.windByHeading; }

double TemperatureBaseOf(EnvelopeTask task) {
  return task == EnvelopeTask::kLanding ? kLandingTemperatureBase : kTakeoffTemperatureBase;
}

bool IsNoiseTask(EnvelopeTask task) { return task == EnvelopeTask::kNoise || task == EnvelopeTask::kNoiseLimit; }

// A catalogued field's value as held, and its range for the task.
template <ConditionField field>
double Held(const EnvelopeInput& in) {
  return CatalogueOf(field).held.read(in.conditions);
}
template <ConditionField field>
FieldRange RangeFor(const EnvelopeInput& in) {
  return RangeOf(field, in.task, in.conditions);
}

// EnvelopeInput keeps a reference to its conditions, so DescribeRange needs an object that
// outlives the call.
const HeldConditions kInitialConditions{};

// The first task a check is made for: the one its listed range is of.
EnvelopeTask FirstTaskOf(const EnvelopeCheck& check) {
  return static_cast<EnvelopeTask>(std::countr_zero(check.tasks));
}

double CategoryOf(const EnvelopeInput& in) { return in.conditions.runwayCategory; }

std::string DescribeRange(const EnvelopeCheck& check) {
  const EnvelopeInput initial{FirstTaskOf(check), kInitialConditions};
  const std::string note = check.noteUtf8;
  return RangeText(check.range(initial)) + (note.empty() ? "" : " " + note);
}
std::string DescribeNote(const EnvelopeCheck& check) { return check.noteUtf8; }
std::string DescribeAltitude(const EnvelopeCheck&) {
  return "a pressure altitude of at most " + BoundText(kHighestAirfieldAltitude) + " m";
}
std::string DescribeTemperature(double base) {
  return BoundText(kLowestAirTemperature) + "..MaxAirTemperature(altitude, " + BoundText(base) + ") C, 0.01 down";
}
std::string DescribeTakeoffTemperature(const EnvelopeCheck&) { return DescribeTemperature(kTakeoffTemperatureBase); }
std::string DescribeLandingTemperature(const EnvelopeCheck&) { return DescribeTemperature(kLandingTemperatureBase); }
std::string DescribeNoiseTemperature(bool setLevel) {
  const FieldRange band = NoiseTemperatureBand(setLevel, 0);
  const double standard = StandardTemperature(0);
  return "ISA " + BoundText(band.lowest - standard - kNoiseTemperatureMargin) + "..+" +
         BoundText(band.highest - standard + kNoiseTemperatureMargin) + " C, 0.01 inwards";
}
std::string DescribeNoiseBand(const EnvelopeCheck&) { return DescribeNoiseTemperature(false); }
std::string DescribeNoiseLimitBand(const EnvelopeCheck&) { return DescribeNoiseTemperature(true); }
// A wind component is checked as a rule: perfcalc derives it from the
// heading form as well.
std::string DescribeComponent(const EnvelopeCheck& check, EnvelopeTask task) {
  const CatalogueField& entry = *CatalogueFieldNamed(check.field);
  return RangeText(RangeOf(entry.field, task, kInitialConditions)) + " " + std::string(entry.unit) +
         " (also derived)";
}
std::string DescribeComponentOnTakeoff(const EnvelopeCheck& check) { return DescribeComponent(check, EnvelopeTask::kTakeoff); }
std::string DescribeComponentOnLanding(const EnvelopeCheck& check) { return DescribeComponent(check, EnvelopeTask::kLanding); }
template <ConditionField field>
bool ComponentBeyond(const EnvelopeInput& in) {
  return !InRange(RangeFor<field>(in), Held<field>(in));
}

// The states, categories or flap angles 0..last for which test is true, as
// "4, 5" for the documentation.
std::string ListOf(int last, bool (*test)(int)) {
  std::string text;
  for (int n = 0; n <= last; ++n) {
    if (!test(n)) continue;
    if (!text.empty()) text += ", ";
    text += std::to_string(n);
  }
  return text;
}
std::string DescribeTakeoffState(const EnvelopeCheck&) {
  return "not " + ListOf(kRunwayStateCount, [](int n) { return TakeoffStateForbidden(static_cast<RunwayState>(n)); });
}
std::string DescribeTakeoffCategory(const EnvelopeCheck&) {
  return "its category not " +
         ListOf(kLastRunwayCategory, [](int n) { return TakeoffProhibitedOn(static_cast<RunwayCategory>(n)); });
}
std::string DescribeLandingCategory(const EnvelopeCheck&) {
  return "its category not " +
         ListOf(kLastRunwayCategory, [](int n) { return LandingProhibitedOn(static_cast<RunwayCategory>(n)); });
}
std::string DescribeFlaps(const EnvelopeCheck&) {
  return ListOf(255, [](int n) { return IsTakeoffFlapSetting(static_cast<std::uint8_t>(n)); }) + " deg";
}

// A range entry of a catalogued field: its JSON name, its held value and its
// range for the task.
template <ConditionField field>
constexpr EnvelopeCheck FieldCheck(unsigned tasks, const char* noteUtf8, CalcError code,
                                   bool (*applies)(const EnvelopeInput&) = Always) {
  return {CatalogueOf(field).jsonName.data(), tasks, noteUtf8, code, applies, Held<field>, RangeFor<field>, nullptr};
}
// A rule entry about a catalogued field.
template <ConditionField field>
constexpr EnvelopeCheck RuleCheck(unsigned tasks, CalcError code, bool (*breaks)(const EnvelopeInput&),
                                  Describer describe, const char* noteUtf8 = "") {
  return {CatalogueOf(field).jsonName.data(), tasks, noteUtf8, code, Always, Held<field>, nullptr, breaks, describe};
}
constexpr const char* UnitOf(ConditionField field) { return CatalogueOf(field).unit.data(); }

using F = ConditionField;
constexpr unsigned kTakeoffOrLanding = kTakeoff | kLanding;
constexpr unsigned kTakeoffAndNoise = kTakeoff | kNoise | kNoiseLimit;
constexpr unsigned kNoiseTasks = kNoise | kNoiseLimit;

const EnvelopeCheck kChecks[] = {
    FieldCheck<F::kRunwayHeading>(kTakeoffOrLanding, "deg (heading form)", kCalcOk, ByHeading),
    FieldCheck<F::kRunwayLength>(kTakeoffOrLanding, UnitOf(F::kRunwayLength), kCalcShortRunway),
    FieldCheck<F::kStopwayLength>(kTakeoff, UnitOf(F::kStopwayLength), kCalcShortRunway),
    {"clearwayLength", kTakeoff, "min(stopway, runway/2)..runway/2 m", kCalcShortRunway, Always,
     Held<F::kClearwayLength>, RangeFor<F::kClearwayLength>, nullptr, DescribeNote},
    FieldCheck<F::kAirfieldPressure>(kAllTasks, UnitOf(F::kAirfieldPressure), kCalcAltitudeOutOfRange),
    {"airfieldPressure", kAllTasks, "", kCalcAltitudeOutOfRange, Always,
     [](const EnvelopeInput& in) { return in.conditions.pressureAltitude; }, nullptr,
     [](const EnvelopeInput& in) { return AirfieldTooHigh(in.conditions.pressureAltitude); }, DescribeAltitude},
    {"airTemperature", kTakeoff, "", kCalcTemperatureTooHigh, Always, Held<F::kAirTemperature>,
     RangeFor<F::kAirTemperature>, nullptr, DescribeTakeoffTemperature},
    {"airTemperature", kLanding, "", kCalcTemperatureTooHigh, Always, Held<F::kAirTemperature>,
     RangeFor<F::kAirTemperature>, nullptr, DescribeLandingTemperature},
    {"airTemperature", kNoise, "", kCalcOutsideNomogram, Always, Held<F::kAirTemperature>,
     RangeFor<F::kAirTemperature>, nullptr, DescribeNoiseBand},
    {"airTemperature", kNoiseLimit, "", kCalcOutsideNomogram, Always, Held<F::kAirTemperature>,
     RangeFor<F::kAirTemperature>, nullptr, DescribeNoiseLimitBand},
    FieldCheck<F::kWindDirection>(kTakeoffOrLanding, "deg (heading form)", kCalcOk, ByHeading),
    FieldCheck<F::kWindSpeed>(kTakeoffOrLanding, "m/s (heading form)", kCalcWindOutOfRange, ByHeading),
    RuleCheck<F::kHeadWind>(kTakeoffAndNoise, kCalcWindOutOfRange, ComponentBeyond<F::kHeadWind>,
                            DescribeComponentOnTakeoff),
    RuleCheck<F::kHeadWind>(kLanding, kCalcWindOutOfRange, ComponentBeyond<F::kHeadWind>, DescribeComponentOnLanding),
    RuleCheck<F::kCrossWind>(kTakeoffOrLanding, kCalcCrossWind, ComponentBeyond<F::kCrossWind>,
                             DescribeComponentOnTakeoff),
    RuleCheck<F::kRunwayState>(
        kTakeoff, kCalcBadRunwayState,
        [](const EnvelopeInput& in) { return TakeoffStateForbidden(in.conditions.runwayState); },
        DescribeTakeoffState),
    {"precipitationDepth", kTakeoffOrLanding, UnitOf(F::kPrecipitationDepth), kCalcBadRunwayState, Always,
     [](const EnvelopeInput& in) { return in.precipitationDepth; }, RangeFor<F::kPrecipitationDepth>, nullptr},
    {"runwayState", kTakeoff, "", kCalcBadRunwayState, Always, CategoryOf, nullptr,
     [](const EnvelopeInput& in) { return TakeoffProhibitedOn(in.conditions.runwayCategory); },
     DescribeTakeoffCategory},
    {"runwayState", kLanding, "", kCalcBadRunwayState, Always, CategoryOf, nullptr,
     [](const EnvelopeInput& in) { return LandingProhibitedOn(in.conditions.runwayCategory); },
     DescribeLandingCategory},
    FieldCheck<F::kFrictionCoefficient>(kTakeoffOrLanding, UnitOf(F::kFrictionCoefficient), kCalcLowFriction),
    RuleCheck<F::kCrossWind>(
        kTakeoffOrLanding, kCalcCrossWind, [](const EnvelopeInput& in) { return CrossWindBeyond(in.conditions); },
        DescribeNote, "|crossWind| <= CrossWindLimit(category, friction)"),
    FieldCheck<F::kRunwaySlope>(kTakeoffOrLanding, UnitOf(F::kRunwaySlope), kCalcBadSlope),
    RuleCheck<F::kFlapAngle>(
        kTakeoffAndNoise, kCalcBadFlapAngle,
        [](const EnvelopeInput& in) { return !IsTakeoffFlapSetting(in.conditions.flapAngle); }, DescribeFlaps),
    FieldCheck<F::kObstacleHeight>(kTakeoff, UnitOf(F::kObstacleHeight), kCalcObstacle),
    FieldCheck<F::kObstacleDistance>(kTakeoff, UnitOf(F::kObstacleDistance), kCalcObstacle),
    FieldCheck<F::kNoiseTakeoffMass>(kNoiseTasks, UnitOf(F::kNoiseTakeoffMass), kCalcOutsideNomogram),
    FieldCheck<F::kReceiverDistance>(kNoise, UnitOf(F::kReceiverDistance), kCalcOutsideNomogram),
    FieldCheck<F::kReceiverDistance>(kNoiseLimit, UnitOf(F::kReceiverDistance), kCalcOutsideNomogram),
    FieldCheck<F::kReceiverOffset>(kNoiseTasks, UnitOf(F::kReceiverOffset), kCalcOutsideNomogram),
    FieldCheck<F::kSetNoiseLevel>(kNoiseLimit, UnitOf(F::kSetNoiseLevel), kCalcOutsideNomogram),
};

// Checks made where their value exists, after the rest: listed with the others.
std::vector<std::array<std::string, 3>> LaterChecks() {
  // These lines are text for the listing only, and the walks over kChecks never test them. The
  // mass limits need a computed maximum, which does not exist while the conditions are being
  // checked. The bounds come from the shared constants, but the wording has to be kept in step by
  // hand.
  return {
      {"obstacleDistance", "takeoff",
       ">= " + BoundText(kObstacleClearanceSlope) + " obstacleHeight + " + BoundText(kObstacleClearanceBase) +
           " m, else calcError " + std::to_string(kCalcObstacle)},
      {"actualTakeoffMass", "takeoff", BoundText(kLowestActualTakeoffMass) + "..startLimitedMass to 0.1 t"},
      {"actualLandingMass", "landing", BoundText(kLowestActualLandingMass) + "..maxLandingMass to 0.1 t"},
  };
}

std::string TasksText(unsigned tasks) {
  if (tasks == kAllTasks) return "all";
  std::string text;
  // The names stand in the order of the enumerators, since bit t selects names[t].
  const char* names[] = {"takeoff", "landing", "noise", "noiseLimit"};
  for (int t = 0; t < 4; ++t) {
    if (!(tasks & (1u << t))) continue;
    if (!text.empty()) text += ',';
    text += names[t];
  }
  return text;
}

// The listing's three columns, in the order they stand on the line.
std::string DescriptionLine(std::string_view field, std::string_view tasks,  // NOLINT(bugprone-easily-swappable-parameters)
                            std::string_view accepted) {
  std::string line = "  " + std::string(field);
  line.resize(std::max<std::size_t>(line.size() + 1, 22), ' ');
  line += tasks;
  line.resize(std::max<std::size_t>(line.size() + 1, 47), ' ');
  line += accepted;
  return line;
}

// The request field a check of the runway category names: the category when
// given, else the state it was derived from.
std::string FieldNamed(const EnvelopeCheck& check, const EnvelopeInput& in) {
  const std::string_view field = check.field;
  const bool given = in.given != nullptr;
  if (field == "runwayState" && check.value == CategoryOf && given &&
      in.given(in.context, "runwayCategory"))
    return "runwayCategory";
  if (field == "airfieldPressure" && check.range == nullptr && given && in.given(in.context, "pressureAltitude"))
    return "pressureAltitude";
  return check.field;
}

}  // namespace

std::string BoundText(double bound) { return NeededDecimalsText(bound); }

std::string RangeText(const FieldRange& range) { return BoundText(range.lowest) + ".." + BoundText(range.highest); }

FieldRange RangeOf(ConditionField field, EnvelopeTask task, const HeldConditions& c) {
  switch (CatalogueOf(field).rangeRule) {
    case RangeRule::kFixed: return FixedRangeOf(field);
    case RangeRule::kClearway:
      return ClearwayRange({.runwayLength = c.runwayLength, .stopwayLength = c.stopwayLength});
    case RangeRule::kAirTemperature:
      if (IsNoiseTask(task)) return NoiseTemperatureRange(task == EnvelopeTask::kNoiseLimit, c.pressureAltitude);
      return AirTemperatureRange(c.pressureAltitude, TemperatureBaseOf(task));
    case RangeRule::kHeadWind: return task == EnvelopeTask::kLanding ? kLandingHeadWindRange : kTakeoffHeadWindRange;
    case RangeRule::kReceiverDistance: return ReceiverDistanceRange(task == EnvelopeTask::kNoiseLimit);
  }
  return FixedRangeOf(field);
}

FieldRange ClearwayRange(const RunwayAndStopway& lengths) {
  const double longest = lengths.runwayLength / 2;
  return {std::min(lengths.stopwayLength, longest), longest};
}

// Only the upper bound is computed and needs rounding; the lower one is a constant.
FieldRange AirTemperatureRange(double pressureAltitude, double temperatureBase) {
  return {kLowestAirTemperature, UpperBound(MaxAirTemperature(pressureAltitude, temperatureBase))};
}

// Unrounded and without the margin; NoiseTemperatureRange adds both for the test.
FieldRange NoiseTemperatureBand(bool setLevel, double pressureAltitude) {
  const double standard = StandardTemperature(pressureAltitude);
  const NoiseChartBand band = setLevel ? kNoiseLimitIsaBand : kExpectedNoiseIsaBand;
  return {standard + band.lowest, standard + band.highest};
}

FieldRange NoiseTemperatureRange(bool setLevel, double pressureAltitude) {
  const FieldRange band = NoiseTemperatureBand(setLevel, pressureAltitude);
  return {LowerBound(band.lowest - kNoiseTemperatureMargin), UpperBound(band.highest + kNoiseTemperatureMargin)};
}

FieldRange ReceiverDistanceRange(bool setLevel) {
  const NoiseChartBand band = setLevel ? kNoiseLimitReceiverBand : kExpectedNoiseReceiverBand;
  return {band.lowest, band.highest};
}

// An offered mass below the lowest mass gives an empty range, for which InRange refuses every
// value.
FieldRange ActualTakeoffMassRange(double offeredMass) { return {kLowestActualTakeoffMass, offeredMass}; }
FieldRange ActualLandingMassRange(double offeredMass) { return {kLowestActualLandingMass, offeredMass}; }

// The limit itself is still accepted.
bool AirfieldTooHigh(double pressureAltitude) { return pressureAltitude > kHighestAirfieldAltitude; }

bool TakeoffStateForbidden(RunwayState runwayState) {
  return runwayState == RunwayState::kWaterPatches || runwayState == RunwayState::kFlooded;
}

bool CrossWindBeyond(const HeldConditions& c) {
  return std::fabs(c.crossWind) > CrossWindLimit({.category = c.runwayCategory, .friction = c.frictionCoefficient});
}

// A height of 100 m needs 15.5 x 100 + 1200 = 2750 m: a distance of 2750 passes and 2749 is too
// close.
bool ObstacleTooClose(double obstacleHeight, double obstacleDistance) {
  return kObstacleClearanceSlope * obstacleHeight + kObstacleClearanceBase > obstacleDistance;
}

// The held height and distance keep values even without an obstacle, so the flag must be tested
// first.
CalcError ObstacleEnvelopeCode(const HeldConditions& c) {
  return c.obstaclePresent == 1 && ObstacleTooClose(c.obstacleHeight, c.obstacleDistance) ? kCalcObstacle
                                                                                            : kCalcOk;
}

std::optional<EnvelopeViolation> FirstEnvelopeViolation(const EnvelopeInput& in) {
  const unsigned task = BitOf(in.task);
  for (const EnvelopeCheck& check : kChecks) {
    if (!(check.tasks & task) || !check.applies(in)) continue;
    if (std::find(in.varied.begin(), in.varied.end(), std::string_view(check.field)) != in.varied.end()) continue;
    const double value = check.value(in);
    if (check.range != nullptr) {
      if (in.given != nullptr && !in.given(in.context, check.field)) continue;
      const FieldRange range = check.range(in);
      if (!InRange(range, value)) return EnvelopeViolation{check.field, value, RangeText(range), check.code};
    } else if (check.breaks(in)) {
      EnvelopeViolation violation{FieldNamed(check, in), value, check.describe(check), check.code, false};
      if (check.value == CategoryOf && violation.field == "runwayState") {
        violation.categoryOfState = in.conditions.runwayState;
        violation.categoryDepth = in.precipitationDepth;
      }
      return violation;
    }
  }
  return std::nullopt;
}

CalcError TableCellEnvelopeCode(const HeldConditions& c, TakeoffOrLanding task) {
  const EnvelopeInput in{EnvelopeTaskOf(task), c};
  for (const EnvelopeCheck& check : kChecks) {
    const std::string_view field = check.field;
    const bool varies = field == "airfieldPressure" || field == "airTemperature" || field == "headWind" ||
                        field == "frictionCoefficient" || field == "crossWind";
    if (!varies || !(check.tasks & BitOf(in.task)) || !check.applies(in)) continue;
    const bool broken = check.range != nullptr ? !InRange(check.range(in), check.value(in)) : check.breaks(in);
    if (broken) return check.code;
  }
  return kCalcOk;
}

// A field with several entries gets a line for each, in the order of the checks, and the later
// checks follow at the end.
std::vector<std::string> EnvelopeDescriptionLines() {
  std::vector<std::string> lines;
  for (const EnvelopeCheck& check : kChecks)
    lines.push_back(DescriptionLine(check.field, TasksText(check.tasks), check.describe(check)));
  for (const auto& [field, tasks, accepted] : LaterChecks()) lines.push_back(DescriptionLine(field, tasks, accepted));
  return lines;
}
