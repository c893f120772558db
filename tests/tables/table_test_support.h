#pragma once
// Stand-in calculations for the table: each result a simple function of the
// conditions it is given, a failure wherever a test asks for one, and a
// protocol line per call so that the computing order can be read back.
#include <functional>
#include <string>
#include <vector>

#include "tables/table_request.h"
#include "chains/calculations.h"
#include "chains/held_conditions.h"

struct TableFakes {
  // Runway-limited mass 200 - t; fails (code 5) where failRunway says so.
  std::function<bool(double airTemperature, double headWind, double pressure)> failRunway = [](double, double, double) {
    return false;
  };
  // Obstacle mass 150 + wind; the search fails where failObstacle says so.
  std::function<bool(double airTemperature, double headWind)> failObstacle = [](double, double) { return false; };
  // V1 = mass + 100; fails (code 7) where failSpeeds says so.
  std::function<bool(double mass)> failSpeeds = [](double) { return false; };
  // Landing mass 180 - t (code 4 where failLanding); braking speed mass + 50
  // (code 4 where failLandingSpeeds).
  std::function<bool(double airTemperature)> failLanding = [](double) { return false; };
  std::function<bool(double mass)> failLandingSpeeds = [](double) { return false; };

  std::vector<double> obstacleAltitudes;  // the pressure altitude of every obstacle call
  std::vector<double> speedsMasses;       // the mass of every speeds call
  std::function<void()> onRunwayCall;     // runs inside each runway-limited call

  Calculations Make();
};

// The conditions with the altitude, category and depth code derived for a
// takeoff, as the input screen leaves them held.
HeldConditions DerivedForTakeoff(HeldConditions held);

// A file's bytes as they are on disk (empty when it cannot be read).
std::string ReadBytes(const std::string& path);

// A parameter of the kind with the values.
TableParameter Parameter(TableParameterKind kind, std::vector<double> values);

// The example table (title TEST, the bundled
// data, temperatures 60 to 100 for which no takeoff is possible): the file
// as it must come out, byte for byte (CP866, CR LF): the layout's lines
// with the cross-wind and units lines before the table and the line on the
// nines after it.
std::string ExampleTableFile();
