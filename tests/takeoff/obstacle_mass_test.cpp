// The obstacle-limited mass: the obstacle curve of each flap setting, the
// wind grids, the lower temperature limit (at the altitude as given), the
// altitude bands of the parameter P, and the two outcomes that give no mass.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "nomogram/data_layout.h"
#include "platform/text/cp866.h"
#include "takeoff_fixture.h"

namespace {

// On TakeoffFixture an obstacle 50 m high at 5000 m gives the reduced masses
// 220, 230, 240, 250 t for flaps 30, 25, 20, 15; the mass is 50 - P/2 + W,
// with P = base + t (base 100 at 0 m, 90 at 500, 80 at 1000, ... 40 at 3000).
struct ObstacleCase {
  const char* name;
  std::uint8_t flaps;
  double temperature, altitude, headWind;
  double reducedMass, mass;
};

const ObstacleCase kCases[] = {
    {"flaps 30", 30, 15, 0, 0, 220, 212.5},
    {"flaps 25", 25, 15, 0, 0, 230, 222.5},
    {"flaps 20", 20, 15, 0, 0, 240, 232.5},
    {"flaps 15", 15, 15, 0, 0, 250, 242.5},
    {"head wind 0.1 takes the head-wind grid", 30, 15, 0, 0.1, 220, 212.55},
    {"head wind 10", 30, 15, 0, 10, 220, 217.5},
    {"tail wind 5", 30, 15, 0, -5, 220, 202.5},
    {"31 below standard at 1000 m counts as 30 below", 30, -22.5, 1000, 0, 220, 240.75},
    {"30 below standard at 1000 m", 30, -21.5, 1000, 0, 220, 240.75},
    {"far above standard is used as entered", 30, 45, 0, 0, 220, 197.5},
    {"-200 m: standard temperature 16.3 for the limit, P of 0 m", 30, -14, -200, 0, 220, 226.85},
    {"750 m lies in the band 500..1000", 30, 15, 750, 0, 220, 220},
    {"1750 m: degree 4 at 1500 m, degree 5 at 2000 m", 30, 10, 1750, 0, 220, 232},
    {"3500 m extends the band 2500..3000", 30, 15, 3500, 0, 220, 247.5},
};

TEST(ObstacleLimitedMass, CurvesWindTemperatureAndAltitudeBands) {
  NomogramFixture fixture = TakeoffFixture();
  fixture.Set(kThrustParameter1500mRecords + 4, 1e-4);  // + 1 at 10 degrees from the t^4 term of the 1500 m node
  fixture.Set(kThrustParameter2000mRecords + 5, 1e-5);  // + 1 at 10 degrees from the t^5 term of the 2000 m node
  const NomogramSource data = fixture.Source();
  for (const ObstacleCase& c : kCases) {
    SCOPED_TRACE(c.name);
    MemoryProtocol protocol;
    const ObstacleResult r =
        ObstacleLimitedMass(data, protocol,
                            {.flapAngle = c.flaps,
                             .airTemperature = c.temperature,
                             .pressureAltitude = c.altitude,
                             .headWind = c.headWind,
                             .obstacleHeight = 50,
                             .obstacleDistance = 5000});
    ASSERT_EQ(r.outcome, ObstacleOutcome::kOk);
    EXPECT_NEAR(r.obstacleLimitedMass, c.mass, 1e-6);
    const auto lines = Utf8Lines(protocol);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NEAR(std::stod(lines[1].substr(lines[1].size() - 5)), c.reducedMass, 0.05) << lines[1];
  }
}

TEST(ObstacleLimitedMass, WholeRunWritesTheseBytes) {
  MemoryProtocol protocol;
  const ObstacleResult r = ObstacleLimitedMass(TakeoffFixture().Source(), protocol, kOrdinaryObstacle);
  ASSERT_EQ(r.outcome, ObstacleOutcome::kOk);
  const std::vector<std::string> expected = {
      Cp("Высота и удаление препятствия    50      5000"),
      Cp("Прив. масса 220.0"),
      Cp("Масса по препятствию 212.5"),
  };
  EXPECT_EQ(protocol.lines, expected);
}

// Neither outcome carries a mass; both keep the obstacle line, which is
// written before the flap setting is looked at.
TEST(ObstacleLimitedMass, ImpossibleFlapsAndAFailedSearchGiveNoMass) {
  NomogramFixture flat = TakeoffFixture();
  flat.Set(kObstacleCurveFlaps30Records + 2, 0);  // the flaps-30 curve no longer depends on the mass
  struct Case {
    const char* name;
    const NomogramFixture& fixture;
    std::uint8_t flaps;
    ObstacleOutcome outcome;
  };
  const NomogramFixture ordinary = TakeoffFixture();
  const Case cases[] = {
      {"flaps 22", ordinary, 22, ObstacleOutcome::kImpossibleFlaps},
      {"flaps 0", ordinary, 0, ObstacleOutcome::kImpossibleFlaps},
      {"a curve the search cannot invert", flat, 30, ObstacleOutcome::kSearchFailed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryProtocol protocol;
    ObstacleInputs in = kOrdinaryObstacle;
    in.flapAngle = c.flaps;
    const ObstacleResult r = ObstacleLimitedMass(c.fixture.Source(), protocol, in);
    EXPECT_EQ(r.outcome, c.outcome);
    EXPECT_EQ(r.obstacleLimitedMass, 0.0);
    EXPECT_EQ(Utf8Lines(protocol), std::vector<std::string>{"Высота и удаление препятствия    50      5000"});
  }
}

}  // namespace
