#include <cmath>

#include "landing/landing_internal.h"
#include "nomogram/data_layout.h"
#include "nomogram/evaluators.h"

double RunwayStateCorrectedDistance(const NomogramFile& file, double distance, RunwayCategory category,
                                    double friction) {
  switch (category) {
    case 1: return (distance - 1800.0) * 0.91667 + 1700.0;  // damp
    case 2: return (distance - 1800.0) * 0.83333 + 1500.0;  // wet
    case 3: return (distance - 1450.0) * 0.76 + 1100.0;     // water patches
    case 4: return (distance - 1660.0) * 0.67241 + 1100.0;  // flooded up to 3 mm
    case 6:                                                 // slush or wet snow up to 3 mm
    case 9:                                                 // dry snow up to 3 mm
      return GridBilinear(file, friction, distance,
                          {.firstRecord = kLandingRunwayStateRecords,
                           .columns = 7,
                           .rows = 2,
                           .x0 = 0.3,
                           .hx = 0.05,
                           .y0 = 0,
                           .hy = 5000});
    case 7:   // slush or wet snow 3..12 mm
    case 10:  // dry snow 3..50 mm
      return distance * 0.73;
    default: return distance;  // dry
  }
}

double WindAndSlopeCorrectedDistance(double distance, double headWind, double runwaySlope) {
  const double windFactor = headWind > 0.0 ? -0.01 * headWind : 0.04 * std::fabs(headWind);
  const double slopeFactor = runwaySlope > 0.0 ? -0.015 * runwaySlope : 0.02 * std::fabs(runwaySlope);
  return distance / ((windFactor + 1.0) + slopeFactor);
}
