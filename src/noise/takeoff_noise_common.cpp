/*
 * Turns airfield pressure into altitude, altitude and temperature deviation into a parameter, and
 * that parameter with the takeoff mass into a reduced mass, which is then corrected for wind.
 * Range checks are left to the callers.
 */
#include "noise/takeoff_noise_common.h"

#include <cmath>

#include "nomogram/atmosphere.h"
#include "nomogram/data_layout.h"
#include "nomogram/evaluators.h"

double NoiseChartAltitude(double airfieldPressure) {
  const double altitude = PressureAltitude(airfieldPressure);
  // The chart's altitude axis starts at 0, so negative altitudes are raised to it.
  return altitude < 0.0 ? 0.0 : altitude;
}

double TemperatureAltitudeParameter(const NomogramFile& file, double isaDeviation, double altitude) {
  return GridBilinear(
      file, isaDeviation, altitude,
      {.firstRecord = kNoiseChartXRecords, .columns = 6, .rows = 3, .x0 = -30, .hx = 10, .y0 = 0, .hy = 500});
}

double ReducedMass(const NomogramFile& file, double parameterX, double takeoffMass) {
  return Cubic2DMixedFirst(file, parameterX, takeoffMass, kNoiseReducedMassRecords);
}

double WindCorrectedReducedMass(const NomogramFile& file, double reducedMass, double headWind) {
  if (headWind > 0.0)
    return GridQuadratic(
        file, reducedMass, headWind,
        {.firstRecord = kNoiseHeadWindRecords, .columns = 8, .rows = 3, .x0 = 150, .hx = 10, .y0 = 0, .hy = 10});
  // Calm air also comes here; a wind of -3 is looked up as 3, between the rows at 0 and 5.
  return GridBilinear(
      file, reducedMass, std::fabs(headWind),
      {.firstRecord = kNoiseTailWindRecords, .columns = 7, .rows = 2, .x0 = 150, .hx = 10, .y0 = 0, .hy = 5});
}
