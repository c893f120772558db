#pragma once
// Rounding as the flight manual's procedures use it.
#include <cmath>

// Rounds to the nearest integer, an exact half to the even one (the default
// rounding mode of the floating-point unit).
inline double RoundHalfEven(double value) { return std::nearbyint(value); }
