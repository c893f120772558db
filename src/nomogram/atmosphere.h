#pragma once
// The barometric altitude, the standard atmosphere and the limits of the air
// temperature and of the cross wind, shared by the input screens and the
// calculations. Coefficient-times-power terms are formed coefficient first,
// left to right ((c*p)*p), so that every implementation agrees to the bit.
#include <cstdint>

#include "nomogram/calc_types.h"

// The limits the flight manual sets for every takeoff and landing, shared by
// the calculations' own checks and the input screens' envelope.
inline constexpr double kLowestAirTemperature = -45;     // degrees C
inline constexpr double kHighestAirfieldAltitude = 1000;  // m, the highest airfield the nomograms cover
inline constexpr double kTakeoffTemperatureBase = 40;     // degrees C, the highest for a takeoff at sea level
inline constexpr double kLandingTemperatureBase = 45;     // degrees C, the highest for a landing at sea level
inline constexpr double kLowestHeadWind = -5;             // m/s: the strongest tail wind admitted
inline constexpr double kHighestHeadWind = 30;            // m/s

// Pressure altitude of the airfield, m, from its pressure in mm Hg. Linear
// near 760 mm Hg (11 m per mm), a quadratic fit elsewhere; negative above 760.
double PressureAltitude(double pressure);

// Temperature of the standard atmosphere at altitude H, degrees C.
double StandardTemperature(double altitude);

// Highest admitted air temperature at altitude H: base (the takeoff's or the
// landing's above) at or below sea level, falling with height above it.
double MaxAirTemperature(double altitude, double base);

// Highest admitted cross wind, m/s, on a runway of the given condition
// category (0..11) with the friction coefficient as entered.
double CrossWindLimit(const RunwayCondition& runway);
