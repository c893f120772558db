#include "landing/landing.h"

// A fixed third-order fit; its three partial sums are accumulated left to
// right exactly as the fit was published, so that every implementation
// rounds alike.
double BrakingSpeedCorrection(const BrakingPoint& point) {
  const double v = point.groundSpeed;
  const double h = point.altitude;
  double s = ((0.0041347 * h + 0.0034172) - 0.010567 * v) - 2.7099e-07 * h * h;
  s = ((s + 6.2954e-05 * v * v) - 1.9933e-05 * h * v) + 5.1366e-12 * h * h * h;
  s = ((s - 8.0746e-08 * v * v * v) + 2.748e-08 * h * v * v) + 7.1532e-10 * h * h * v;
  return -s;
}
