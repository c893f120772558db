#pragma once
// The one store of conditions for the whole run, with the values a run
// starts from (the field catalogue's initial values), and the last results
// of each task. A field that several screens edit exists once here, so a
// value accepted on one screen is the value the next screen offers. The
// batch program's requests start from the same values.
#include <cstdint>

#include "chains/condition_field.h"
#include "chains/runway_state.h"
#include "nomogram/calc_types.h"

struct HeldConditions {
  using F = ConditionField;
  double runwayHeading = InitialOf<double>(F::kRunwayHeading);    // degrees (entered in perfcalc only)
  double runwayLength = InitialOf<double>(F::kRunwayLength);      // m
  double stopwayLength = InitialOf<double>(F::kStopwayLength);    // m
  double clearwayLength = InitialOf<double>(F::kClearwayLength);  // m
  double airfieldPressure = InitialOf<double>(F::kAirfieldPressure);  // mm Hg
  double pressureAltitude = 0;  // m, derived from the pressure
  double airTemperature = InitialOf<double>(F::kAirTemperature);  // degrees C
  double windDirection = InitialOf<double>(F::kWindDirection);  // degrees, where the wind blows from (perfcalc only)
  double windSpeed = InitialOf<double>(F::kWindSpeed);          // m/s (perfcalc only)
  double headWind = InitialOf<double>(F::kHeadWind);            // m/s, tail wind negative
  double crossWind = InitialOf<double>(F::kCrossWind);          // m/s; signed as entered in perfcalc_wc
  RunwayState runwayState = InitialOf<RunwayState>(F::kRunwayState);
  std::uint8_t precipitationDepth = InitialOf<std::uint8_t>(F::kPrecipitationDepth);  // mm
  RunwayCategory runwayCategory = kCategoryDry;  // derived from the state and the depth
  double frictionCoefficient = InitialOf<double>(F::kFrictionCoefficient);
  int airConditioningOn = InitialOf<int>(F::kAirConditioningOn);  // 0 off, 1 on
  double runwaySlope = InitialOf<double>(F::kRunwaySlope);        // percent, downhill negative
  std::uint8_t flapAngle = InitialOf<std::uint8_t>(F::kFlapAngle);  // degrees
  int obstaclePresent = InitialOf<int>(F::kObstaclePresent);        // 0 no, 1 yes
  double obstacleHeight = InitialOf<double>(F::kObstacleHeight);    // m
  double obstacleDistance = InitialOf<double>(F::kObstacleDistance);  // m from the start point
  std::uint8_t depthCode = 0;  // depth in whole mm, plus 100 with the air conditioning on (takeoff)
  std::uint8_t landingFlapAngle = 40;  // degrees, never changed
  double noiseTakeoffMass = InitialOf<double>(F::kNoiseTakeoffMass);  // t
  double receiverDistance = InitialOf<double>(F::kReceiverDistance);  // m
  double receiverOffset = InitialOf<double>(F::kReceiverOffset);      // m
  double setNoiseLevel = InitialOf<double>(F::kSetNoiseLevel);        // dBA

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

// The catalogue defines the initial values the members above take: every
// user of the held conditions sees it.
#include "chains/field_catalogue.h"  // IWYU pragma: export
