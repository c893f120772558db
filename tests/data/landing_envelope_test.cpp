// Over a lattice of the conditions the landing screen accepts, the bundled
// data under the real calculations gives finite numbers, settled searches,
// "outside the nomogram" only where the mass falls under the chart's 120 t,
// and the trends a pilot expects.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bundled_data.h"
#include "nomogram/atmosphere.h"

namespace {

// The values index both a lattice point and kSizes, so the order here must match the order of the
// sizes. Left unscoped so that they convert to int.
enum Axis { kRunway, kPressure, kTemperature, kWind, kSlope, kSurface, kAlternate };
// Makes 21600 points. Each size must equal the number of values its axis can pick from: five
// runways, four pressures, nine surfaces and so on.
const std::vector<int> kSizes = {5, 4, 5, 4, 3, 9, 2};

// This and the next three lists must stay in ascending order, because the trend test takes a
// higher index to mean a larger value.
const double kRunways[] = {1300, 1800, 2500, 3200, 4000};
const double kPressures[] = {674, 720, 760, 787};
const double kWinds[] = {-5, 0, 10, 20};
const double kSlopes[] = {-2, 0, 2};

// -45, 0, 25, 33 degrees and the highest the screen admits.
double TemperatureAt(int index, double pressure) {
  // A pressure altitude below zero counts as zero. The result depends on the pressure, so at the
  // last temperature index a step along the pressure axis can change the temperature as well.
  const double highest = MaxAirTemperature(std::fmax(0.0, PressureAltitude(pressure)), 45);
  const double temperatures[] = {-45, 0, 25, 33, highest};
  return temperatures[index];
}

// State, depth and friction form one axis, so the lattice holds only the combinations listed and
// not their full product.
struct Surface {
  int state;
  double depth;
  double friction;
};
// Every surface the landing screen admits, the states in the pick list's
// order with their depths.
const Surface kSurfaces[] = {
    {1, 0, 0.7}, {2, 0, 0.5}, {3, 0, 0.5}, {4, 0, 0.5},  {5, 2, 0.5},
    {6, 2, 0.5}, {6, 8, 0.5}, {7, 2, 0.5}, {7, 20, 0.5},
};

LandingCase CaseAt(const std::vector<int>& p) {
  LandingCase c;
  c.runwayLength = kRunways[p[kRunway]];
  c.airfieldPressure = kPressures[p[kPressure]];
  // The pressure must already be set, since the highest temperature is worked out from it.
  c.airTemperature = TemperatureAt(p[kTemperature], c.airfieldPressure);
  c.headWind = kWinds[p[kWind]];
  c.runwaySlope = kSlopes[p[kSlope]];
  const Surface& s = kSurfaces[p[kSurface]];
  c.runwayState = s.state;
  c.precipitationDepth = s.depth;
  c.frictionCoefficient = s.friction;
  c.alternateAirfield = p[kAlternate] == 1;
  return c;
}

// Friction is left out: within kSurfaces, state and depth already identify the row.
std::string Describe(const LandingCase& c) {
  return "runway " + std::to_string(c.runwayLength) + " pressure " + std::to_string(c.airfieldPressure) +
         " temperature " + std::to_string(c.airTemperature) + " wind " + std::to_string(c.headWind) + " slope " +
         std::to_string(c.runwaySlope) + " state " + std::to_string(c.runwayState) + " depth " +
         std::to_string(c.precipitationDepth) + " alternate " + std::to_string(c.alternateAirfield);
}

// Conditions stay beside the result so that a failure can name them without rebuilding the case
// from its position.
struct Outcome {
  LandingCase conditions;
  MaxLandingMassResult result;
  std::vector<SecantResult> searches;
};

// Computed on the first call and then shared by the tests. Outcomes are stored in ForEachPoint's
// order, so PointNumber(kSizes, p) is the index of point p.
const std::vector<Outcome>& Lattice() {
  static const std::vector<Outcome> outcomes = [] {
    std::vector<Outcome> all;
    ForEachPoint(kSizes, [&](const std::vector<int>& p) {
      // A new recording for each point keeps its searches apart from those of other points. It
      // must exist before RunLanding, or the hook would not be in place.
      SecantRecording recording;
      const LandingCase c = CaseAt(p);
      all.push_back({c, RunLanding(c), {}});
      // Copied once the run has filled the list and before the recording ends with this visit.
      all.back().searches = recording.searches;
    });
    return all;
  }();
  return outcomes;
}

TEST(LandingEnvelope, ResultsAreSound) {
  int computed = 0;
  for (const Outcome& o : Lattice()) {
    SCOPED_TRACE(Describe(o.conditions));
    const MaxLandingMassResult& r = o.result;
    EXPECT_TRUE(std::isfinite(r.maxLandingMass));
    for (const SecantResult& s : o.searches) {
      // Asked for failed results too: an error code does not excuse an unsettled search.
      EXPECT_TRUE(s.ok);
      EXPECT_LE(s.passes, kMostSecantPasses);
    }
    // The failures the screen lets through: a runway too short or too
    // slippery for 120 t, and air more than 30 degrees above standard at the
    // highest temperatures it admits.
    const double deviation = o.conditions.airTemperature -
                             StandardTemperature(std::fmax(0.0, PressureAltitude(o.conditions.airfieldPressure)));
    if (r.calcError == kCalcOutsideNomogram) {
      EXPECT_LT(r.maxLandingMass, 120.0);
    } else if (r.calcError == kCalcTemperatureTooHigh) {
      EXPECT_GT(deviation, 30.0);
    } else {
      // Any other error code ends the test here, so the two failures above are the only ones
      // accepted.
      ASSERT_EQ(r.calcError, kCalcOk);
      EXPECT_GE(r.maxLandingMass, 120.0);
      EXPECT_LE(r.maxLandingMass, 175.0);
      ++computed;
    }
  }
  // Keeps the test from passing when most of the lattice fails: more than 5000 of the 21600 points
  // must give a mass.
  EXPECT_GT(computed, 5000);
}

TEST(LandingEnvelope, MassFollowsThePilotsTrends) {
  const std::vector<Outcome>& all = Lattice();
  // The surface axis is absent because its rows do not form a single order from better to worse;
  // the contamination test compares them along separate sequences. The lambdas receive positions,
  // which index the outcomes directly.
  ExpectTrends(
      kSizes,
      {
          {"longer runway", kRunway, +1},    {"higher airfield pressure (lower altitude)", kPressure, +1},
          {"warmer air", kTemperature, -1},  {"more head wind, less tail wind", kWind, +1},
          {"more uphill slope", kSlope, +1}, {"alternate airfield rather than destination", kAlternate, +1},
      },
      TrendStep::kWithinRounding, [&](int i) { return all[i].result.calcError == kCalcOk; },
      [&](int i) { return all[i].result.maxLandingMass; },
      [&](const std::vector<int>&, int from, int to) {
        return Describe(all[from].conditions) + " -> " + Describe(all[to].conditions);
      });
}

TEST(LandingEnvelope, ContaminationLowersTheMass) {
  // Indices into the surfaces: from dry through damp, wet, water patches to
  // flooded; through slush or wet snow; through dry snow.
  const std::vector<std::vector<int>> sequences = {{0, 1, 2, 3, 4}, {0, 5, 6}, {0, 7, 8}};
  const std::vector<Outcome>& all = Lattice();
  int compared = 0;
  ForEachPoint(kSizes, [&](const std::vector<int>& p) {
    // Takes each combination of the other six axes once, 2400 in all. Each then offers 4 + 2 + 2 =
    // 8 neighbouring pairs, some of which drop out below for want of a computed mass.
    if (p[kSurface] != 0) return;
    for (const std::vector<int>& sequence : sequences) {
      for (std::size_t k = 1; k < sequence.size(); ++k) {
        std::vector<int> before = p;
        std::vector<int> after = p;
        // Only the surface index differs between the two points, so a change in mass comes from
        // the surface alone.
        before[kSurface] = sequence[k - 1];
        after[kSurface] = sequence[k];
        const Outcome& a = all[PointNumber(kSizes, before)];
        const Outcome& b = all[PointNumber(kSizes, after)];
        if (a.result.calcError != kCalcOk || b.result.calcError != kCalcOk) continue;
        ++compared;
        // Allows a rise of 0.05, the same margin as TrendStep::kWithinRounding.
        EXPECT_LE(b.result.maxLandingMass, a.result.maxLandingMass + 0.05)
            << Describe(a.conditions) << " -> " << Describe(b.conditions);
      }
    }
  });
  EXPECT_GT(compared, 1000);
}

TEST(LandingEnvelope, SpeedsRiseWithMass) {
  for (double pressure : {674.0, 760.0, 787.0}) {
    for (double temperature : {-45.0, 15.0, 38.0}) {
      for (double wind : {-5.0, 0.0, 20.0}) {
        // Starts again for each combination, so the first speed need only be positive and the
        // other eleven, up to 175, must each exceed the one before.
        double previous = 0;
        for (double mass = 120; mass <= 175; mass += 5) {
          NullProtocol protocol;
          const LandingSpeedsResult s = LandingSpeeds(BundledData(), protocol,
                                                      {.actualLandingMass = mass,
                                                       .airfieldPressure = pressure,
                                                       .airTemperature = temperature,
                                                       .headWind = wind});
          // Stops at a failed calculation, whose speed would make the comparison with the previous
          // mass meaningless.
          ASSERT_EQ(s.calcError, kCalcOk);
          EXPECT_TRUE(std::isfinite(s.approachSpeed) && std::isfinite(s.maxBrakingSpeed));
          EXPECT_GT(s.approachSpeed, previous) << mass;
          previous = s.approachSpeed;
        }
      }
    }
  }
}

}  // namespace
