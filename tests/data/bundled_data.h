#pragma once
// The bundled data file data/kf86v.dat under the real calculations: its
// records read once, the inputs derived as the screens derive them, every
// secant search recorded, and small lattices of conditions to walk.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "landing/landing.h"
#include "noise/noise.h"
#include "nomogram/nomogram_file.h"
#include "nomogram/secant.h"
#include "takeoff/takeoff.h"

// The committed data file, read once for the whole test program.
const NomogramSource& BundledData();

// Takeoff conditions as the takeoff screen holds them (the initial values
// of the program: dry, calm, 760 mm Hg, 15 degrees, flaps 30, air
// conditioning on, stopway 200 m, clearway 0).
struct TakeoffCase {
  double runwayLength = 2500;
  double stopwayLength = 200;
  double clearwayLength = 0;
  double airfieldPressure = 760;
  double airTemperature = 15;
  double headWind = 0;
  double runwaySlope = 0;
  int runwayState = 1;
  double precipitationDepth = 0;
  double frictionCoefficient = 0.7;
  bool airConditioningOn = true;
  std::uint8_t flapAngle = 30;
};

// The runway-limited mass with the category and the depth code derived as
// the screen does (the depth counts for states 5 to 7; plus 100 with the air
// conditioning on).
RunwayLimitedResult RunTakeoff(const TakeoffCase& c);
TakeoffSpeedsResult RunTakeoffSpeeds(const TakeoffCase& c, const RunwayLimitedResult& runway, double mass);
// The obstacle-limited mass at the screen's pressure altitude.
ObstacleResult RunObstacle(const TakeoffCase& c, double obstacleHeight, double obstacleDistance);

// Landing conditions as the landing screen holds them.
struct LandingCase {
  double runwayLength = 2500;
  double airfieldPressure = 760;
  double airTemperature = 15;
  double headWind = 0;
  double runwaySlope = 0;
  int runwayState = 1;
  double precipitationDepth = 0;
  double frictionCoefficient = 0.7;
  bool alternateAirfield = false;
};

MaxLandingMassResult RunLanding(const LandingCase& c);

// Noise conditions as the noise screen holds them.
struct NoiseCase {
  double noiseTakeoffMass = 200;
  double airfieldPressure = 760;
  double airTemperature = 15;
  double headWind = 0;
  double receiverDistance = 6500;
  double receiverOffset = 0;
  std::uint8_t flapAngle = 30;
};

ExpectedNoiseResult RunExpectedNoise(const NoiseCase& c);
NoiseLimitedResult RunNoiseLimited(const NoiseCase& c, double setNoiseLevel);

// Records every secant search while it lives (one at a time).
struct SecantRecording {
  SecantRecording();
  ~SecantRecording();
  SecantRecording(const SecantRecording&) = delete;
  SecantRecording& operator=(const SecantRecording&) = delete;
  std::vector<SecantResult> searches;
};

// The most passes the nomograms may need.
inline constexpr int kMostSecantPasses = 30;

// A lattice of conditions: one index per axis. Calls visit for every point,
// the last axis varying fastest.
void ForEachPoint(const std::vector<int>& axisSizes, const std::function<void(const std::vector<int>&)>& visit);
// The point's position in a flat list of all points (same order).
int PointNumber(const std::vector<int>& axisSizes, const std::vector<int>& point);
// Calls visit for every point that has a next point along axis, with the
// positions of the two in the flat list: a trend is checked step by step.
void ForEachStepAlong(const std::vector<int>& axisSizes, int axis,
                      const std::function<void(const std::vector<int>& point, int from, int to)>& visit);

// Along one axis of a lattice, the value at the next point compared with
// this one: direction +1, it may not be lower; -1, it may not be higher.
struct Trend {
  const char* what;
  int axis;
  int direction;
};

// How far a step may go against its trend.
enum class TrendStep {
  kWithinRounding,  // 0.05 against it at most: a mass rounded to 0.1 t
  kStrictly,        // not at all, and not stand still either
};

// Checks each trend at every step along its axis where both points were
// computed (computed, by position in the flat list of points), on value;
// each trend must be compared on more than a hundred steps. describe names
// the step (the point, the positions of it and the next) in a failure.
void ExpectTrends(const std::vector<int>& axisSizes, std::initializer_list<Trend> trends, TrendStep step,
                  const std::function<bool(int position)>& computed,
                  const std::function<double(int position)>& value,
                  const std::function<std::string(const std::vector<int>& point, int from, int to)>& describe);
