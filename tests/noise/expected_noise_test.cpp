/*
 * Checks the expected takeoff noise against hand-computed values on the noise fixture. A table row
 * overrides some default inputs, RunExpectedNoise runs the calculation, and the result is compared
 * with the row. Failure rows also fix which check fires first. Two further tests cover results to
 * the last bit and an absent data file.
 */
#include <gtest/gtest.h>

#include "file_error_number.h"
#include "noise/noise.h"
#include "noise_inputs.h"

namespace {

// 180 t and a receiver 4000 m from the start.
using NoiseInput = NoiseInputFrom<180.0, 4000.0>;

struct ResultCase {
  const char* what;
  NoiseInput in;
  double flyoverHeight, noiseLevel;
};

// Under the path, height grows 2 m per tonne of reduced mass and noise falls 1 dBA per 16 m. A
// head wind of 10 gives 180 + 1 - 5 = 176, so 312 m and 110 - 19.5 = 90.5 dBA.
TEST(ExpectedTakeoffNoise, HeightAndNoiseOverTheReceiver) {
  // 180 t at sea level: reduced mass 180, height 40 + 30 + 250 = 320 m,
  // 110 - 20 = 90 dBA under the path.
  const ResultCase cases[] = {
      {"sea level, standard day", {}, 320, 90},
      {"above standard pressure: as at 0 m", {.pressure = 770}, 320, 90},
      {"165 m by the linear rule", {.pressure = 745}, 322.7225, 89.82984375},
      {"35 below standard is computed as 30 below", {.mass = 200, .temperature = -20}, 330, 89.375},
      {"30 below standard", {.mass = 200, .temperature = -15}, 330, 89.375},
      {"20 above standard", {.temperature = 35}, 340, 88.75},
      {"head wind by its grid (M + 1 - w/2)", {.headWind = 10}, 312, 90.5},
      {"tail wind by its grid (M + |w|)", {.mass = 175, .headWind = -5}, 320, 90},
      {"reduced mass 170 uses 170..180", {.mass = 170}, 300, 91.25},
      {"reduced mass 219.9 uses 210..220", {.mass = 219.9}, 399.8, 85.0125},
      {"flaps 25", {.flaps = 25}, 315, 90.3125},
      {"flaps 20", {.flaps = 20}, 310, 90.625},
      {"flaps 15", {.flaps = 15}, 305, 90.9375},
      {"500 m to the side", {.offset = 500}, 320, 85},
  };
  for (const auto& c : cases) {
    const ExpectedNoiseResult r = RunExpectedNoise(c.in);
    EXPECT_EQ(r.calcError, kCalcOk) << c.what;
    EXPECT_FALSE(r.flapFault) << c.what;
    EXPECT_NEAR(r.flyoverHeight, c.flyoverHeight, 1e-9) << c.what;
    EXPECT_NEAR(r.noiseLevel, c.noiseLevel, 1e-9) << c.what;
  }
}

struct FailureCase {
  const char* what;
  NoiseInput in;
  CalcError code;
  // Tells the flap failure apart from the others that return kCalcOutsideNomogram.
  bool flapFault;
};

// Rows with two faults show the order: altitude, temperature and reduced mass come before the
// flaps, the flaps before the mass interval. Reduced mass is checked again after the wind: 215
// passes at first, then a tail wind of 5 makes it 220, which is refused.
TEST(ExpectedTakeoffNoise, FailuresInTheirOrder) {
  const FailureCase cases[] = {
      {"airfield above 1000 m", {.pressure = 673}, kCalcAltitudeOutOfRange, false},
      {"20.1 above standard", {.temperature = 35.1}, kCalcOutsideNomogram, false},
      {"reduced mass 220 before the wind", {.mass = 220}, kCalcOutsideNomogram, false},
      {"reduced mass below 135", {.mass = 134.9}, kCalcOutsideNomogram, false},
      {"reduced mass 169.9 after the wind", {.mass = 169.9}, kCalcOutsideNomogram, false},
      {"a tail wind lifts 215 to 220 after the first check", {.mass = 215, .headWind = -5}, kCalcOutsideNomogram,
       false},
      {"flaps 10: the internal fault", {.flaps = 10}, kCalcOutsideNomogram, true},
      {"the fault comes before the mass interval", {.mass = 165, .flaps = 10}, kCalcOutsideNomogram, true},
      {"altitude before the flaps", {.pressure = 673, .flaps = 10}, kCalcAltitudeOutOfRange, false},
      {"temperature before the flaps", {.temperature = 35.1, .flaps = 10}, kCalcOutsideNomogram, false},
      {"reduced mass before the flaps", {.mass = 220, .flaps = 10}, kCalcOutsideNomogram, false},
  };
  for (const auto& c : cases) {
    const ExpectedNoiseResult r = RunExpectedNoise(c.in);
    EXPECT_EQ(r.calcError, c.code) << c.what;
    EXPECT_EQ(r.flapFault, c.flapFault) << c.what;
    EXPECT_EQ(r.flyoverHeight, 0.0) << c.what;
    EXPECT_EQ(r.noiseLevel, 0.0) << c.what;
  }
}

TEST(ExpectedTakeoffNoise, ReducedMassAddsTheMixedTermsFirst) {
  // Results of an independent implementation of the same steps; the other
  // order of the cubic terms gives a height one bit lower.
  const ExpectedNoiseResult r =
      RunExpectedNoise(NoiseInput{.mass = 170.3, .pressure = 745, .temperature = 27}, NoiseFixtureWithCubicTerms().Source());
  // Compared without tolerance, since the 1e-9 used above would hide a one-bit change.
  EXPECT_EQ(r.calcError, kCalcOk);
  EXPECT_EQ(r.flyoverHeight, 0x1.412937f6d43e3p+8);  // 321.07...
  EXPECT_EQ(r.noiseLevel, 0x1.67b5b2024af07p+6);     // 89.93...
}

TEST(ExpectedTakeoffNoise, MissingDataFileIsAFileError) {
  NomogramSource missing;
  missing.path = MakeTempDir() + "/kf86v.dat";
  // The source is passed explicitly because the default is the shared fixture, already read, which
  // would not touch this path.
  EXPECT_EQ(FileErrorNumberOf([&] { RunExpectedNoise(NoiseInput{}, missing); }), kIoFileNotFound);
}

}  // namespace
