#pragma once
// The head-wind and cross-wind components of a wind on a runway.
struct WindComponents {
  double headWind;   // m/s, head wind positive, tail wind negative
  double crossWind;  // m/s, either side, never negative
};

// A wind and the runway it is put on, named at the call: the heading and
// the direction are both angles, and a swap would still compile.
struct WindOnRunway {
  double runwayHeading;  // degrees
  double windDirection;  // degrees, where the wind blows from
  double windSpeed;      // m/s
};

WindComponents ResolveWind(const WindOnRunway& wind);
