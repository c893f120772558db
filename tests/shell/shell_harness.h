#pragma once
// Driving the shell's dialogues with scripted keys: a virtual screen, a
// protocol file in a fresh directory, and takeoff calculations that return
// set results and record what they were given.
#include <string>
#include <vector>

#include "platform/cp866.h"
#include "platform/scripted_keys.h"
#include "shell/shell_context.h"

// What the fake calculations were called with.
struct RunwayLimitedCall {
  double runwayLength, stopwayLength, clearwayLength, runwaySlope, airTemperature, headWind, crossWind,
      airfieldPressure, frictionCoefficient;
  RunwayCategory runwayCategory;
  std::uint8_t depthCode, flapAngle;
};
struct ObstacleCall {
  std::uint8_t flapAngle;
  double airTemperature, pressureAltitude, headWind, obstacleHeight, obstacleDistance;
};
struct SpeedsCall {
  double actualTakeoffMass, correctedAsda, packedX;
  std::uint8_t flapAngle;
};

struct FakeTakeoff {
  RunwayLimitedResult runway{kCalcOk, 190.0, 3100.0, 0.5, kLimitClimbGradient};
  ObstacleResult obstacle{ObstacleOutcome::kOk, 180.25};
  TakeoffSpeedsResult speeds{kCalcOk, 251.4, 262.6, 273.5, 330.0};
  std::vector<RunwayLimitedCall> runwayCalls;
  std::vector<ObstacleCall> obstacleCalls;
  std::vector<SpeedsCall> speedsCalls;
  std::string protocolLine = "line of the runway-limited mass";  // written by each runway call

  ::Calculations Calculations();
};

struct ShellHarness {
  explicit ShellHarness(WindEntry windEntry = WindEntry::kHeadingAndSpeed);

  ScriptedKeys keys;
  TextUi ui{keys};
  std::string dir;
  FakeTakeoff fake;
  ShellSetup setup;

  // Runs the whole menu until it returns; false when the script ran out first.
  bool RunMenu();
  std::string ProtocolPath() const { return setup.protocolPath; }
  bool ProtocolExists() const;
  std::string ProtocolText() const;
};

// One screen of a run, for tests of a single dialogue step.
struct ShellOnScreen {
  explicit ShellOnScreen(WindEntry windEntry = WindEntry::kHeadingAndSpeed);
  ShellHarness h;
  ProtocolFile protocol;
  Shell shell;
};

// The keys of one takeoff input screen, field by field: each text is typed
// and ended with Enter (an empty one accepts the value offered). The
// optional fields are typed only when the screen asks for them.
struct TakeoffKeys {
  std::string heading, runway, stopway, clearway = "200", pressure, temperature, windDirection, windSpeed;
  int runwayStateMoves = 0;  // Down presses in the runway-state list before Enter
  const char* depth = nullptr;  // nullptr: not asked
  const char* friction = nullptr;
  std::string airConditioning, slope, flap, obstacle;
  const char* obstacleHeight = nullptr;
  const char* obstacleDistance = nullptr;
};
void TypeTakeoff(ScriptedKeys& keys, const TakeoffKeys& fields, WindEntry windEntry = WindEntry::kHeadingAndSpeed);

// The screen as it was shown when the last key of the script was read.
const TextScreen& ScreenAtLastKey(const ScriptedKeys& keys);

// A row as the user reads it: UTF-8, trailing blanks dropped.
std::string ShownRow(const TextScreen& screen, int row);
// The row that the given texts (UTF-8) at their columns make, in the same form.
std::string RowOf(std::initializer_list<std::pair<int, std::string_view>> placed);
// The row of one text centred, in the same form.
std::string CentredRow(std::string_view utf8);

// Column 4 plus the 34 characters of a takeoff prompt.
inline constexpr int kTakeoffFieldColumn = 38;
