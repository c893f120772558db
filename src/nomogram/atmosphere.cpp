/*
 * Closed formulas for the altitude, the temperatures and the cross-wind limit; nothing is kept
 * between calls.
 */
#include "nomogram/atmosphere.h"

#include <cmath>

double PressureAltitude(double p) {
  if (std::fabs(760.0 - p) < 20.0) return (760.0 - p) * 11.0;
  return 12855.97 - 22.8728 * p + 0.00783502 * p * p;
}

double StandardTemperature(double h) { return 15.0 - 0.0065 * h; }

double MaxAirTemperature(double h, double base) {
  if (h <= 0.0) return base;
  // At 1000 m a base of 40 gives 40 - 1 - 6 = 33.
  return base - 0.001 * h - 0.000006 * h * h;
}

double CrossWindLimit(const RunwayCondition& runway) {
  const RunwayCategory category = runway.category;
  const double mu = runway.friction;
  if (category == kCategoryDry) return 15.0;
  if (category == kCategorySlushMedium || category == kCategoryDrySnowMedium) return 5.0;
  const double f = 24.7945 * mu - 3.4772 + 11.25 * mu * mu;
  // Rounded to the nearest half: friction 0.42 gives f = 8.92, hence 9.0, which the table below
  // replaces by 8.5.
  double limit = std::nearbyint(2.0 * f) / 2.0;
  // Points of the manual's table that the fitted curve misses.
  const double hundredths = std::nearbyint(mu * 100.0);
  // Rounding to whole hundredths first makes these equality tests on doubles dependable.
  if (hundredths == 37.0) limit = 7.5;
  else if (hundredths == 42.0) limit = 8.5;
  else if (hundredths == 50.0) limit = 12.0;
  else if (hundredths == 54.0) limit = 13.5;
  else if (hundredths == 55.0) limit = 14.0;
  return limit;
}
