#pragma once
// The reported wind on a runway: the report gives the direction from true
// north, the screens measure it from magnetic north as the runway heading
// is, so the direction is turned by the magnetic variation first, and the
// components then come from ResolveWind as the screens derive them.
#include <optional>

#include "chains/wind_components.h"
#include "weather/weather_report.h"

// Magnetic from true: magnetic = true - variation (east positive), within
// (0, 360]: north is 360 as the reports write it.
double MagneticDirection(double directionTrue, double variationEast);

struct RunwayWind {
  std::optional<double> directionMagnetic;  // unset when variable or calm
  double speed = 0;                         // m/s, the mean wind
  std::optional<WindComponents> components; // unset when variable: left to the crew
};

// The runway the wind is taken onto: its heading from magnetic north and
// the magnetic variation there (degrees, east positive), named at the call.
struct RunwayBearing {
  double headingMagnetic;
  double variationEast;
};

// A calm has no direction but no components either: both are 0. A
// variable wind's components are the crew's.
RunwayWind RunwayWindFromReport(const ReportWind& wind, const RunwayBearing& runway);
