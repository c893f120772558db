/*
 * The density ratio is the pressure ratio over the absolute temperature ratio, the gas law in
 * sea-level units.
 */
#include "model/atmosphere_model.h"

#include <cmath>

double PressureRatio(double altitude) { return std::pow(1.0 - 2.25577e-5 * altitude, 5.25588); }

double TemperatureRatio(double temperature) { return (temperature + 273.15) / 288.15; }

double DensityRatio(double altitude, double temperature) {
  return PressureRatio(altitude) / TemperatureRatio(temperature);
}
