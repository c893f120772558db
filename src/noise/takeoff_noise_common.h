#pragma once
// The first stages of both noise charts: the airfield altitude, the
// temperature-and-altitude parameter X, the reduced mass and its wind
// correction. Used only inside the noise library.
#include "nomogram/nomogram_file.h"

// Pressure altitude of the airfield, m; an airfield above standard pressure
// is taken at 0 m.
double NoiseChartAltitude(double airfieldPressure);

// X from the deviation from the standard atmosphere and the altitude.
double TemperatureAltitudeParameter(const NomogramFile& file, double isaDeviation, double altitude);

// The reduced mass from X and the takeoff mass. The chart's mixed terms are
// added before the pure cubes.
double ReducedMass(const NomogramFile& file, double parameterX, double takeoffMass);

// The reduced mass corrected for the wind: a head wind by its own grid,
// calm air and a tail wind by the tail-wind grid.
double WindCorrectedReducedMass(const NomogramFile& file, double reducedMass, double headWind);
