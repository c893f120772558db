#pragma once
// The head-wind and cross-wind components of a wind on a runway.
struct WindComponents {
  double headWind;   // m/s, head wind positive, tail wind negative
  double crossWind;  // m/s, either side, never negative
};

// windDirection is where the wind blows from; both angles in degrees.
WindComponents ResolveWind(double runwayHeading, double windDirection, double windSpeed);
