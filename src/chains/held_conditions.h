#pragma once
// The one store of conditions for the whole run, with the values a run
// starts from, and the last results of each task. A field that several
// screens edit exists once here, so a value accepted on one screen is the
// value the next screen offers. The batch program's requests start from the
// same values.
#include <cstdint>

#include "nomogram/calc_types.h"

struct HeldConditions {
  double runwayHeading = 0;       // degrees (entered in perfcalc only)
  double runwayLength = 2500;     // m
  double stopwayLength = 200;     // m
  double clearwayLength = 0;      // m
  double airfieldPressure = 760;  // mm Hg
  double pressureAltitude = 0;    // m, derived from the pressure
  double airTemperature = 15;     // degrees C
  double windDirection = 0;       // degrees, where the wind blows from (perfcalc only)
  double windSpeed = 0;           // m/s (perfcalc only)
  double headWind = 0;            // m/s, tail wind negative
  double crossWind = 0;           // m/s; signed as entered in perfcalc_wc
  int runwayState = 1;            // 1..7, 1 dry
  std::uint8_t precipitationDepth = 0;  // mm
  RunwayCategory runwayCategory = 0;    // derived from the state and the depth
  double frictionCoefficient = 0.7;
  double crossWindLimit = 0;            // m/s, derived
  int airConditioningOn = 1;            // 0 off, 1 on
  double runwaySlope = 0;               // percent, downhill negative
  std::uint8_t flapAngle = 30;          // degrees
  int obstaclePresent = 0;              // 0 no, 1 yes
  double obstacleHeight = 100;          // m
  double obstacleDistance = 5000;       // m from the start point
  std::uint8_t depthCode = 0;           // depth in whole mm, plus 100 with the air conditioning on (takeoff)
  std::uint8_t landingFlapAngle = 40;   // degrees, never changed
  double noiseTakeoffMass = 210;        // t
  double receiverDistance = 10000;      // m
  double receiverOffset = 0;            // m
  double setNoiseLevel = 90;            // dBA

  friend bool operator==(const HeldConditions&, const HeldConditions&) = default;
};

struct TakeoffResults {
  double startLimitedMass = 0;     // t; after the display the smaller of it and the obstacle mass
  double obstacleLimitedMass = 0;  // t; 300 when there is no obstacle
  double correctedAsda = 0;        // m, handed from the mass to the speeds unchanged
  double packedX = 0;              // handed from the mass to the speeds unchanged
  double actualTakeoffMass = 0;    // t, entered
  double speedV1 = 0, speedVR = 0, speedV2 = 0, speedV4 = 0;  // km/h
};

struct LandingResults {
  double maxLandingMass = 0;     // t
  double actualLandingMass = 0;  // t, entered
  double approachSpeed = 0;      // km/h
  double maxBrakingSpeed = 0;    // km/h
};

struct NoiseResults {
  double flyoverHeight = 0;   // m, expected noise
  double noiseLevel = 0;      // dBA
  double throttleHeight = 0;  // m, takeoff at a set noise level
  double engineMode = 0;      // fraction of nominal
  double rotorSpeed = 0;      // percent
  double maxNoiseMass = 0;    // t
  bool noiseEnsured = true;
};
