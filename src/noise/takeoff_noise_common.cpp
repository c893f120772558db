/*
 * Carries out the chart readings that both noise calculations start with. Altitude goes into X, X
 * and the takeoff mass give the reduced mass, and the wind correction is applied to that last, so
 * callers must keep this order.
 */
#include "noise/takeoff_noise_common.h"

#include <cmath>

#include "nomogram/atmosphere.h"
#include "nomogram/data_layout.h"
#include "nomogram/evaluators.h"

double NoiseChartAltitude(double airfieldPressure) {
  const double altitude = PressureAltitude(airfieldPressure);
  return altitude < 0.0 ? 0.0 : altitude;
}

double TemperatureAltitudeParameter(const NomogramFile& file, double isaDeviation, double altitude) {
  return GridBilinear(file, isaDeviation, altitude, -30, 0, 10, 500, kNoiseChartXRecords, 6, 3);
}

double ReducedMass(const NomogramFile& file, double parameterX, double takeoffMass) {
  return Cubic2DMixedFirst(file, parameterX, takeoffMass, kNoiseReducedMassRecords);
}

double WindCorrectedReducedMass(const NomogramFile& file, double reducedMass, double headWind) {
  if (headWind > 0.0) return GridQuadratic(file, reducedMass, headWind, 150, 0, 10, 10, kNoiseHeadWindRecords, 8, 3);
  // Tail wind comes in negative, while the grid's wind nodes are 0 and 5 m/s, so its magnitude is
  // looked up.
  return GridBilinear(file, reducedMass, std::fabs(headWind), 150, 0, 10, 5, kNoiseTailWindRecords, 7, 2);
}
