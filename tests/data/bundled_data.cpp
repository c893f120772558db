/*
 * Runs the takeoff, obstacle, landing and noise calculations on one shared data source for the
 * tests, and walks index lattices over their results. The runners turn a plain case struct into
 * the calculation's inputs. Secant results reach a test through a file-wide pointer: constructing
 * a SecantRecording sets it and installs the hook, Record appends to it, and the destructor clears
 * both. ExpectTrends rests on ForEachStepAlong, which rests on ForEachPoint and PointNumber, so
 * results stored in visiting order can be looked up by position.
 */
#include "bundled_data.h"

#include <gtest/gtest.h>

#include "nomogram/atmosphere.h"
#include "chains/runway_rules.h"

namespace {

// Not owned: it points at the live recording and is null while there is none. Record is a plain
// function with no state of its own, so it finds its target here.
SecantRecording* recording = nullptr;

void Record(const SecantResult& result) {
  if (recording != nullptr) recording->searches.push_back(result);
}

}  // namespace

const NomogramSource& BundledData() {
  // The function-local static is built on the first call; later calls return the same object, so
  // the reference stays valid between tests.
  static const NomogramSource source = PreloadedNomogramSource(PERFCALC_BUNDLED_DATA);
  return source;
}

RunwayLimitedResult RunTakeoff(const TakeoffCase& c) {
  const RunwayCategory category = DeriveRunwayCategory(static_cast<RunwayState>(c.runwayState), c.precipitationDepth);
  // The code comes back as a double, and a braced initialiser refuses that narrowing, hence the
  // explicit cast to uint8_t below.
  const double depthCode = DepthCodeOf(static_cast<RunwayState>(c.runwayState), c.precipitationDepth, c.airConditioningOn);
  NullProtocol protocol;
  return RunwayLimitedTakeoffMass(BundledData(), protocol,
                                  {.runwayLength = c.runwayLength,
                                   .stopwayLength = c.stopwayLength,
                                   .clearwayLength = c.clearwayLength,
                                   .runwaySlope = c.runwaySlope,
                                   .airTemperature = c.airTemperature,
                                   .headWind = c.headWind,
                                   .crossWind = 0.0,
                                   .airfieldPressure = c.airfieldPressure,
                                   .frictionCoefficient = c.frictionCoefficient,
                                   .runwayCategory = category,
                                   .depthCode = static_cast<std::uint8_t>(depthCode),
                                   .flapAngle = c.flapAngle});
}

// Needs the result of RunTakeoff for the same case, since the corrected distance and packedX come
// from it. The mass is separate, so speeds can be asked for a mass other than the runway limit.
TakeoffSpeedsResult RunTakeoffSpeeds(const TakeoffCase& c, const RunwayLimitedResult& runway, double mass) {
  NullProtocol protocol;
  return TakeoffSpeeds(BundledData(), protocol,
                       {.actualTakeoffMass = mass,
                        .correctedAsda = runway.correctedAsda,
                        .packedX = runway.packedX,
                        .flapAngle = c.flapAngle});
}

ObstacleResult RunObstacle(const TakeoffCase& c, double obstacleHeight, double obstacleDistance) {
  NullProtocol protocol;
  return ObstacleLimitedMass(BundledData(), protocol,
                             {.flapAngle = c.flapAngle,
                              .airTemperature = c.airTemperature,
                              .pressureAltitude = PressureAltitude(c.airfieldPressure),
                              .headWind = c.headWind,
                              .obstacleHeight = obstacleHeight,
                              .obstacleDistance = obstacleDistance});
}

MaxLandingMassResult RunLanding(const LandingCase& c) {
  const RunwayCategory category = DeriveRunwayCategory(static_cast<RunwayState>(c.runwayState), c.precipitationDepth);
  // A landing case has no air conditioning setting, so the code is always derived with it off.
  const double depthCode = DepthCodeOf(static_cast<RunwayState>(c.runwayState), c.precipitationDepth, false);
  NullProtocol protocol;
  return MaxLandingMass(BundledData(), protocol,
                        {.runwayLength = c.runwayLength,
                         .runwaySlope = c.runwaySlope,
                         .airTemperature = c.airTemperature,
                         .headWind = c.headWind,
                         .crossWind = 0.0,
                         .airfieldPressure = c.airfieldPressure,
                         .frictionCoefficient = c.frictionCoefficient,
                         .runwayCategory = category,
                         .alternateAirfield = c.alternateAirfield,
                         .depthCode = static_cast<std::uint8_t>(depthCode)});
}

namespace {

// Shared by both noise runners, so that the expected noise and the noise-limited mass start from
// identical inputs.
NoiseTakeoffInputs TakeoffOf(const NoiseCase& c) {
  return {.noiseTakeoffMass = c.noiseTakeoffMass,
          .airfieldPressure = c.airfieldPressure,
          .airTemperature = c.airTemperature,
          .headWind = c.headWind,
          .receiverDistance = c.receiverDistance,
          .receiverOffset = c.receiverOffset,
          .flapAngle = c.flapAngle};
}

}  // namespace

ExpectedNoiseResult RunExpectedNoise(const NoiseCase& c) { return ExpectedTakeoffNoise(BundledData(), TakeoffOf(c)); }

NoiseLimitedResult RunNoiseLimited(const NoiseCase& c, double setNoiseLevel) {
  return NoiseLimitedTakeoff(BundledData(), TakeoffOf(c), setNoiseLevel);
}

SecantRecording::SecantRecording() {
  // The pointer is set before the hook, so a reported search already has its target; the
  // destructor undoes the two in reverse. A second recording alive at once would take over the
  // pointer, and its end would stop the first one too.
  recording = this;
  SecantObserverHook() = Record;
}

SecantRecording::~SecantRecording() {
  SecantObserverHook() = nullptr;
  recording = nullptr;
}

void ForEachPoint(const std::vector<int>& axisSizes, const std::function<void(const std::vector<int>&)>& visit) {
  // Each size must be at least 1, because the all-zero point is visited before any size is looked
  // at. An empty size list gives one visit with an empty point.
  std::vector<int> point(axisSizes.size(), 0);
  for (;;) {
    visit(point);
    // Counts up like an odometer. With sizes {2, 3}, {0, 2} overflows its last index, resets it
    // and carries to {1, 0}; from {1, 2} both indices reset, axis drops to -1 and the walk ends.
    int axis = static_cast<int>(axisSizes.size()) - 1;
    while (axis >= 0 && ++point[axis] == axisSizes[axis]) point[axis--] = 0;
    if (axis < 0) return;
  }
}

int PointNumber(const std::vector<int>& axisSizes, const std::vector<int>& point) {
  int number = 0;
  // Mixed-radix number with the last axis as the units: for sizes {2, 3}, point {1, 2} gives (0 *
  // 2 + 1) * 3 + 2 = 5.
  for (std::size_t a = 0; a < axisSizes.size(); ++a) number = number * axisSizes[a] + point[a];
  return number;
}

void ForEachStepAlong(const std::vector<int>& axisSizes, int axis,
                      const std::function<void(const std::vector<int>&, int, int)>& visit) {
  ForEachPoint(axisSizes, [&](const std::vector<int>& p) {
    // The last point along the axis has no successor, so an axis of size 1 yields no steps at all.
    if (p[axis] + 1 >= axisSizes[axis]) return;
    std::vector<int> next = p;
    ++next[axis];
    visit(p, PointNumber(axisSizes, p), PointNumber(axisSizes, next));
  });
}

void ExpectTrends(const std::vector<int>& axisSizes, std::initializer_list<Trend> trends, TrendStep step,
                  const std::function<bool(int position)>& computed,
                  const std::function<double(int position)>& value,
                  const std::function<std::string(const std::vector<int>& point, int from, int to)>& describe) {
  for (const Trend& t : trends) {
    SCOPED_TRACE(t.what);
    int compared = 0;
    ForEachStepAlong(axisSizes, t.axis, [&](const std::vector<int>& p, int from, int to) {
      if (!computed(from) || !computed(to)) return;
      ++compared;
      // The sign folds both directions into one test: with direction -1, a fall from 150.0 to
      // 148.5 becomes +1.5 and passes.
      const double change = (value(to) - value(from)) * t.direction;
      if (step == TrendStep::kStrictly) {
        EXPECT_GT(change, 0.0) << describe(p, from, to);
      } else {
        EXPECT_GE(change, -0.05) << describe(p, from, to);
      }
    });
    // Steps with an uncomputed end are skipped silently, so this count keeps a trend from passing
    // on hardly any data.
    EXPECT_GT(compared, 100);
  }
}
