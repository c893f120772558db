#pragma once
// A small data file on which every takeoff nomogram is a simple linear form,
// so that each expected value can be worked out by hand, and the conditions of
// one ordinary takeoff on it.
//
// On this file, with flaps 30, no slope and calm air, every distance
// correction is the identity; D = (TODA + ASDA)/2 and R = (TORA + ASDA)/2;
// V1/VR by D = 1.5 - (TODA + ASDA)/10000, by R = 1.4 - (TORA + ASDA)/10000;
// Xd = 40 + dT/2 + H/100, Xr = 30 + dT/2 + H/100 (5 more each with the air
// conditioning on); the D chart gives D = 15 m + 10 Xd, the R chart
// (R - 600)/40 = m/4 + Xr/2. The left edges of both nomograms lie far away.
#include <cstdint>
#include <string>
#include <vector>

#include "fixture_file.h"
#include "protocol_lines.h"
#include "nomogram/protocol.h"
#include "takeoff/takeoff.h"

NomogramFixture TakeoffFixture();

// Runway 3000 m, stopway 200, clearway 400, dry, 15 degrees, 760 mm Hg,
// calm, friction 0.6, flaps 30, air conditioning off. On TakeoffFixture:
// MD 190, MR 185, climb mass 225, tyre mass 205; result 185 t by R.
struct RunwayInputs {
  double runwayLength = 3000;
  double stopwayLength = 200;
  double clearwayLength = 400;
  double runwaySlope = 0;
  double airTemperature = 15;
  double headWind = 0;
  double crossWind = 0;
  double airfieldPressure = 760;
  double frictionCoefficient = 0.6;
  int runwayCategory = 0;  // the manual's number 0..11
  std::uint8_t depthCode = 0;
  std::uint8_t flapAngle = 30;
};

RunwayLimitedInputs AsInputs(const RunwayInputs& in);

// An obstacle 50 m high 5000 m from the start, flaps 30, 15 degrees at sea
// level, calm air.
inline constexpr ObstacleInputs kOrdinaryObstacle{.flapAngle = 30,
                                                  .airTemperature = 15,
                                                  .pressureAltitude = 0,
                                                  .headWind = 0,
                                                  .obstacleHeight = 50,
                                                  .obstacleDistance = 5000};
RunwayLimitedResult RunRunwayLimited(const NomogramSource& data, ProtocolSink& protocol, const RunwayInputs& in);

