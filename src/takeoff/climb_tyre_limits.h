#pragma once
// Two of the four limits of the runway-limited takeoff mass: the mass by
// climb gradient and the mass by tyre ground speed.
#include <cstdint>

#include "nomogram/nomogram_file.h"

// Mass by climb gradient, t: interpolated in the pressure altitude (before its
// limit at 0, so that the band from -500 to 0 m is used below sea level),
// corrected for the flap setting, plus 5 t with the air conditioning off.
double MassByClimbGradient(const NomogramFile& file, double temperature, double rawAltitude, std::uint8_t flapAngle,
                           bool airConditioning);

// Mass by tyre ground speed, t, at the altitude limited below at 0; a tail
// wind (negative headWind) reduces it.
double MassByTyreSpeed(const NomogramFile& file, double temperature, double altitude, std::uint8_t flapAngle,
                       double headWind);
