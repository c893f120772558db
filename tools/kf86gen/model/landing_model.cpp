#include "model/landing_model.h"

#include <cmath>

#include "model/atmosphere_model.h"
#include "model/speed_model.h"

namespace {

constexpr double kTouchdownShare = 0.95;
constexpr double kAirborneDistance = 420.0;  // m at 250 km/h
constexpr double kFreeRollTime = 2.0;        // s
// Deceleration: reverse thrust and drag (m/s^2 at 1 t, falling as 1/m) and
// the brakes (m/s^2).
constexpr double kReverseForce = 170.0;
constexpr double kBrakeDeceleration = 1.8;
constexpr double kReverseOnly = 1.0;  // m/s^2 at 170 t, before the brakes may be used
constexpr double kFactorOfRules = 0.6;
constexpr double kDryFriction = 0.6;
constexpr double kBrakeOnset = 6.0;  // m/s

}  // namespace

double TouchdownGroundSpeed(double mass, double chartX1) {
  return kTouchdownShare * ApproachSpeed(mass) * std::sqrt(chartX1 / 30.0);
}

double RequiredLandingDistance(double mass, double chartX1, double brakingSpeed, double brakingShare) {
  const double touchdown = TouchdownGroundSpeed(mass, chartX1) / 3.6;
  // The brakes come in gradually, over some 30 km/h about the highest
  // braking speed.
  const double limit = brakingSpeed / 3.6;
  const double braking = touchdown - kBrakeOnset * std::log1p(std::exp((touchdown - limit) / kBrakeOnset));
  const double reverse = kReverseOnly * 170.0 / mass;
  const double full = kReverseForce / mass + kBrakeDeceleration * brakingShare;
  const double air = kAirborneDistance * touchdown * 3.6 / 250.0;
  const double roll = kFreeRollTime * touchdown;
  const double slowing = (touchdown * touchdown - braking * braking) / (2.0 * reverse);
  const double stopping = braking * braking / (2.0 * full);
  return (air + roll + slowing + stopping) / kFactorOfRules;
}

double LandingChartX1(double altitude, double temperature) { return 30.0 / DensityRatio(altitude, temperature); }

double LandingBrakingShare(double friction) { return std::fmin(1.0, std::pow(friction / kDryFriction, 1.2)); }
