// Over lattices of the conditions the noise screen accepts, the bundled data
// under the real noise calculations gives finite numbers, settled searches,
// "outside the nomogram" only at the edges of the charts, and noise that
// falls with the distance and the offset and rises with the mass.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bundled_data.h"
#include "nomogram/atmosphere.h"

namespace {

std::string Describe(const NoiseCase& c) {
  return "mass " + std::to_string(c.noiseTakeoffMass) + " pressure " + std::to_string(c.airfieldPressure) +
         " temperature " + std::to_string(c.airTemperature) + " wind " + std::to_string(c.headWind) + " distance " +
         std::to_string(c.receiverDistance) + " offset " + std::to_string(c.receiverOffset) + " flaps " +
         std::to_string(c.flapAngle);
}

// The expected noise: mass, pressure, deviation from the standard
// temperature, wind, receiver distance, offset, flaps.
enum Axis { kMass, kPressure, kDeviation, kWind, kDistance, kOffset, kFlaps };
const std::vector<int> kSizes = {6, 3, 5, 4, 5, 3, 4};

const double kMasses[] = {160, 170, 185, 200, 210, 220};
const double kPressures[] = {674, 760, 787};
const double kDeviations[] = {-30, -10, 0, 10, 20};
const double kWinds[] = {-5, 0, 10, 20};
const double kDistances[] = {2000, 4000, 6500, 9000, 11000};
const double kOffsets[] = {0, 450, 1000};
const std::uint8_t kFlapAngles[] = {15, 20, 25, 30};

NoiseCase ExpectedCase(const std::vector<int>& p) {
  NoiseCase c;
  c.noiseTakeoffMass = kMasses[p[kMass]];
  c.airfieldPressure = kPressures[p[kPressure]];
  c.airTemperature =
      StandardTemperature(std::fmax(0.0, PressureAltitude(c.airfieldPressure))) + kDeviations[p[kDeviation]];
  c.headWind = kWinds[p[kWind]];
  c.receiverDistance = kDistances[p[kDistance]];
  c.receiverOffset = kOffsets[p[kOffset]];
  c.flapAngle = kFlapAngles[p[kFlaps]];
  return c;
}

// The reduced mass must stay within the chart's 170 to 220 t: the lightest
// masses, the highest airfield (its flat-rated thrust is 8 % less), the
// warmest air and the strongest winds can leave it.
bool AtChartEdge(const std::vector<int>& p) {
  return p[kMass] <= 1 || p[kMass] == 5 || p[kPressure] == 0 || p[kDeviation] == 4 || p[kWind] == 0 || p[kWind] == 3;
}

const std::vector<ExpectedNoiseResult>& ExpectedLattice() {
  static const std::vector<ExpectedNoiseResult> results = [] {
    std::vector<ExpectedNoiseResult> all;
    ForEachPoint(kSizes, [&](const std::vector<int>& p) { all.push_back(RunExpectedNoise(ExpectedCase(p))); });
    return all;
  }();
  return results;
}

TEST(NoiseEnvelope, ExpectedNoiseIsSound) {
  const std::vector<ExpectedNoiseResult>& all = ExpectedLattice();
  int computed = 0;
  ForEachPoint(kSizes, [&](const std::vector<int>& p) {
    const ExpectedNoiseResult& r = all[PointNumber(kSizes, p)];
    SCOPED_TRACE(Describe(ExpectedCase(p)));
    EXPECT_TRUE(std::isfinite(r.flyoverHeight) && std::isfinite(r.noiseLevel));
    if (r.calcError == kCalcOk) {
      ++computed;
      EXPECT_GT(r.flyoverHeight, 0.0);
      EXPECT_GT(r.noiseLevel, 60.0);
      EXPECT_LT(r.noiseLevel, 120.0);
    } else {
      EXPECT_EQ(r.calcError, kCalcOutsideNomogram);
      EXPECT_TRUE(AtChartEdge(p));
    }
  });
  EXPECT_GT(computed, 5000);
}

TEST(NoiseEnvelope, NoiseFallsWithDistanceAndOffsetAndRisesWithMass) {
  const std::vector<ExpectedNoiseResult>& all = ExpectedLattice();
  ExpectTrends(
      kSizes,
      {
          {"farther from the start", kDistance, -1},
          {"farther to the side", kOffset, -1},
          {"heavier", kMass, +1},
      },
      TrendStep::kStrictly, [&](int i) { return all[i].calcError == kCalcOk; },
      [&](int i) { return all[i].noiseLevel; },
      [](const std::vector<int>& p, int, int) { return Describe(ExpectedCase(p)); });
}

TEST(NoiseEnvelope, FlyoverHeightRisesWithDistance) {
  const std::vector<ExpectedNoiseResult>& all = ExpectedLattice();
  ForEachStepAlong(kSizes, kDistance, [&](const std::vector<int>& p, int from, int to) {
    const ExpectedNoiseResult& a = all[from];
    const ExpectedNoiseResult& b = all[to];
    if (a.calcError == kCalcOk && b.calcError == kCalcOk) {
      EXPECT_GT(b.flyoverHeight, a.flyoverHeight) << Describe(ExpectedCase(p));
    }
  });
}

// The takeoff at a set level: mass, pressure, deviation, wind, receiver
// distance (5000 to 10000 m), offset, flaps, set level.
enum SetAxis { kSetMass, kSetPressure, kSetDeviation, kSetWind, kSetDistance, kSetOffset, kSetFlaps, kSetLevel };
const std::vector<int> kSetSizes = {4, 2, 4, 3, 4, 3, 2, 3};

const double kSetMasses[] = {165, 185, 200, 215};
const double kSetPressures[] = {674, 760};
const double kSetDeviations[] = {-10, 0, 10, 20};
const double kSetWinds[] = {-5, 0, 10};
const double kSetDistances[] = {5000, 6500, 8000, 10000};
const double kSetOffsets[] = {0, 450, 1000};
const std::uint8_t kSetFlapAngles[] = {15, 30};
const double kSetLevels[] = {85, 90, 95};

NoiseCase SetCase(const std::vector<int>& p) {
  NoiseCase c;
  c.noiseTakeoffMass = kSetMasses[p[kSetMass]];
  c.airfieldPressure = kSetPressures[p[kSetPressure]];
  c.airTemperature =
      StandardTemperature(std::fmax(0.0, PressureAltitude(c.airfieldPressure))) + kSetDeviations[p[kSetDeviation]];
  c.headWind = kSetWinds[p[kSetWind]];
  c.receiverDistance = kSetDistances[p[kSetDistance]];
  c.receiverOffset = kSetOffsets[p[kSetOffset]];
  c.flapAngle = kSetFlapAngles[p[kSetFlaps]];
  return c;
}

TEST(NoiseEnvelope, TakeoffAtASetLevelIsSound) {
  int computed = 0;
  ForEachPoint(kSetSizes, [&](const std::vector<int>& p) {
    const NoiseCase c = SetCase(p);
    const double level = kSetLevels[p[kSetLevel]];
    SCOPED_TRACE(Describe(c) + " set level " + std::to_string(level));
    SecantRecording recording;
    const NoiseLimitedResult r = RunNoiseLimited(c, level);
    const std::vector<SecantResult> searches = recording.searches;
    for (double v : {r.throttleHeight, r.engineMode, r.rotorSpeed, r.noiseLevel, r.maxNoiseMass})
      EXPECT_TRUE(std::isfinite(v));
    for (const SecantResult& s : searches) {
      EXPECT_LE(s.passes, kMostSecantPasses);
    }
    if (r.calcError == kCalcOk) {
      ++computed;
      for (const SecantResult& s : searches) {
        EXPECT_TRUE(s.ok);
      }
      EXPECT_GE(r.maxNoiseMass, 160.0);
      EXPECT_LE(r.maxNoiseMass, 220.0);
      EXPECT_EQ(r.noiseEnsured, r.noiseLevel <= level);
      // A level kept at the entered mass allows at least that mass.
      if (r.noiseEnsured) {
        EXPECT_GE(r.maxNoiseMass, c.noiseTakeoffMass - 1.0);
      } else {
        EXPECT_LE(r.maxNoiseMass, c.noiseTakeoffMass + 1.0);
      }
      EXPECT_GT(r.engineMode, 0.5);
      EXPECT_LT(r.engineMode, 1.2);
      EXPECT_GT(r.rotorSpeed, 75.0);
      EXPECT_LE(r.rotorSpeed, 101.0);
      return;
    }
    EXPECT_EQ(r.calcError, kCalcOutsideNomogram);
    // At the chart's edges (the warmest air, the highest airfield, the
    // heaviest or lightest mass) the search may leave it. Elsewhere the
    // expected level has been worked out, and the search leaves the chart
    // only when that level is not close to the set one: the greatest mass is
    // then far from the entered mass, and the search's first trial mass lands
    // beyond 160 or 220 t.
    const bool atEdge = p[kSetDeviation] == 3 || p[kSetMass] == 0 || p[kSetMass] == 3 || p[kSetPressure] == 0;
    if (!atEdge) {
      EXPECT_GE(std::fabs(r.noiseLevel - level), 0.5) << r.noiseLevel;
    }
  });
  EXPECT_GT(computed, 500);
}

}  // namespace
