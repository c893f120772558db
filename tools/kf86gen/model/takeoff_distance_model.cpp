#include "model/takeoff_distance_model.h"

#include <cmath>

#include "bisection.h"
#include "model/aircraft_figures.h"
#include "model/atmosphere_model.h"
#include "model/engine_model.h"
#include "model/speed_model.h"

namespace {

// Lift-off over rotation speed.
constexpr double kLiftOffRatio = 1.02;
// How the fixed part of the scale grows with phi.
constexpr double kFixedPartExponent = 0.25;
// Mean acceleration with three engines over that with four (at 215 t).
constexpr double kThreeEngineAcceleration = 0.62;
// Airborne part to the screen height (continued takeoff) and the half of it
// that the takeoff run counts, in units of the scale.
constexpr double kAirborneShare = 0.30;
constexpr double kAirborneShareOfRun = 0.15;
// Accelerate-stop: mean acceleration over mean braking deceleration on a dry
// runway, and the reaction time's distance at V1.
constexpr double kAccelerationOverBraking = 0.35;
constexpr double kReactionShare = 0.05;

// Friction coefficient from which the brakes work as on a dry runway, and
// how fast braking falls below it.
constexpr double kDryFriction = 0.75;
constexpr double kFrictionExponent = 1.2;

// Speed that a distance corresponds to (for the wind), m/s at 2650 m.
constexpr double kWindReferenceSpeed = 75.0;
constexpr double kWindReferenceDistance = 2650.0;
// Share of a head wind and of a tail wind counted on the ground speed.
constexpr double kHeadWindShare = 0.22;
constexpr double kTailWindShare = 0.65;

double StopShapeWithBraking(double ratio, double brakingShare) {
  return ratio * ratio * (1.0 + kAccelerationOverBraking / brakingShare) + kReactionShare * ratio;
}

}  // namespace

double GroundRunScale(double mass) {
  const double vr = RotationSpeed(mass) / 3.6;
  const double thrustToWeight = kEngineCount * kStaticThrustPerEngine * kRunThrustShare / (mass * kGravity);
  const double acceleration = kGravity * (thrustToWeight - kRunResistance);
  return vr * vr / (2.0 * acceleration);
}

double AtmosphereFactor(double altitude, double temperature, bool airConditioning) {
  return 1.0 / (DensityRatio(altitude, temperature) * TakeoffThrustRatio(altitude, temperature, airConditioning));
}

double DistanceScale(double mass, double phi) {
  return phi * GroundRunScale(mass) + std::pow(phi, kFixedPartExponent) * kFixedDistancePart;
}

double GoShape(DistanceNomogram nomogram, double ratio) {
  const double air = nomogram == DistanceNomogram::kD ? kAirborneShare : kAirborneShareOfRun;
  const double r2 = ratio * ratio;
  return r2 + (kLiftOffRatio * kLiftOffRatio - r2) / kThreeEngineAcceleration + air;
}

double StopShape(double ratio) { return StopShapeWithBraking(ratio, 1.0); }

double BalancedRatio(DistanceNomogram nomogram) {
  // Solved once for each nomogram: the charts ask for it many times.
  static const double balancedD =
      Bisect(0.5, 1.5, [](double r) { return StopShape(r) - GoShape(DistanceNomogram::kD, r); });
  static const double balancedR =
      Bisect(0.5, 1.5, [](double r) { return StopShape(r) - GoShape(DistanceNomogram::kR, r); });
  return nomogram == DistanceNomogram::kD ? balancedD : balancedR;
}

double RatioOfDistances(DistanceNomogram nomogram, double go, double asda) {
  const double q = asda / go;
  // The stop-to-go shape ratio rises steadily from 0 to beyond any q as r
  // runs up to the root of the go shape.
  return Bisect(0.05, 1.8, [&](double r) { return StopShape(r) / GoShape(nomogram, r) - q; });
}

double ParameterOfFieldLength(DistanceNomogram nomogram, double fieldLength) {
  const double offset = nomogram == DistanceNomogram::kD ? kParameterOffsetD : kParameterOffsetR;
  return offset + kParameterPerMetre * fieldLength;
}

double ParameterOfDistances(DistanceNomogram nomogram, double go, double asda) {
  const double r = RatioOfDistances(nomogram, go, asda);
  return ParameterOfFieldLength(nomogram, go / GoShape(nomogram, r) * GoShape(nomogram, BalancedRatio(nomogram)));
}

double BalancedFieldLength(DistanceNomogram nomogram, double mass, double phi) {
  return GoShape(nomogram, BalancedRatio(nomogram)) * DistanceScale(mass, phi);
}

double RequiredParameter(DistanceNomogram nomogram, double mass, double phi) {
  return ParameterOfFieldLength(nomogram, BalancedFieldLength(nomogram, mass, phi));
}

double MassOfParameter(DistanceNomogram nomogram, double parameter, double phi) {
  return Bisect(20.0, 400.0, [&](double m) { return RequiredParameter(nomogram, m, phi) - parameter; });
}

double FlapDistanceFactor(double flapAngle) {
  // The scale grows with the square of the speeds; the smaller flap angle's
  // lower drag wins back a little of it.
  const double speed = FlapSpeedFactor(flapAngle);
  const double drag = 1.0 - 0.03 * (30.0 - flapAngle) / 15.0;
  return 1.0 / (speed * speed * drag);
}

double SlopeDistanceFactor(AvailableDistance distance, double slope) {
  // Per percent uphill: the run's acceleration loses 1 % of g against a mean
  // of about 1.56 m/s^2 (6.3 % longer); braking gains it (3 %).
  double perPercent = 0.0;
  switch (distance) {
    case AvailableDistance::kToda:
      perPercent = 0.050;
      break;
    case AvailableDistance::kTora:
      perPercent = 0.055;
      break;
    case AvailableDistance::kAsda:
      perPercent = 0.034;
      break;
  }
  return 1.0 / (1.0 + perPercent * slope);
}

double WindDistanceFactor(AvailableDistance distance, double headWind, double available) {
  // The run ends at a lower speed over a shorter available distance, so a
  // wind counts more there; the accelerate-stop distance ends at V1.
  const double endSpeedShare = distance == AvailableDistance::kAsda ? 0.93 : 1.0;
  const double speed = endSpeedShare * kWindReferenceSpeed * std::sqrt(available / kWindReferenceDistance);
  const double groundSpeed =
      headWind > 0 ? 1.0 - kHeadWindShare * headWind / speed : 1.0 - kTailWindShare * headWind / speed;
  return 1.0 / (groundSpeed * groundSpeed);
}

double SlushDistanceFactor(AvailableDistance distance, double depth) {
  // At 12 mm the slush drag costs a quarter of the run; the airborne part of
  // the takeoff distance is not affected.
  const double atTwelve = distance == AvailableDistance::kTora ? 0.25 : 0.20;
  return 1.0 - atTwelve * depth / 12.0;
}

double FrictionStopFactor(double friction) {
  const double braking = std::fmin(1.0, std::pow(friction / kDryFriction, kFrictionExponent));
  const double r = BalancedRatio(DistanceNomogram::kD);
  return StopShape(r) / StopShapeWithBraking(r, braking);
}
