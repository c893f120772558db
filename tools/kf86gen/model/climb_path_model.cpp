#include "model/climb_path_model.h"

#include <cmath>

#include "model/aircraft_figures.h"
#include "model/speed_model.h"
#include "model/takeoff_distance_model.h"

namespace {

constexpr double kScreenHeight = 10.7;
constexpr double kNetMargin = 0.010;
constexpr double kBelowScreenSlope = 0.05;
constexpr double kJoinWidth = 300.0;  // m
// Reference mass of the calculation's sea-level climb limit (flaps 30).
constexpr double kClimbReferenceMass = 220.0;

double DragToLift(double flapAngle) {
  const double share = (30.0 - flapAngle) / 15.0;
  return 1.0 / kLiftToDragFlaps30 + share * (1.0 / kLiftToDragFlaps15 - 1.0 / kLiftToDragFlaps30);
}

// Three-engine thrust over the weight, in tonnes: thrust / g.
double ThreeEngineThrustMass() { return (kSecondSegmentGradient + 1.0 / kLiftToDragFlaps30) * kClimbReferenceMass; }

}  // namespace

double NetClimbGradient(double reducedMass, double flapAngle) {
  return ThreeEngineThrustMass() / reducedMass - DragToLift(flapAngle) - kNetMargin;
}

double ScreenHeightDistance(double reducedMass, double flapAngle) {
  return BalancedFieldLength(DistanceNomogram::kD, reducedMass, 1.0) / FlapDistanceFactor(flapAngle);
}

double NetPathHeight(double distance, double reducedMass, double flapAngle) {
  // Before the screen height is reached the height is not needed; a line of
  // fixed slope below it, joined smoothly to the climb, keeps the curve
  // falling with the mass there too.
  const double x = distance - ScreenHeightDistance(reducedMass, flapAngle);
  const double gradient = NetClimbGradient(reducedMass, flapAngle);
  const double beyond = kJoinWidth * std::log1p(std::exp(x / kJoinWidth));
  return kScreenHeight + kBelowScreenSlope * x + (gradient - kBelowScreenSlope) * beyond;
}

double WindCorrectedReducedMass(double reducedMass, double headWind) {
  const double airSpeed = SafetySpeed(reducedMass) / 3.6;
  const double counted = headWind > 0 ? 0.5 * headWind : 1.5 * headWind;
  // In the wind the mass W climbs over the ground as m does in calm air.
  const double gradient = NetClimbGradient(reducedMass, 30.0) * (airSpeed - counted) / airSpeed;
  return ThreeEngineThrustMass() / (gradient + DragToLift(30.0) + kNetMargin);
}
