#pragma once
// The barometric altitude, the standard atmosphere and the limits of the air
// temperature and of the cross wind, shared by the input screens and the
// calculations. Coefficient-times-power terms are formed coefficient first,
// left to right ((c*p)*p), so that every implementation agrees to the bit.
#include <cstdint>

// Pressure altitude of the airfield, m, from its pressure in mm Hg. Linear
// near 760 mm Hg (11 m per mm), a quadratic fit elsewhere; negative above 760.
double PressureAltitude(double pressure);

// Temperature of the standard atmosphere at altitude H, degrees C.
double StandardTemperature(double altitude);

// Highest admitted air temperature at altitude H: base (40 for takeoff, 45 for
// landing) at or below sea level, falling with height above it.
double MaxAirTemperature(double altitude, double base);

// Highest admitted cross wind, m/s, on a runway of the given condition
// category (0..11) with the friction coefficient as entered.
double CrossWindLimit(std::uint8_t category, double friction);
