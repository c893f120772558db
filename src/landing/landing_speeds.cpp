#include <cmath>

#include "landing/landing.h"
#include "landing/landing_internal.h"
#include "nomogram/atmosphere.h"
#include "nomogram/data_layout.h"
#include "nomogram/evaluators.h"

namespace {

// sqrt(T/delta)/sqrt(288.15): the absolute temperature over the pressure
// ratio of the standard atmosphere at altitude H, relative to sea level.
double DensityFactor(double airTemperature, double altitude) {
  return std::sqrt(airTemperature + 273.15) /
         (16.97498 * std::exp(std::log(1 - 2.25577e-05 * altitude) * 5.256103 / 2));
}

}  // namespace

LandingSpeedsResult LandingSpeeds(const NomogramSource& data, ProtocolSink& protocol, const LandingSpeedsInputs& in) {
  const NomogramFile file = OpenNomogramFile(data);
  LandingSpeedsResult result;
  result.approachSpeed = Polynomial(file, in.actualLandingMass, 2, kApproachSpeedRecords);
  WriteProtocol(protocol, "Фактическая посад. масса     ", {in.actualLandingMass, 5, 1});
  WriteProtocol(protocol, "Скорость  захода на посадку  ", {result.approachSpeed, 3, 0});

  double altitude = PressureAltitude(in.airfieldPressure);
  if (altitude > kHighestAirfieldAltitude) {
    result.calcError = kCalcAltitudeOutOfRange;  // the braking speed is not computed
    return result;
  }
  if (altitude < 0.0) altitude = 0.0;

  // The permissible ground speed plus the head wind, turned into indicated
  // speed by the density factor, less the fitted correction and a margin.
  const double groundSpeed = PermissibleBrakingGroundSpeed(in.airTemperature);
  const double density = DensityFactor(in.airTemperature, altitude);
  result.maxBrakingSpeed =
      ((groundSpeed + 3.6 * in.headWind) / density - BrakingSpeedCorrection(groundSpeed, altitude)) - 3.5;
  WriteProtocol(protocol, "Скор.торм. с учетом ветра ", {result.maxBrakingSpeed, 5, 0});
  return result;
}
