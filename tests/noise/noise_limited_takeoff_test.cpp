#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "noise/noise.h"
#include "noise_inputs.h"
#include "nomogram/data_layout.h"

namespace {

// 190 t and a receiver 7680 m from the start: 92 dBA (see the fixture).
using SetNoiseInput = NoiseInputFrom<190.0, 7680.0>;

// Engine setting and rotor speed of the fixture at sea level, ISA, flaps 30.
double EngineMode(double mass) { return 0.5 + (mass - 190) / 600; }
double RotorSpeed(double mass) { return 60 + 40 * EngineMode(mass); }
double MaxMassForLevel(double setLevel) { return (5 * setLevel - 251) / 1.1; }

TEST(NoiseLimitedTakeoff, SetLevelMet) {
  const NoiseLimitedResult r = RunSetNoise(SetNoiseInput{});
  EXPECT_EQ(r.calcError, kCalcOk);
  EXPECT_TRUE(r.noiseEnsured);
  EXPECT_NEAR(r.noiseLevel, 92, 1e-9);
  EXPECT_NEAR(r.maxNoiseMass, MaxMassForLevel(94), 1e-6);  // 199.09 t
  EXPECT_NEAR(r.throttleHeight, 384, 1e-6);                // of the entered mass
  // The engine setting is that of the last trial mass: the second probe of
  // the search's last pass.
  EXPECT_NEAR(r.engineMode, EngineMode(r.maxNoiseMass + 0.2), 1e-9);
  EXPECT_NEAR(r.rotorSpeed, RotorSpeed(r.maxNoiseMass + 0.2), 1e-7);
}

TEST(NoiseLimitedTakeoff, SetLevelNotMet) {
  const NoiseLimitedResult r = RunSetNoise(SetNoiseInput{.setLevel = 90});
  EXPECT_EQ(r.calcError, kCalcOk);
  EXPECT_FALSE(r.noiseEnsured);
  EXPECT_NEAR(r.noiseLevel, 92, 1e-9);
  EXPECT_NEAR(r.maxNoiseMass, MaxMassForLevel(90), 1e-6);  // 180.91 t
  // The throttle height comes after the search, with the reduced mass its
  // last trial left: 5 S - 270 - (m - 190)/10.
  const double lastTrial = r.maxNoiseMass + 0.2;
  EXPECT_NEAR(r.throttleHeight, 384 + (5 * 90 - 270 - (lastTrial - 190) / 10 - 190), 1e-6);
  EXPECT_NEAR(r.engineMode, EngineMode(lastTrial), 1e-9);
}

TEST(NoiseLimitedTakeoff, ATieCountsAsMet) {
  const double expected = RunSetNoise(SetNoiseInput{}).noiseLevel;
  const NoiseLimitedResult tie = RunSetNoise(SetNoiseInput{.setLevel = expected});
  EXPECT_EQ(tie.calcError, kCalcOk);
  EXPECT_TRUE(tie.noiseEnsured);
  EXPECT_NEAR(tie.maxNoiseMass, 190, 1e-6);
  const NoiseLimitedResult below = RunSetNoise(SetNoiseInput{.setLevel = std::nextafter(expected, 0.0)});
  EXPECT_FALSE(below.noiseEnsured);
}

struct ConditionCase {
  const char* what;
  SetNoiseInput in;
  bool ensured;
  double noiseLevel, maxNoiseMass, throttleHeight;
};

TEST(NoiseLimitedTakeoff, ConditionsReachEveryStageOfTheChain) {
  const ConditionCase cases[] = {
      {"head wind, also inside the mass search", {.headWind = 10}, true, 91.2, 202.727272727, 380},
      {"tail wind", {.headWind = -5}, true, 93, 194.545454545, 389},
      {"flaps 20", {.flaps = 20}, true, 92.25, 197.954545455, 404},
      {"flaps 15", {.flaps = 15}, true, 92.375, 197.386363636, 414},
      {"500 m to the side", {.offset = 500}, true, 88, 217.272727273, 384},
      {"receiver at 10000 m", {.distance = 10000}, true, 90.1875, 207.329545455, 500},
      {"receiver at 5000 m", {.distance = 5000}, false, 94.09375, 189.573863636, 249.553863636},
      {"10 below standard", {.temperature = 5}, true, 89.5, 210.454545455, 379},
      {"20 above standard", {.temperature = 35}, false, 97, 176.363636364, 380.343636364},
      {"reduced mass exactly 220 is accepted", {.mass = 210, .temperature = 35}, false, 101.4, 176.363636364,
       380.343636364},
  };
  for (const auto& c : cases) {
    const NoiseLimitedResult r = RunSetNoise(c.in);
    EXPECT_EQ(r.calcError, kCalcOk) << c.what;
    EXPECT_EQ(r.noiseEnsured, c.ensured) << c.what;
    EXPECT_NEAR(r.noiseLevel, c.noiseLevel, 1e-7) << c.what;
    EXPECT_NEAR(r.maxNoiseMass, c.maxNoiseMass, 1e-6) << c.what;
    EXPECT_NEAR(r.throttleHeight, c.throttleHeight, 1e-6) << c.what;
  }
}

struct EarlyFailureCase {
  const char* what;
  SetNoiseInput in;
  std::function<void(NomogramFixture&)> change;  // of the data, or empty
  CalcError code;
  double noiseLevel;  // the set level until the noise under the path is computed
};

TEST(NoiseLimitedTakeoff, FailuresBeforeTheMassSearch) {
  const EarlyFailureCase cases[] = {
      {"airfield above 1000 m", {.pressure = 673}, {}, kCalcAltitudeOutOfRange, 94},
      {"20.1 above standard", {.temperature = 35.1}, {}, kCalcOutsideNomogram, 94},
      {"10.1 below standard", {.temperature = 4.9}, {}, kCalcOutsideNomogram, 94},
      {"receiver at 4999 m", {.distance = 4999}, {}, kCalcOutsideNomogram, 94},
      {"receiver at 10001 m", {.distance = 10001}, {}, kCalcOutsideNomogram, 94},
      {"reduced mass 225", {.mass = 215, .temperature = 35}, {}, kCalcOutsideNomogram, 94},
      {"reduced mass 130", {.mass = 130}, {}, kCalcOutsideNomogram, 94},
      {"engine parameter 70",
       {},
       [](NomogramFixture& f) {
         f.SetGridOf(kEngineParameterRecords, 9, 3, -10, 0, 5, 500, [](double dT, double) { return 70 + dT; });
       },
       kCalcOutsideNomogram, 94},
      {"distance parameter 76.8", {}, [](NomogramFixture& f) { f.Set(kDistanceParameterRecords + 1, 0.01); },
       kCalcOutsideNomogram, 94},
      {"noise parameter search finds no slope", {}, [](NomogramFixture& f) { f.Set(kSetNoiseReducedMassRecords + 2, 0); },
       kCalcOutsideNomogram, 94},
      {"noise search finds no slope", {}, [](NomogramFixture& f) { f.Set(kNoiseParameterZRecords + 2, 0); },
       kCalcOutsideNomogram, 94},
      {"noise under the path 82.9 (written, then refused)", {.mass = 160, .temperature = 5}, {},
       kCalcOutsideNomogram, 82.9},
  };
  for (const auto& c : cases) {
    NomogramFixture f = NoiseFixture();
    if (c.change) c.change(f);
    const NoiseLimitedResult r = RunSetNoise(c.in, c.change ? f.Source() : NoiseFixtureSource());
    EXPECT_EQ(r.calcError, c.code) << c.what;
    EXPECT_NEAR(r.noiseLevel, c.noiseLevel, 1e-9) << c.what;
    EXPECT_TRUE(r.noiseEnsured) << c.what;
    EXPECT_EQ(r.maxNoiseMass, 0.0) << c.what;
    EXPECT_EQ(r.throttleHeight, 0.0) << c.what;
  }
}

struct SearchFailureCase {
  const char* what;
  SetNoiseInput in;
  std::function<void(NomogramFixture&)> change;
  bool ensured;
  double throttleHeight;  // written before the search when the level is met
  double engineMode;      // that of the last trial mass that passed its range test
};

TEST(NoiseLimitedTakeoff, MassSearchFailuresEndTheCalculationAtOnce) {
  const SearchFailureCase cases[] = {
      {"a reduced-mass probe at 225 t", {.setLevel = 99}, {}, true, 384, EngineMode(190)},
      {"a trial mass of 221.4 t", {.setLevel = 98.9}, {}, true, 384, EngineMode(190.2)},
      {"entered 219.9 t: the second probe is 220.1 t", {.mass = 219.9, .setLevel = 99}, {}, true, 413.9,
       EngineMode(219.9)},
      {"a noise probe above 104", {.setLevel = 104}, {}, true, 384, EngineMode(190)},
      {"a noise probe below 84", {.setLevel = 70}, {}, false, 0, EngineMode(190)},
      {"a trial mass of 158.2 t", {.setLevel = 85}, {}, false, 0, EngineMode(190.2)},
      {"the noise search at the receiver finds no slope",
       {},
       [](NomogramFixture& f) {
         f.SetGridOf(kSetNoiseAtOffsetRecords, 6, 5, 104, 0, -4, 250, [](double, double) { return 90; });
       },
       true, 384, EngineMode(190)},
  };
  for (const auto& c : cases) {
    NomogramFixture f = NoiseFixture();
    if (c.change) c.change(f);
    const NoiseLimitedResult r = RunSetNoise(c.in, c.change ? f.Source() : NoiseFixtureSource());
    EXPECT_EQ(r.calcError, kCalcOutsideNomogram) << c.what;
    EXPECT_EQ(r.noiseEnsured, c.ensured) << c.what;
    EXPECT_EQ(r.maxNoiseMass, 0.0) << c.what;
    EXPECT_NEAR(r.throttleHeight, c.throttleHeight, 1e-6) << c.what;
    EXPECT_NEAR(r.engineMode, c.engineMode, 1e-9) << c.what;
  }
}

TEST(NoiseLimitedTakeoff, ThrottleHeightFailureFollowsTheOrderOfTheOutcome) {
  NomogramFixture f = NoiseFixture();
  f.Set(kThrottleHeightRecords + 1, 0.1);  // 768 m at 7680 m: beyond the chart's 600 m
  const NomogramSource data = f.Source();
  // Met: the throttle height comes first, so the search never runs.
  const NoiseLimitedResult met = RunSetNoise(SetNoiseInput{.setLevel = 94}, data);
  EXPECT_EQ(met.calcError, kCalcOutsideNomogram);
  EXPECT_TRUE(met.noiseEnsured);
  EXPECT_EQ(met.maxNoiseMass, 0.0);
  EXPECT_NEAR(met.engineMode, EngineMode(190), 1e-9);
  // Not met: the maximum mass is found and kept, then the height fails.
  const NoiseLimitedResult notMet = RunSetNoise(SetNoiseInput{.setLevel = 90}, data);
  EXPECT_EQ(notMet.calcError, kCalcOutsideNomogram);
  EXPECT_FALSE(notMet.noiseEnsured);
  EXPECT_NEAR(notMet.maxNoiseMass, MaxMassForLevel(90), 1e-6);
  EXPECT_EQ(notMet.throttleHeight, 0.0);
}

TEST(NoiseLimitedTakeoff, FormsKeepTheirOrderOfTermsToTheLastBit) {
  // Results of an independent implementation of the same steps. The first
  // case shows the order of the reduced-mass form (mixed terms first, also
  // inside the mass search), the second that of the noise-parameter and
  // reduced-mass forms of this chart (cubes first).
  const NomogramSource data = NoiseFixtureWithCubicTerms().Source();
  const NoiseLimitedResult met =
      RunSetNoise(SetNoiseInput{.mass = 185.5, .pressure = 745, .temperature = 24, .setLevel = 94}, data);
  EXPECT_EQ(met.calcError, kCalcOk);
  EXPECT_TRUE(met.noiseEnsured);
  EXPECT_EQ(met.noiseLevel, 0x1.771badd2b8e2ep+6);
  EXPECT_EQ(met.maxNoiseMass, 0x1.7510cd31374e0p+7);
  EXPECT_EQ(met.throttleHeight, 0x1.834e5f565ce5cp+8);
  const NoiseLimitedResult notMet =
      RunSetNoise(SetNoiseInput{.mass = 187.9, .pressure = 745, .temperature = 24, .setLevel = 90}, data);
  EXPECT_EQ(notMet.calcError, kCalcOk);
  EXPECT_FALSE(notMet.noiseEnsured);
  EXPECT_EQ(notMet.noiseLevel, 0x1.792e0ba705d2cp+6);
  EXPECT_EQ(notMet.maxNoiseMass, 0x1.502d6c4bdb580p+7);
  EXPECT_EQ(notMet.throttleHeight, 0x1.71b34aa4795b4p+8);
  // The reduced-mass form of this chart inside the mass search shows in the
  // engine setting of the last trial mass.
  const NoiseLimitedResult inner =
      RunSetNoise(SetNoiseInput{.mass = 185.5, .pressure = 745, .temperature = 15, .setLevel = 94}, data);
  EXPECT_EQ(inner.calcError, kCalcOk);
  EXPECT_EQ(inner.engineMode, 0x1.0e0abe96c4deep-1);
  EXPECT_EQ(inner.maxNoiseMass, 0x1.8c6cca0abbcadp+7);
}

}  // namespace
