#pragma once
// The two chart values X of parameters D and R travel from the runway-limited
// mass to the takeoff speeds packed into one number: the integer part holds
// 10*Xd, the fraction 10*Xr/10000, each rounded to a tenth (an exact half to
// the even integer).
#include <cmath>

#include "platform/text/numeric.h"

inline double PackChartX(double xd, double xr) { return RoundHalfEven(10 * xd) + RoundHalfEven(10 * xr) * 0.0001; }

struct ChartX {
  double xd;
  double xr;
};

// The integer part and the fraction are taken toward zero; Xr comes back
// with the binary error of the fraction (38.8 may read 38.79999...).
inline ChartX UnpackChartX(double packedX) {
  const double whole = std::trunc(packedX);
  return {whole / 10.0, (packedX - whole) * 1000.0};
}
