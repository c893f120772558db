/*
 * Checks the approach speed and the maximum braking speed worked out for a landing mass, pressure,
 * temperature and head wind. RunSpeeds makes one calculation on the shared fixture data and
 * returns its result with its protocol lines, so figures and printed text come from the same call.
 * The correction inside the braking speed is also tested alone, without a data file.
 */
#include <gtest/gtest.h>

#include "landing_fixture.h"

namespace {

// Built at the first call and then shared by the tests, hence const.
const NomogramSource& Data() {
  static const NomogramSource source = LandingFixture().Source();
  return source;
}

struct SpeedsRun {
  LandingSpeedsResult result;
  std::vector<std::string> lines;
};

SpeedsRun RunSpeeds(double mass, double pressure, double temperature, double headWind) {
  MemoryProtocol protocol;
  SpeedsRun run{LandingSpeeds(Data(), protocol,
                              {.actualLandingMass = mass,
                               .airfieldPressure = pressure,
                               .airTemperature = temperature,
                               .headWind = headWind}), {}};
  // Read after the calculation, which fills the protocol as it goes.
  run.lines = Utf8Lines(protocol);
  return run;
}

TEST(LandingSpeeds, StandardDayAtSeaLevel) {
  const SpeedsRun run = RunSpeeds(170, 760, 15, 0);
  EXPECT_EQ(run.result.calcError, kCalcOk);
  EXPECT_EQ(run.result.approachSpeed, 185.0);
  // 255 km/h, K = 1 to the precision of the constants, plus S(255, 0) of
  // about 0.064, less 3.5.
  EXPECT_EQ(run.result.maxBrakingSpeed, 0x1.f72084b4349bbp+7);  // 251.5635...
  const std::vector<std::string> expected = {"Фактическая посад. масса     170.0",
                                             "Скорость  захода на посадку  185", "Скор.торм. с учетом ветра   252"};
  // The protocol rounds to whole km/h, 251.56 to 252, while the result keeps its fraction.
  EXPECT_EQ(run.lines, expected);
}

TEST(LandingSpeeds, BrakingSpeedByWindTemperatureAndAltitude) {
  // Values worked out independently with the same order of operations.
  const struct {
    const char* what;
    double pressure, temperature, headWind;
    // Compared to the last bit. Wind counts at 3.6 km/h for 1 m/s: head wind 10 turns 251.5635
    // into 287.5635.
    double expected;
  } cases[] = {
      {"head wind 10 adds 36 km/h", 760, 15, 10, 0x1.1f90422182712p+8},
      {"tail wind 5 takes 18 km/h", 760, 15, -5, 0x1.d32084eccc786p+7},
      {"30 C: still 255", 760, 30, 0, 0x1.ea597535d7676p+7},
      {"30.1 C: 240", 760, 30.1, 0, 0x1.ccd9f179e593dp+7},
      {"35 C: still 240", 760, 35, 0, 0x1.c91dc85e18ceap+7},
      {"35.1 C: 225", 760, 35.1, 0, 0x1.abde0e5cfb384p+7},
      {"40 C: still 225", 760, 40, 0, 0x1.a87335281f6ebp+7},
      {"40.1 C: 210", 760, 40.1, 0, 0x1.8b729021fd8efp+7},
      {"684 m, thinner air: slower", 700, 20, 5, 0x1.00eb3b700024cp+8},
      {"above standard pressure: as at 0 m", 770, 15, 0, 0x1.f72084b4349bbp+7},
  };
  for (const auto& c : cases) {
    const SpeedsRun run = RunSpeeds(170, c.pressure, c.temperature, c.headWind);
    EXPECT_EQ(run.result.calcError, kCalcOk) << c.what;
    EXPECT_EQ(run.result.maxBrakingSpeed, c.expected) << c.what;
    EXPECT_EQ(run.lines.size(), 3u) << c.what;
  }
}

TEST(LandingSpeeds, AirfieldAbove1000MetresStopsAfterTheApproachSpeed) {
  const SpeedsRun run = RunSpeeds(150, 673, 15, 0);
  EXPECT_EQ(run.result.calcError, kCalcAltitudeOutOfRange);
  EXPECT_EQ(run.result.approachSpeed, 175.0);
  // Still zero, while the approach speed found before the altitude check is kept, so the code must
  // be read first.
  EXPECT_EQ(run.result.maxBrakingSpeed, 0.0);
  const std::vector<std::string> expected = {"Фактическая посад. масса     150.0",
                                             "Скорость  захода на посадку  175"};
  EXPECT_EQ(run.lines, expected);
}

// The correction is negative, yet the standard day gives 255 + 0.0635 - 3.5: the speed takes it
// with its sign turned.
TEST(BrakingSpeedCorrection, ThreePartialSumsInTheirOrder) {
  // Worked out independently, sum by sum, left to right.
  EXPECT_EQ(BrakingSpeedCorrection(255, 0), -0x1.043eaf8a940f0p-4);  // -0.0635
  EXPECT_EQ(BrakingSpeedCorrection(240, 800), -0x1.53927621b5d58p-1);
  EXPECT_EQ(BrakingSpeedCorrection(210, 1000), -0x1.b735b73e67912p-1);
}

}  // namespace
