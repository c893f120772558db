#include "model/noise_model.h"

#include <cmath>

#include "model/aircraft_figures.h"
#include "model/engine_model.h"
#include "model/speed_model.h"
#include "model/takeoff_distance_model.h"

namespace {

// Four engines at V2 + 20, sea level, flat-rated: four thirds of the
// three-engine thrust of the second segment (t of weight it balances).
constexpr double kClimbReferenceMass = 220.0;
double FourEngineThrustMass() {
  return 4.0 / 3.0 * (kSecondSegmentGradient + 1.0 / kLiftToDragFlaps30) * kClimbReferenceMass;
}

// Drag over lift at V2 + 20 with the gear up (a little better than at V2).
double ClimbDragToLift(double flapAngle) {
  const double share = (30.0 - flapAngle) / 15.0;
  const double atV2 = 1.0 / kLiftToDragFlaps30 + share * (1.0 / kLiftToDragFlaps15 - 1.0 / kLiftToDragFlaps30);
  return 0.92 * atV2;
}

constexpr double kScreenHeight = 10.7;
constexpr double kTransition = 250.0;
constexpr double kRounding = 250.0;  // m over which the lift-off and the cutback are rounded

double SmoothRamp(double x, double width) { return width * std::log1p(std::exp(x / width)); }

// Noise under the path at 400 m with takeoff thrust; spreading and
// absorption; the closest the aircraft comes on the ground.
constexpr double kNoiseAt400 = 98.5;
constexpr double kAbsorptionPerKm = 3.0;
constexpr double kClosest = 80.0;

double DistanceLoss(double from, double to) {
  return 20.0 * std::log10(to / from) + kAbsorptionPerKm * (to - from) / 1000.0;
}

}  // namespace

double AllEngineGradient(double reducedMass, double flapAngle, double thrustShare) {
  return thrustShare * FourEngineThrustMass() / reducedMass - ClimbDragToLift(flapAngle);
}

double NoisePathHeight(double distance, double reducedMass, double flapAngle, bool cutback) {
  const double liftOff = GroundRunScale(reducedMass) * 1.04 / FlapDistanceFactor(flapAngle);
  const double full = AllEngineGradient(reducedMass, flapAngle, 1.0);
  // The climb line through the screen height, its start rounded.
  const double start = liftOff + kTransition - kScreenHeight / full;
  double height = full * SmoothRamp(distance - start, kRounding / 2);
  if (cutback) {
    const double atCutback = start + kCutbackHeight / full;
    const double nominal = AllEngineGradient(reducedMass, flapAngle, kNominalThrustShare);
    height -= (full - nominal) * SmoothRamp(distance - atCutback, kRounding);
  }
  return height;
}

double NoiseUnderPath(double height, double thrustOfNominal) {
  const double distance = std::sqrt(height * height + kClosest * kClosest);
  return kNoiseAt400 - DistanceLoss(400.0, distance) + 30.0 * std::log10(thrustOfNominal * kNominalThrustShare);
}

double ProcedureNoiseUnderPath(double height) {
  const double cutback = 1.0 / (1.0 + std::exp(-(height - kCutbackHeight) / 20.0));
  return NoiseUnderPath(height, 1.0 / kNominalThrustShare) + cutback * 30.0 * std::log10(kNominalThrustShare);
}

double LateralAttenuation(double height, double offset) {
  const double under = std::sqrt(height * height + kClosest * kClosest);
  const double slant = std::sqrt(under * under + offset * offset);
  return DistanceLoss(under, slant) + 1.0 * (1.0 - std::exp(-offset / 250.0));
}

double NoiseReducedMassFactor(double altitude, double temperature) {
  // The climb angle is set by the thrust over the weight.
  return 1.0 / SmoothTakeoffThrustRatio(altitude, temperature);
}

double NoiseWindCorrectedMass(double reducedMass, double headWind) {
  const double airSpeed = (SafetySpeed(reducedMass) + 20.0) / 3.6;
  const double counted = headWind > 0 ? 0.5 * headWind : headWind;
  const double gradient = AllEngineGradient(reducedMass, 30.0, 1.0) * airSpeed / (airSpeed - counted);
  return FourEngineThrustMass() / (gradient + ClimbDragToLift(30.0));
}
