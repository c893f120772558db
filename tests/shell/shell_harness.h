#pragma once
// Driving the shell's dialogues with scripted keys: a virtual screen, a
// protocol file in a fresh directory, and takeoff calculations that return
// set results and record what they were given.
#include <string>
#include <vector>

#include "platform/text/cp866.h"
#include "platform/screen/scripted_keys.h"
#include "shell/chart_screen.h"
#include "shell/shell_context.h"

// What the fake calculations were called with.
using RunwayLimitedCall = RunwayLimitedInputs;
using ObstacleCall = ObstacleInputs;
using SpeedsCall = TakeoffSpeedsInputs;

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

using MaxLandingMassCall = MaxLandingMassInputs;
using LandingSpeedsCall = LandingSpeedsInputs;

// Landing calculations with set results; the mass call writes one protocol line.
struct FakeLanding {
  MaxLandingMassResult mass{kCalcOk, 172.25};
  LandingSpeedsResult speeds{kCalcOk, 255.4, 212.6};
  std::vector<MaxLandingMassCall> massCalls;
  std::vector<LandingSpeedsCall> speedsCalls;
  std::string protocolLine = "line of the maximum landing mass";

  void Into(::Calculations& c);
};

struct NoiseCall {
  double noiseTakeoffMass, airfieldPressure, airTemperature, headWind, receiverDistance, receiverOffset;
  std::uint8_t flapAngle;
  double setNoiseLevel;  // item 4 only
};

struct FakeNoise {
  ExpectedNoiseResult expected{kCalcOk, false, 468.4, 95.64};
  NoiseLimitedResult limited{kCalcOk, 320.4, 0.844, 89.24, 88.96, 184.54, true};
  std::vector<NoiseCall> expectedCalls;
  std::vector<NoiseCall> limitedCalls;

  void Into(::Calculations& c);
};

// A chart shown beside the text screen, as a window is, whose keys wait
// until the chart has been computed: the scripted keys are all pressed
// ahead, and the chart would swallow them.
struct WindowLikeShow final : ChartShow, ChartSurface, KeySource {
  explicit WindowLikeShow(KeySource& keys) : keys(keys) {}
  ChartSurface& Surface() override { return *this; }
  void Close() override {}
  KeySource& Keys() override { return *this; }
  bool TextScreenVisible() const override { return true; }
  void Note(std::string_view) override {}
  void Show(const ChartPlot&) override { ++*shows; }
  KeyCode ReadKey() override { return keys.ReadKey(); }
  bool KeyWaiting() override { return false; }
  KeySource& keys;
  int* shows = nullptr;  // counts the pictures shown
};

struct ShellHarness {
  explicit ShellHarness(WindEntry windEntry = WindEntry::kHeadingAndSpeed);

  ScriptedKeys keys;
  TextUi ui{keys};
  std::string dir;
  FakeTakeoff fake;
  FakeLanding landing;
  FakeNoise noise;
  ShellSetup setup;

  // Runs the whole menu until it returns; false when the script ran out first.
  bool RunMenu();
  // Charts are then shown as in a window, counted in shows.
  void ShowChartsLikeAWindow(int& shows);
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

// The keys of one landing input screen, in the same way; in perfcalc_wc the
// wind direction and speed are the head and cross wind.
struct LandingKeys {
  std::string heading, runway, pressure, temperature, windDirection, windSpeed;
  int runwayStateMoves = 0;
  const char* depth = nullptr;  // nullptr: not asked
  const char* friction = nullptr;
  std::string slope, alternate;
};
void TypeLanding(ScriptedKeys& keys, const LandingKeys& fields, WindEntry windEntry = WindEntry::kHeadingAndSpeed);

// The keys of one noise input screen; the set level only for item 4.
struct NoiseKeys {
  std::string pressure, temperature, headWind, flap, mass, distance, offset;
  const char* setLevel = nullptr;
};
void TypeNoise(ScriptedKeys& keys, const NoiseKeys& fields);

// The screen as it was shown when the last key of the script was read.
const TextScreen& ScreenAtLastKey(const ScriptedKeys& keys);

// A row as the user reads it: UTF-8, trailing blanks dropped.
std::string ShownRow(const TextScreen& screen, int row);
// The row that the given texts (UTF-8) at their columns make, in the same form.
std::string RowOf(std::initializer_list<std::pair<int, std::string_view>> placed);
// The row of one text centred, in the same form.
std::string CentredRow(std::string_view utf8);

// Column 4 plus the 34 characters of a takeoff prompt (the landing and
// noise prompts have the same length).
inline constexpr int kTakeoffFieldColumn = 38;
