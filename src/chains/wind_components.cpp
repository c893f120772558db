#include "chains/wind_components.h"

#include <cmath>
#include <numbers>


WindComponents ResolveWind(const WindOnRunway& wind) {
  const double windSpeed = wind.windSpeed;
  const double angle = (wind.windDirection - wind.runwayHeading) * std::numbers::pi / 180.0;
  // Adding 0.0 turns the -0.0 of a calm from behind into 0, so that it is
  // shown as a head wind of 0.0 rather than "-0.0".
  const double headWind = windSpeed * std::cos(angle) + 0.0;
  const double crossWind = std::fabs(windSpeed * std::sin(angle));
  return {headWind, crossWind};
}
