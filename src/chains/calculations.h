#pragma once
// The calculations the chains call: the real ones, unless a test puts
// stand-ins in their place to steer a chain down one of its paths.
#include <functional>

#include "landing/landing.h"
#include "noise/noise.h"
#include "takeoff/takeoff.h"

struct Calculations {
  std::function<decltype(RunwayLimitedTakeoffMass)> runwayLimitedTakeoffMass = RunwayLimitedTakeoffMass;
  std::function<decltype(ObstacleLimitedMass)> obstacleLimitedMass = ObstacleLimitedMass;
  std::function<decltype(TakeoffSpeeds)> takeoffSpeeds = TakeoffSpeeds;
  std::function<decltype(MaxLandingMass)> maxLandingMass = MaxLandingMass;
  std::function<decltype(LandingSpeeds)> landingSpeeds = LandingSpeeds;
  std::function<decltype(ExpectedTakeoffNoise)> expectedTakeoffNoise = ExpectedTakeoffNoise;
  std::function<decltype(NoiseLimitedTakeoff)> noiseLimitedTakeoff = NoiseLimitedTakeoff;
};
