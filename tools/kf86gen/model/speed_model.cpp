/*
 * V2 grows from a single anchor with the square root of the mass. The rotation, lift-off and
 * retracted speeds are derived from it, so moving that anchor shifts them too, except VR at its
 * own anchor mass. The approach speed comes from the lift equation instead.
 */
#include "model/speed_model.h"

#include <cmath>

#include "model/aircraft_figures.h"

namespace {

constexpr double kV2AnchorMass = 145.0;
constexpr double kV2AnchorSpeed = 245.0;
constexpr double kVrAnchorMass = 152.0;
constexpr double kVrAnchorSpeed = 232.0;
// Share of the speed gain from VR to V2 reached at lift-off.
constexpr double kLiftOffShare = 0.4;

double StallSpeed(double mass, double maxLift) {
  const double metresPerSecond = std::sqrt(2.0 * mass * 1000.0 * kGravity / (kSeaLevelDensity * kWingArea * maxLift));
  return metresPerSecond * 3.6;
}

// Speed gained from VR to V2, in inverse proportion to the mass.
double RotationGain(double mass) {
  // About 250.8 - 232 = 18.8 km/h at 152 t, which halves at 304 t.
  const double gainAtAnchor = SafetySpeed(kVrAnchorMass) - kVrAnchorSpeed;
  return gainAtAnchor * kVrAnchorMass / mass;
}

}  // namespace

double SafetySpeed(double mass) { return kV2AnchorSpeed * std::sqrt(mass / kV2AnchorMass); }

double RotationSpeed(double mass) { return SafetySpeed(mass) - RotationGain(mass); }

double LiftOffSpeed(double mass) { return RotationSpeed(mass) + kLiftOffShare * RotationGain(mass); }

double RetractedSpeed(double mass) {
  const double stallFlaps30 = SafetySpeed(mass) / 1.2;
  return 1.25 * stallFlaps30 * std::sqrt(kMaxLiftFlaps30 / kMaxLiftClean);
}

double ApproachSpeed(double mass) { return 1.3 * StallSpeed(mass, kMaxLiftLanding); }

double FlapSpeedFactor(double flapAngle) {
  // Maximum lift runs linearly between the two flap settings, so the factor is 1 at 30 degrees.
  const double lift = kMaxLiftFlaps15 + (kMaxLiftFlaps30 - kMaxLiftFlaps15) * (flapAngle - 15.0) / 15.0;
  return std::sqrt(kMaxLiftFlaps30 / lift);
}
