// Over a lattice of the conditions the takeoff screen accepts, the bundled
// data under the real calculations gives finite numbers, secant searches
// that settle, "outside the nomogram" only at the edges of the envelope,
// every limitation somewhere, and the trends a pilot expects.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "bundled_data.h"
#include "nomogram/atmosphere.h"

namespace {

// The main lattice: a dry runway under every other condition.
enum Axis { kRunway, kBeyond, kPressure, kTemperature, kWind, kSlope, kFlaps, kAirConditioning };
const std::vector<int> kSizes = {5, 3, 4, 4, 4, 3, 4, 2};

const double kRunways[] = {1300, 1800, 2500, 3200, 4000};
const double kPressures[] = {674, 720, 760, 787};
const double kWinds[] = {-5, 0, 10, 20};
const double kSlopes[] = {-2, 0, 2};
const std::uint8_t kFlapAngles[] = {15, 20, 25, 30};

// -45 degrees, 0, 25 and the highest the screen admits at the altitude.
double TemperatureAt(int index, double pressure) {
  const double highest = MaxAirTemperature(std::fmax(0.0, PressureAltitude(pressure)), 40);
  const double temperatures[] = {-45, 0, 25, highest};
  return temperatures[index];
}

TakeoffCase MainCase(const std::vector<int>& p) {
  TakeoffCase c;
  c.runwayLength = kRunways[p[kRunway]];
  // No stopway or clearway; the initial 200 m stopway; the longest stopway
  // with a clearway of half the runway.
  c.stopwayLength = p[kBeyond] == 0 ? 0 : p[kBeyond] == 1 ? 200 : 1000;
  c.clearwayLength = p[kBeyond] == 2 ? c.runwayLength / 2 : 0;
  c.airfieldPressure = kPressures[p[kPressure]];
  c.airTemperature = TemperatureAt(p[kTemperature], c.airfieldPressure);
  c.headWind = kWinds[p[kWind]];
  c.runwaySlope = kSlopes[p[kSlope]];
  c.flapAngle = kFlapAngles[p[kFlaps]];
  c.airConditioningOn = p[kAirConditioning] == 1;
  return c;
}

std::string Describe(const TakeoffCase& c) {
  return "runway " + std::to_string(c.runwayLength) + " stopway " + std::to_string(c.stopwayLength) + " clearway " +
         std::to_string(c.clearwayLength) + " pressure " + std::to_string(c.airfieldPressure) + " temperature " +
         std::to_string(c.airTemperature) + " wind " + std::to_string(c.headWind) + " slope " +
         std::to_string(c.runwaySlope) + " state " + std::to_string(c.runwayState) + " depth " +
         std::to_string(c.precipitationDepth) + " flaps " + std::to_string(c.flapAngle) + " air conditioning " +
         std::to_string(c.airConditioningOn);
}

struct Outcome {
  TakeoffCase conditions;
  RunwayLimitedResult result;
  std::vector<SecantResult> searches;
};

Outcome RunCase(const TakeoffCase& c) {
  SecantRecording recording;
  Outcome outcome{c, RunTakeoff(c), {}};
  outcome.searches = recording.searches;
  return outcome;
}

const std::vector<Outcome>& MainLattice() {
  static const std::vector<Outcome> outcomes = [] {
    std::vector<Outcome> all;
    ForEachPoint(kSizes, [&](const std::vector<int>& p) { all.push_back(RunCase(MainCase(p))); });
    return all;
  }();
  return outcomes;
}

// Runway surfaces in order of contamination, each sequence starting dry.
struct Surface {
  int state;
  double depth;
  double friction;
};
const std::vector<std::vector<Surface>> kSurfaceSequences = {
    {{1, 0, 0.7}, {2, 0, 0.5}, {3, 0, 0.5}},                 // dry, damp, wet
    {{1, 0, 0.7}, {6, 2, 0.5}, {6, 6, 0.5}, {6, 12, 0.5}},   // slush or wet snow
    {{1, 0, 0.7}, {6, 2, 0.6}, {6, 2, 0.45}, {6, 2, 0.3}},   // the same, poorer braking
    {{1, 0, 0.7}, {7, 2, 0.5}, {7, 20, 0.5}, {7, 50, 0.5}},  // dry snow
};

// Conditions the surfaces are tried under.
std::vector<TakeoffCase> SurfaceBases() {
  std::vector<TakeoffCase> bases;
  for (double runway : {1800.0, 2500.0, 3200.0, 4000.0})
    for (double temperature : {0.0, 25.0})
      for (double wind : {-5.0, 0.0, 10.0})
        for (std::uint8_t flaps : {15, 30})
          for (double pressure : {720.0, 760.0}) {
            TakeoffCase c;
            c.runwayLength = runway;
            c.airTemperature = temperature;
            c.headWind = wind;
            c.flapAngle = flaps;
            c.airfieldPressure = pressure;
            bases.push_back(c);
          }
  return bases;
}

TakeoffCase OnSurface(TakeoffCase c, const Surface& s) {
  c.runwayState = s.state;
  c.precipitationDepth = s.depth;
  c.frictionCoefficient = s.friction;
  return c;
}

// Where the envelope ends: the longest runway or stopway take the corrected
// distances beyond the nomograms' far edges.
bool AtFarEdge(const TakeoffCase& c) { return c.runwayLength >= 4000 || c.stopwayLength >= 1000; }

void ExpectSound(const Outcome& o) {
  const RunwayLimitedResult& r = o.result;
  SCOPED_TRACE(Describe(o.conditions));
  EXPECT_TRUE(std::isfinite(r.maxMass) && std::isfinite(r.correctedAsda) && std::isfinite(r.packedX));
  for (const SecantResult& s : o.searches) {
    EXPECT_LE(s.passes, kMostSecantPasses);
    EXPECT_TRUE(std::isfinite(s.value));
    if (r.calcError == kCalcOk) {
      EXPECT_TRUE(s.ok);
    }
  }
  // A short or contaminated runway may leave less than the lightest mass the
  // charts know (the mass is then reported); a nomogram left at its far
  // edges only at the edges of the envelope.
  if (r.calcError == kCalcOutsideNomogram && !(r.maxMass > 0 && r.maxMass < 130)) {
    EXPECT_TRUE(AtFarEdge(o.conditions));
  }
  // The screen admits the conditions: the only other failure is a runway too
  // short for the surface corrections.
  EXPECT_TRUE(r.calcError == kCalcOk || r.calcError == kCalcOutsideNomogram || r.calcError == kCalcShortRunway)
      << int(r.calcError);
  if (r.calcError == kCalcOk) {
    EXPECT_GE(r.maxMass, 130.0);
    EXPECT_LE(r.maxMass, 215.0);
  }
}

TEST(TakeoffEnvelope, ResultsAreSoundOverTheDryLattice) {
  for (const Outcome& o : MainLattice()) ExpectSound(o);
}

TEST(TakeoffEnvelope, ResultsAreSoundOnEverySurface) {
  for (const TakeoffCase& base : SurfaceBases()) {
    for (const auto& sequence : kSurfaceSequences) {
      for (const Surface& s : sequence) {
        const Outcome o = RunCase(OnSurface(base, s));
        ExpectSound(o);
        if (o.result.calcError != kCalcOk) continue;
        // The speeds of the maximum mass, V1 above its floor.
        const TakeoffSpeedsResult speeds = RunTakeoffSpeeds(o.conditions, o.result, o.result.maxMass);
        ASSERT_EQ(speeds.calcError, kCalcOk) << Describe(o.conditions);
        EXPECT_LE(speeds.speedV1, speeds.speedVR) << Describe(o.conditions);
      }
    }
  }
}

TEST(TakeoffEnvelope, TheInteriorAlwaysGivesAMass) {
  // Every axis away from its ends: runways of 2500 and 3200 m with up to
  // 200 m of stopway, 720 or 760 mm Hg, 0 or 25 degrees, calm or 10 m/s of
  // head wind, a level runway, any flap angle and air conditioning.
  int computed = 0;
  ForEachPoint(kSizes, [&](const std::vector<int>& p) {
    const bool interior = (p[kRunway] == 2 || p[kRunway] == 3) && p[kBeyond] <= 1 &&
                          (p[kPressure] == 1 || p[kPressure] == 2) && (p[kTemperature] == 1 || p[kTemperature] == 2) &&
                          (p[kWind] == 1 || p[kWind] == 2) && p[kSlope] == 1;
    if (!interior) return;
    const Outcome& o = MainLattice()[PointNumber(kSizes, p)];
    SCOPED_TRACE(Describe(o.conditions));
    EXPECT_EQ(o.result.calcError, kCalcOk);
    ++computed;
  });
  EXPECT_EQ(computed, 2 * 2 * 2 * 2 * 2 * 4 * 2);
}

TEST(TakeoffEnvelope, EveryLimitationOccurs) {
  std::set<int> reasons;
  for (const Outcome& o : MainLattice())
    if (o.result.calcError == kCalcOk) reasons.insert(o.result.massLimitReason);
  EXPECT_EQ(reasons, (std::set<int>{kLimitStructural, kLimitClimbGradient, kLimitTyreSpeed, kLimitParameterD,
                                    kLimitParameterR}));
}

TEST(TakeoffEnvelope, MassFollowsThePilotsTrends) {
  const std::vector<Outcome>& all = MainLattice();
  ExpectTrends(
      kSizes,
      {
          {"longer runway", kRunway, +1},       {"higher airfield pressure (lower altitude)", kPressure, +1},
          {"warmer air", kTemperature, -1},     {"more head wind, less tail wind", kWind, +1},
          {"steeper uphill slope", kSlope, -1},
      },
      TrendStep::kWithinRounding, [&](int i) { return all[i].result.calcError == kCalcOk; },
      [&](int i) { return all[i].result.maxMass; },
      [&](const std::vector<int>&, int from, int to) {
        return Describe(all[from].conditions) + " -> " + Describe(all[to].conditions);
      });
}

TEST(TakeoffEnvelope, ContaminationLowersTheMass) {
  for (const TakeoffCase& base : SurfaceBases()) {
    for (const auto& sequence : kSurfaceSequences) {
      double previous = 1e9;
      for (const Surface& s : sequence) {
        const Outcome o = RunCase(OnSurface(base, s));
        // A dry runway long enough to leave the nomograms at their far edge
        // says nothing about the contaminated one, whose distances shrink.
        if (o.result.calcError == kCalcOutsideNomogram && o.result.maxMass == 0) {
          previous = 1e9;
          continue;
        }
        const double mass = o.result.calcError == kCalcOk ? o.result.maxMass : 0.0;
        EXPECT_LE(mass, previous + 0.05) << Describe(o.conditions);
        previous = mass;
      }
    }
  }
}

TEST(TakeoffEnvelope, SpeedsAreOrderedAndRiseWithMass) {
  int computed = 0;
  for (const Outcome& o : MainLattice()) {
    if (o.result.calcError != kCalcOk) continue;
    SCOPED_TRACE(Describe(o.conditions));
    const double heavy = o.result.maxMass;
    const TakeoffSpeedsResult atMax = RunTakeoffSpeeds(o.conditions, o.result, heavy);
    ASSERT_EQ(atMax.calcError, kCalcOk);
    ++computed;
    for (double mass : {heavy, heavy - 15, heavy - 30}) {
      if (mass < 150) break;
      const TakeoffSpeedsResult s = RunTakeoffSpeeds(o.conditions, o.result, mass);
      ASSERT_EQ(s.calcError, kCalcOk) << mass;
      EXPECT_LE(s.speedV1, s.speedVR) << mass;
      EXPECT_LT(s.speedVR, s.speedV2) << mass;
      EXPECT_LT(s.speedV2, s.speedV4) << mass;
      if (mass < heavy) {
        EXPECT_LT(s.speedVR, atMax.speedVR);
        EXPECT_LT(s.speedV2, atMax.speedV2);
        EXPECT_LT(s.speedV4, atMax.speedV4);
      }
    }
  }
  EXPECT_GT(computed, 1000);
}

TEST(TakeoffEnvelope, SpeedsFallWithFlapAngle) {
  const std::vector<Outcome>& all = MainLattice();
  int compared = 0;
  ForEachPoint(kSizes, [&](const std::vector<int>& p) {
    if (p[kFlaps] != 0) return;
    // The same conditions with flaps 15, 20, 25, 30, at a mass all allow.
    std::vector<const Outcome*> byFlaps;
    double mass = 1e9;
    for (int f = 0; f < kSizes[kFlaps]; ++f) {
      std::vector<int> q = p;
      q[kFlaps] = f;
      const Outcome& o = all[PointNumber(kSizes, q)];
      if (o.result.calcError != kCalcOk) return;
      byFlaps.push_back(&o);
      mass = std::fmin(mass, o.result.maxMass);
    }
    double vr = 1e9;
    double v2 = 1e9;
    for (const Outcome* o : byFlaps) {
      const TakeoffSpeedsResult s = RunTakeoffSpeeds(o->conditions, o->result, mass);
      ASSERT_EQ(s.calcError, kCalcOk) << Describe(o->conditions);
      EXPECT_LT(s.speedVR, vr) << Describe(o->conditions);
      EXPECT_LT(s.speedV2, v2) << Describe(o->conditions);
      vr = s.speedVR;
      v2 = s.speedV2;
    }
    ++compared;
  });
  EXPECT_GT(compared, 100);
}

TEST(ObstacleEnvelope, MassesAreSoundAndFollowTheTrends) {
  // Obstacles the screen admits (15.5 h + 1200 <= distance).
  for (std::uint8_t flaps : {15, 20, 25, 30}) {
    for (double pressure : {674.0, 760.0, 787.0}) {
      for (double temperature : {-45.0, 15.0, 33.0}) {
        for (double wind : {-5.0, 0.0, 10.0, 20.0}) {
          TakeoffCase c;
          c.flapAngle = flaps;
          c.airfieldPressure = pressure;
          c.airTemperature = temperature;
          c.headWind = wind;
          double lowerRow[16] = {};
          for (int k = 0; k < 8; ++k) {
            const double height = 10 + 48 * k;  // up to 346 m
            double previous = -1e9;
            for (int d = 0; d < 15; ++d) {
              const double distance = 2000 + 1000 * d;
              if (15.5 * height + 1200 > distance) continue;
              SecantRecording recording;
              const ObstacleResult r = RunObstacle(c, height, distance);
              SCOPED_TRACE(Describe(c) + " obstacle " + std::to_string(height) + " at " + std::to_string(distance));
              ASSERT_EQ(r.outcome, ObstacleOutcome::kOk);
              EXPECT_TRUE(std::isfinite(r.obstacleLimitedMass));
              for (const SecantResult& s : recording.searches) {
                EXPECT_TRUE(s.ok);
                EXPECT_LE(s.passes, kMostSecantPasses);
              }
              // Where it can limit the takeoff (far out a low obstacle allows
              // about the mass that just climbs, whatever its distance).
              if (previous < 215) {
                EXPECT_GT(r.obstacleLimitedMass, previous) << "the mass rises with the obstacle's distance";
              }
              if (k > 0 && lowerRow[d] != 0) {
                EXPECT_LT(r.obstacleLimitedMass, lowerRow[d]) << "and falls with its height";
              }
              previous = r.obstacleLimitedMass;
              lowerRow[d] = r.obstacleLimitedMass;
            }
          }
        }
      }
    }
  }
}

}  // namespace
