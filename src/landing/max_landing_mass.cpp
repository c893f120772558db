#include <cmath>

#include "landing/landing.h"
#include "landing/landing_internal.h"
#include "nomogram/atmosphere.h"
#include "nomogram/data_layout.h"
#include "nomogram/evaluators.h"
#include "nomogram/secant.h"

namespace {

// Water patches and a runway flooded up to 3 mm join the 5 m/s group for
// landing; every other category has the common cross-wind limit.
double LandingCrossWindLimit(RunwayCategory category, double friction) {
  if (category == kCategoryWaterPatches || category == kCategoryFloodedThin) return 5.0;
  return CrossWindLimit(category, friction);
}

}  // namespace

bool LandingProhibitedOn(RunwayCategory category) {
  return category == kCategoryFloodedDeep || category == kCategorySlushDeep || category == kCategoryDrySnowDeep;
}

MaxLandingMassResult MaxLandingMass(const NomogramSource& data, ProtocolSink& protocol,
                                    const MaxLandingMassInputs& in) {
  const NomogramFile file = OpenNomogramFile(data);
  MaxLandingMassResult result;
  // The head wind, the friction and the temperature are limited on the way.
  double headWind = in.headWind;
  double frictionCoefficient = in.frictionCoefficient;
  double airTemperature = in.airTemperature;
  auto fail = [&result](CalcError code) {
    result.calcError = code;
    return result;
  };

  // The conditions are tested in a fixed order; the first refusal ends the
  // calculation before any protocol line. The friction coefficient enters
  // the cross-wind limit as entered, before its cap.
  if (LandingProhibitedOn(in.runwayCategory)) return fail(kCalcBadRunwayState);
  if (std::fabs(in.crossWind) > LandingCrossWindLimit(in.runwayCategory, frictionCoefficient)) return fail(kCalcCrossWind);
  if (headWind > kHighestHeadWind || headWind < kLowestHeadWind) return fail(kCalcWindOutOfRange);
  if (headWind > 20.0) headWind = 20.0;  // the charts end at 20 m/s of head wind
  if (std::fabs(in.runwaySlope) > 2.0) return fail(kCalcBadSlope);
  if (frictionCoefficient < 0.3) return fail(kCalcLowFriction);
  if (frictionCoefficient > 1.0) frictionCoefficient = 1.0;
  double altitude = PressureAltitude(in.airfieldPressure);
  if (altitude > kHighestAirfieldAltitude) return fail(kCalcAltitudeOutOfRange);
  if (altitude < 0.0) altitude = 0.0;
  if (airTemperature < kLowestAirTemperature || airTemperature > MaxAirTemperature(altitude, kLandingTemperatureBase))
    return fail(kCalcTemperatureTooHigh);

  WriteLandingConditions(protocol, {.runwayLength = in.runwayLength,
                                    .airfieldPressure = in.airfieldPressure,
                                    .airTemperature = airTemperature,
                                    .headWind = headWind,
                                    .crossWind = in.crossWind,
                                    .frictionCoefficient = frictionCoefficient,
                                    .runwaySlope = in.runwaySlope,
                                    .runwayCategory = in.runwayCategory,
                                    .depthCode = in.depthCode,
                                    .altitude = altitude});

  // Climb gradient: two altitude nodes, the line extended below 500 m.
  const double climbMass500 = Polynomial(file, airTemperature, 1, kLandingClimb500mRecords);
  const double climbMass1000 = Polynomial(file, airTemperature, 1, kLandingClimb1000mRecords);
  const double climbMass = LinearInterp(altitude, 500, 1000, climbMass500, climbMass1000);
  WriteProtocol(protocol, "М по скороподъемности", {climbMass, 5, 1});

  // Tyre ground speed, lowered by a tail wind.
  const double tyreParameter = Polynomial(file, airTemperature, 1, kLandingTyreParameterRecords);
  double tyreMass = SemiCubic2D(file, altitude, tyreParameter, kLandingTyreMassRecords);
  if (headWind < 0.0)
    tyreMass = GridBilinear(
        file, tyreMass, std::fabs(headWind),
        {.firstRecord = kLandingTyreTailWindRecords, .columns = 7, .rows = 2, .x0 = 140, .hx = 10, .y0 = 0, .hy = 5});
  WriteProtocol(protocol, "М по пневматикам   ", {tyreMass, 5, 1});

  // Deviation from the standard atmosphere: too warm is refused, very cold
  // air is computed as 30 degrees below standard.
  const double standardTemperature = StandardTemperature(altitude);
  double isaDeviation = airTemperature - standardTemperature;
  if (isaDeviation > 30.0) return fail(kCalcTemperatureTooHigh);
  if (isaDeviation < -30.0) {
    airTemperature = standardTemperature - 30.0;
    isaDeviation = -30.0;
  }

  const double x1 = GridBilinear(
      file, isaDeviation, altitude,
      {.firstRecord = kLandingChartX1Records, .columns = 7, .rows = 7, .x0 = -30, .hx = 10, .y0 = 0, .hy = 500});
  WriteProtocol(protocol, "Х1   ", {x1, 5, 1});

  double distance = in.runwayLength;
  if (in.alternateAirfield) distance = Polynomial(file, distance, 1, kAlternateDistanceRecords);
  WriteProtocol(protocol, "Дист. после ЗА       ", {distance, 5, 0});

  const double stateFriction = frictionCoefficient > 0.6 ? 0.6 : frictionCoefficient;  // the grid ends at 0.6
  distance = RunwayStateCorrectedDistance(file, distance, in.runwayCategory, stateFriction);
  WriteProtocol(protocol, "Дист.после коррекции   ", {distance, 5, 0});

  distance = WindAndSlopeCorrectedDistance(distance, headWind, in.runwaySlope);
  WriteProtocol(protocol, "Дист.после ветра,уклона ", {distance, 5, 0});

  // X2 and the braking ground speed by the temperature: the warmest step
  // that applies wins.
  double x2 = Polynomial(file, distance, 1, kChartX2Records);
  if (airTemperature > 30.0) x2 = Polynomial(file, distance, 2, kChartX2Above30Records);
  if (airTemperature > 35.0) x2 = Polynomial(file, distance, 4, kChartX2Above35Records);
  if (airTemperature > 40.0) x2 = Polynomial(file, distance, 4, kChartX2Above40Records);
  const double brakingGroundSpeed = PermissibleBrakingGroundSpeed(airTemperature);
  WriteProtocol(protocol, "X2                   ", {x2, 4, 1});
  WriteProtocol(protocol, "Путевая ск. тормож.  ", {brakingGroundSpeed, 4, 0});

  // Distance-limited mass: the mass at which the distance nomogram gives X2.
  const int distanceBlock = x1 <= 33.0 ? kLandingDistanceRecords : kLandingDistanceAbove33Records;
  const SecantResult distanceMass = SecantSolve(
      [&](double mass) { return Cubic2D(file, x1, mass, distanceBlock) - x2; }, 150.0, 0.2);
  if (!distanceMass.ok) return fail(kCalcOutsideNomogram);
  WriteProtocol(protocol, "Масса по дистанции   ", {distanceMass.value, 4, 1});

  result.maxLandingMass = MinOf(MinOf(MinOf(climbMass, tyreMass), distanceMass.value), 175.0);
  WriteProtocol(protocol, "Макс.посад.масса   ", {result.maxLandingMass, 4, 1});
  if (result.maxLandingMass < 120.0) result.calcError = kCalcOutsideNomogram;  // the mass stays for the caller
  return result;
}
