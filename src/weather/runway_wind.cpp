/*
 * Takes a calm before looking at the direction, and leaves the components unset when the report
 * gives neither.
 */
#include "weather/runway_wind.h"

#include <cmath>

double MagneticDirection(double directionTrue, double variationEast) {
  double magnetic = std::fmod(directionTrue - variationEast, 360.0);
  // fmod keeps the sign of the difference: true 5 with variation 10 gives -5, so 355; an exact 0
  // becomes 360.
  if (magnetic <= 0) magnetic += 360.0;
  return magnetic;
}

RunwayWind RunwayWindFromReport(const ReportWind& wind, const RunwayBearing& runway) {
  RunwayWind result;
  result.speed = wind.speed;
  if (wind.calm) {
    result.components = WindComponents{0.0, 0.0};
  } else if (wind.directionTrue) {
    result.directionMagnetic = MagneticDirection(*wind.directionTrue, runway.variationEast);
    result.components = ResolveWind({.runwayHeading = runway.headingMagnetic,
                                     .windDirection = *result.directionMagnetic, .windSpeed = wind.speed});
  }
  return result;
}
