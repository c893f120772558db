#include <cmath>

#include "noise/noise.h"
#include "noise/takeoff_noise_common.h"
#include "nomogram/atmosphere.h"
#include "nomogram/data_layout.h"
#include "nomogram/evaluators.h"

namespace {

// First record of the height-over-the-receiver polynomials of a flap
// setting, 0 for a setting the charts do not have.
int FlyoverHeightBlock(std::uint8_t flapAngle) {
  switch (flapAngle) {
    case 30: return kFlyoverHeightFlaps30Records;
    case 25: return kFlyoverHeightFlaps25Records;
    case 20: return kFlyoverHeightFlaps20Records;
    case 15: return kFlyoverHeightFlaps15Records;
    default: return 0;
  }
}

}  // namespace

ExpectedNoiseResult ExpectedTakeoffNoise(const NomogramSource& data, const NoiseTakeoffInputs& in) {
  const NomogramFile file = OpenNomogramFile(data);
  ExpectedNoiseResult result;
  auto fail = [&result](CalcError code) {
    result.calcError = code;
    return result;
  };

  const double altitude = NoiseChartAltitude(in.airfieldPressure);
  if (altitude > kHighestAirfieldAltitude) return fail(kCalcAltitudeOutOfRange);

  // Too warm is outside the chart; very cold air is computed as 30 degrees
  // below standard.
  double isaDeviation = in.airTemperature - StandardTemperature(altitude);
  if (isaDeviation > kExpectedNoiseIsaBand.highest) return fail(kCalcOutsideNomogram);
  if (isaDeviation < kExpectedNoiseIsaBand.lowest) isaDeviation = kExpectedNoiseIsaBand.lowest;

  const double parameterX = TemperatureAltitudeParameter(file, isaDeviation, altitude);
  double reducedMass = ReducedMass(file, parameterX, in.noiseTakeoffMass);
  if (reducedMass >= 220.0 || reducedMass < 135.0) return fail(kCalcOutsideNomogram);
  reducedMass = WindCorrectedReducedMass(file, reducedMass, in.headWind);

  // The noise screen admits only the charted settings; anything else is an
  // internal fault that the caller reports before it shows code 7.
  const int block = FlyoverHeightBlock(in.flapAngle);
  if (block == 0) {
    result.flapFault = true;
    return fail(kCalcOutsideNomogram);
  }

  // The two height polynomials around the reduced mass (160, 170 .. 220 t);
  // the first and the last interval are outside the chart. The interval
  // number stays a real here so that a value far outside (or not a number)
  // is refused without an integer overflow.
  const double interval = std::trunc((reducedMass - 160.0) / 10.0) + 1;
  if (!(interval > 1 && interval < 7)) return fail(kCalcOutsideNomogram);
  const int k = static_cast<int>(interval);
  const double lowerMass = 160 + 10 * (k - 1);
  const double upperMass = lowerMass + 10;
  const double lowerHeight = Polynomial(file, in.receiverDistance, 5, block + 6 * (k - 1));
  const double upperHeight = Polynomial(file, in.receiverDistance, 5, block + 6 * k);
  result.flyoverHeight = LinearInterp(reducedMass, lowerMass, upperMass, lowerHeight, upperHeight);

  const double noiseUnderPath = Polynomial(file, result.flyoverHeight, 3, kNoiseUnderPathRecords);
  result.noiseLevel = GridQuadratic(
      file, noiseUnderPath, in.receiverOffset,
      {.firstRecord = kNoiseAtOffsetRecords, .columns = 4, .rows = 6, .x0 = 100, .hx = -4, .y0 = 0, .hy = 200});
  return result;
}
