#pragma once
// A landing data file whose nomograms are simple enough to work the results
// out by hand (all other records zero):
//   climb-limited mass     200 - t/2 at 500 m, 190 - t/2 at 1000 m
//   tyre-limited mass      185 - H/64 - Y/4 with Y = t; a tail wind w takes 2w off
//   X1                     30 + dT/8 + H/256
//   alternate airfield     0.75 L
//   X2                     L/64, plus 1, 2, 3 above 30, 35, 40 C
//   distance nomogram      X2 = X1/2 + 3m/16 (X1 up to 33), 2 less above 33
//   runway-state grid      L (0.5 + mu)
//   approach speed         100 + m/2
// At 760 mm Hg, 15 C, calm air and 3000 m this gives 202.5, 181.25 and 170 t.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fixture_file.h"
#include "protocol_lines.h"
#include "landing/landing.h"

NomogramFixture LandingFixture();

// The conditions of one maximum-landing-mass call, defaults as above.
struct LandingInput {
  double runwayLength = 3000;
  double runwaySlope = 0;
  double airTemperature = 15;
  double headWind = 0;
  double crossWind = 0;
  double airfieldPressure = 760;
  double frictionCoefficient = 0.5;
  int runwayCategory = 0;  // the manual's number 0..11
  bool alternateAirfield = false;
  std::uint8_t depthCode = 0;
};

struct LandingRun {
  MaxLandingMassResult result;
  std::vector<std::string> lines;  // the protocol, converted to UTF-8
};

MaxLandingMassInputs AsInputs(const LandingInput& in);
LandingRun RunMaxLandingMass(const NomogramSource& data, const LandingInput& in);

// The protocol line that starts with label, "" when there is none.
std::string LineWithLabel(const std::vector<std::string>& lines, std::string_view label);

