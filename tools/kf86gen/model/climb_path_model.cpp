#include "model/climb_path_model.h"

#include "model/aircraft_figures.h"
#include "model/speed_model.h"
#include "model/takeoff_distance_model.h"

namespace {

constexpr double kScreenHeight = 10.7;
constexpr double kNetMargin = 0.010;
constexpr double kBelowScreenSlope = 0.05;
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
  return RequiredParameter(DistanceNomogram::kD, reducedMass, 1.0) / FlapDistanceFactor(flapAngle);
}

double NetPathHeight(double distance, double reducedMass, double flapAngle) {
  const double screen = ScreenHeightDistance(reducedMass, flapAngle);
  // Before the screen height is reached the height is not needed; a line of
  // fixed slope keeps the curve falling with the mass there too.
  if (distance < screen) return kScreenHeight - kBelowScreenSlope * (screen - distance);
  return kScreenHeight + NetClimbGradient(reducedMass, flapAngle) * (distance - screen);
}

double WindCorrectedReducedMass(double reducedMass, double headWind) {
  const double airSpeed = SafetySpeed(reducedMass) / 3.6;
  const double counted = headWind > 0 ? 0.5 * headWind : 1.5 * headWind;
  // In the wind the mass W climbs over the ground as m does in calm air.
  const double gradient = NetClimbGradient(reducedMass, 30.0) * (airSpeed - counted) / airSpeed;
  return ThreeEngineThrustMass() / (gradient + DragToLift(30.0) + kNetMargin);
}
