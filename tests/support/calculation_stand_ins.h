#pragma once
// Stand-ins for the calculations, so that every path of the chains and of
// their users is reached with chosen numbers: each returns what the script
// says, notes its call and what it was given, and the takeoff and landing
// ones write their name as a protocol line.
#include <cstdint>
#include <string>
#include <vector>

#include "chains/calculations.h"

struct Script {
  RunwayLimitedResult runway{kCalcOk, 190.0, 2950.5, 453.0388, kLimitParameterD};
  ObstacleResult obstacle{ObstacleOutcome::kOk, 180.25};
  TakeoffSpeedsResult speeds{kCalcOk, 250, 260, 270, 330};
  MaxLandingMassResult landing{kCalcOk, 172.25};
  LandingSpeedsResult landingSpeeds{kCalcOk, 260, 240};
  ExpectedNoiseResult noise{kCalcOk, false, 450, 88.5};
  NoiseLimitedResult noiseLimit{kCalcOk, 209.6, 0.92, 87.5, 89.1, 205.3, true};

  std::vector<std::string> calls;  // "runway", "obstacle", "speeds", "landing", "landingSpeeds"
  double runwayLengthSeen = 0, altitudeSeen = 0, actualMassSeen = 0, correctedAsdaSeen = 0, packedXSeen = 0;
  RunwayCategory categorySeen = kCategoryDry;
  std::uint8_t depthCodeSeen = 0;
  bool alternateSeen = false;
};

// The calculations answering from s, which must outlive them.
Calculations StandIns(Script& s);
