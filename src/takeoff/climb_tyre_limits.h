#pragma once
// Two of the four limits of the runway-limited takeoff mass: the mass by
// climb gradient and the mass by tyre ground speed.
#include <cstdint>

#include "nomogram/nomogram_file.h"

// The conditions both limits are read in: the air temperature (degrees C),
// the pressure altitude before and after its limit at 0 (m), and the head
// wind as the calculation goes on with it (m/s).
struct LimitConditions {
  double temperature;
  double rawAltitude;
  double altitude;
  std::uint8_t flapAngle;
  bool airConditioning;
  double headWind;
};

// Mass by climb gradient, t: interpolated in the raw pressure altitude (so
// that the band from -500 to 0 m is used below sea level), corrected for the
// flap setting, plus 5 t with the air conditioning off.
double MassByClimbGradient(const NomogramFile& file, const LimitConditions& c);

// Mass by tyre ground speed, t, at the altitude limited below at 0; a tail
// wind (negative headWind) reduces it.
double MassByTyreSpeed(const NomogramFile& file, const LimitConditions& c);
