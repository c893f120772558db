#include <cmath>
#include <limits>

#include "noise/noise.h"
#include "noise/takeoff_noise_common.h"
#include "nomogram/atmosphere.h"
#include "nomogram/data_layout.h"
#include "nomogram/evaluators.h"
#include "nomogram/secant.h"

namespace {

constexpr double kOutside = std::numeric_limits<double>::quiet_NaN();  // a probe outside its chart

// The working values that the calculation and its mass search share; the
// search reads them and changes the reduced mass, the noise parameter and
// the engine setting and rotor speed of the result.
struct NoiseChartValues {
  const NomogramFile& file;
  NoiseLimitedResult& result;
  double headWind;
  double receiverDistance;
  double receiverOffset;
  double flapAngle;
  double setNoiseLevel;
  double altitude = 0.0;
  double isaDeviation = 0.0;
  double parameterX = 0.0;
  double reducedMass = 0.0;        // M
  double engineParameter = 0.0;    // P_E
  double distanceParameter = 0.0;  // D
  double noiseParameter = 0.0;     // Z
  double trialMass = 0.0;
};

bool Failed(const NoiseChartValues& v) { return v.result.calcError != kCalcOk; }

double OutsideTheChart(NoiseChartValues& v) {
  v.result.calcError = kCalcOutsideNomogram;
  return kOutside;
}

// Engine setting (fraction of nominal) for a takeoff mass, and its rotor speed.
void SetEngineMode(NoiseChartValues& v, double takeoffMass) {
  v.result.engineMode = GridBilinear(
      v.file, v.engineParameter, takeoffMass,
      {.firstRecord = kEngineSettingRecords, .columns = 9, .rows = 3, .x0 = 25, .hx = 5, .y0 = 220, .hy = -30});
  v.result.rotorSpeed = Polynomial(v.file, v.result.engineMode, 3, kRotorSpeedRecords);
}

// The noise at the receiver's lateral offset from the noise under the path.
double NoiseAtOffset(const NoiseChartValues& v, double noiseUnderPath) {
  return GridQuadratic(
      v.file, noiseUnderPath, v.receiverOffset,
      {.firstRecord = kSetNoiseAtOffsetRecords, .columns = 6, .rows = 5, .x0 = 104, .hx = -4, .y0 = 0, .hy = 250});
}

// The takeoff mass whose reduced mass gives the set level at the receiver
// with the engine setting of the trial mass: the noise chain run backwards.
// A probe outside its chart sets code 7 and stops the search at once.
double MassForSetNoise(NoiseChartValues& v, double trialMass) {
  v.trialMass = trialMass;
  if (trialMass < 160.0 || trialMass > 220.0) return OutsideTheChart(v);
  SetEngineMode(v, trialMass);

  const SecantResult noise = SecantSolve(
      [&v](double noiseUnderPath) {
        if (Failed(v)) return kOutside;
        if (noiseUnderPath < 84.0 || noiseUnderPath > 104.0) return OutsideTheChart(v);
        return NoiseAtOffset(v, noiseUnderPath) - v.setNoiseLevel;
      },
      90.0, 0.1);
  if (Failed(v)) return kOutside;
  if (!noise.ok) return OutsideTheChart(v);

  v.noiseParameter = Cubic2D(v.file, v.result.engineMode, noise.value, kNoiseParameterZRecords);
  v.reducedMass = Cubic2D(v.file, v.distanceParameter, v.noiseParameter, kSetNoiseReducedMassRecords);

  const SecantResult mass = SecantSolve(
      [&v](double takeoffMass) {
        if (Failed(v)) return kOutside;
        const double reduced = ReducedMass(v.file, v.parameterX, takeoffMass);
        if (reduced >= 225.0 || reduced < 135.0) return OutsideTheChart(v);
        return WindCorrectedReducedMass(v.file, reduced, v.headWind) - v.reducedMass;
      },
      190.0, 0.1);
  if (Failed(v)) return kOutside;
  if (!mass.ok) return OutsideTheChart(v);
  return mass.value;
}

// The largest mass that keeps the set level: the trial mass that the search
// above returns unchanged, searched from the entered mass.
bool FindMaxNoiseMass(NoiseChartValues& v, double enteredMass) {
  const SecantResult maxMass = SecantSolve(
      [&v](double trialMass) {
        if (Failed(v)) return kOutside;
        const double mass = MassForSetNoise(v, trialMass);
        if (Failed(v)) return kOutside;
        return mass - trialMass;
      },
      enteredMass, 0.2);
  if (Failed(v)) return false;
  if (!maxMass.ok) {
    OutsideTheChart(v);
    return false;
  }
  v.result.maxNoiseMass = maxMass.value;
  return true;
}

// The height at which throttling starts, for the reduced mass held now.
bool FindThrottleHeight(NoiseChartValues& v) {
  double height = Polynomial(v.file, v.receiverDistance, 1, kThrottleHeightRecords);
  if (height > 600.0 || height < 100.0) {
    OutsideTheChart(v);
    return false;
  }
  height = GridQuadratic(
      v.file, height, v.flapAngle,
      {.firstRecord = kThrottleHeightFlapRecords, .columns = 11, .rows = 4, .x0 = 100, .hx = 50, .y0 = 30, .hy = -5});
  v.result.throttleHeight = SemiCubic2D(v.file, height, v.reducedMass, kThrottleHeightMassRecords);
  return true;
}

}  // namespace

NoiseLimitedResult NoiseLimitedTakeoff(const NomogramSource& data, const NoiseTakeoffInputs& in, double setNoiseLevel) {
  NoiseLimitedResult result;
  result.noiseLevel = setNoiseLevel;
  result.noiseEnsured = true;
  const NomogramFile file = OpenNomogramFile(data);
  NoiseChartValues v{.file = file,
                     .result = result,
                     .headWind = in.headWind,
                     .receiverDistance = in.receiverDistance,
                     .receiverOffset = in.receiverOffset,
                     .flapAngle = static_cast<double>(in.flapAngle),
                     .setNoiseLevel = setNoiseLevel};
  auto fail = [&result](CalcError code) {
    result.calcError = code;
    return result;
  };

  v.altitude = NoiseChartAltitude(in.airfieldPressure);
  if (v.altitude > kHighestAirfieldAltitude) return fail(kCalcAltitudeOutOfRange);
  v.isaDeviation = in.airTemperature - StandardTemperature(v.altitude);
  if (v.isaDeviation > kNoiseLimitIsaBand.highest || v.isaDeviation < kNoiseLimitIsaBand.lowest)
    return fail(kCalcOutsideNomogram);
  if (in.receiverDistance < kNoiseLimitReceiverBand.lowest || in.receiverDistance > kNoiseLimitReceiverBand.highest)
    return fail(kCalcOutsideNomogram);

  v.parameterX = TemperatureAltitudeParameter(file, v.isaDeviation, v.altitude);
  v.reducedMass = ReducedMass(file, v.parameterX, in.noiseTakeoffMass);
  if (v.reducedMass > 220.0 || v.reducedMass < 135.0) return fail(kCalcOutsideNomogram);
  v.reducedMass = WindCorrectedReducedMass(file, v.reducedMass, in.headWind);

  v.engineParameter = GridQuadratic(
      file, v.isaDeviation, v.altitude,
      {.firstRecord = kEngineParameterRecords, .columns = 9, .rows = 3, .x0 = -10, .hx = 5, .y0 = 0, .hy = 500});
  v.engineParameter = GridQuadratic(file, v.engineParameter, v.flapAngle,
                                    {.firstRecord = kEngineParameterFlapRecords,
                                     .columns = 14,
                                     .rows = 4,
                                     .x0 = 32.5,
                                     .hx = 2.5,
                                     .y0 = 30,
                                     .hy = -5});
  if (v.engineParameter > 69.0 || v.engineParameter < 25.0) return fail(kCalcOutsideNomogram);
  SetEngineMode(v, in.noiseTakeoffMass);

  v.distanceParameter = Polynomial(file, in.receiverDistance, 1, kDistanceParameterRecords);
  if (v.distanceParameter > 64.0 || v.distanceParameter < 15.0) return fail(kCalcOutsideNomogram);
  v.distanceParameter = GridQuadratic(
      file, v.distanceParameter, v.flapAngle,
      {.firstRecord = kDistanceParameterFlapRecords, .columns = 10, .rows = 4, .x0 = 15, .hx = 5, .y0 = 30, .hy = -5});

  // The noise chain forwards: the noise parameter of the reduced mass, the
  // noise under the path for the engine setting, the level at the receiver.
  const SecantResult noiseParameter = SecantSolve(
      [&](double z) { return Cubic2D(file, v.distanceParameter, z, kSetNoiseReducedMassRecords) - v.reducedMass; },
      50.0, 0.1);
  if (!noiseParameter.ok) return fail(kCalcOutsideNomogram);
  v.noiseParameter = noiseParameter.value;
  const SecantResult noiseUnderPath = SecantSolve(
      [&](double n) { return Cubic2D(file, result.engineMode, n, kNoiseParameterZRecords) - v.noiseParameter; }, 90.0,
      0.05);
  if (!noiseUnderPath.ok) return fail(kCalcOutsideNomogram);
  result.noiseLevel = noiseUnderPath.value;
  if (result.noiseLevel > 104.0 || result.noiseLevel < 84.0) return fail(kCalcOutsideNomogram);
  result.noiseLevel = NoiseAtOffset(v, result.noiseLevel);

  // Met (a tie counts as met): the throttle height of the entered mass, then
  // the maximum mass. Not met: the maximum mass first, and the throttle
  // height of the reduced mass the mass search ended with.
  if (setNoiseLevel >= result.noiseLevel) {
    if (FindThrottleHeight(v)) FindMaxNoiseMass(v, in.noiseTakeoffMass);
  } else {
    result.noiseEnsured = false;
    if (FindMaxNoiseMass(v, in.noiseTakeoffMass)) FindThrottleHeight(v);
  }
  return result;
}
