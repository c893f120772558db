// The reported wind on a runway: turned from true to magnetic by the
// variation, then resolved as the screens resolve a typed wind.
#include <gtest/gtest.h>

#include "weather/runway_wind.h"

namespace {

ReportWind WindFrom(std::optional<double> directionTrue, double speed) {
  ReportWind w;
  w.directionTrue = directionTrue;
  w.speed = speed;
  return w;
}

TEST(RunwayWind, MagneticDirectionFromTrue) {
  struct Case {
    double directionTrue, variation, magnetic;
  };
  const Case cases[] = {
      {240, 10, 230}, {240, -10, 250}, {5, 10, 355}, {355, -10, 5}, {10, 10, 360}, {360, 0, 360}, {100, 9.5, 90.5},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(MagneticDirection(c.directionTrue, c.variation), c.magnetic) << c.directionTrue << " " << c.variation;
}

TEST(RunwayWind, ComponentsAreThoseOfTheMagneticDirection) {
  // 250 true with 10 east is 240 magnetic: straight down runway 24.
  const RunwayWind along = RunwayWindFromReport(WindFrom(250, 8), {.headingMagnetic = 240, .variationEast = 10});
  ASSERT_TRUE(along.components && along.directionMagnetic);
  EXPECT_DOUBLE_EQ(*along.directionMagnetic, 240);
  EXPECT_DOUBLE_EQ(along.components->headWind, 8);
  EXPECT_DOUBLE_EQ(along.components->crossWind, 0);
  // Taken as magnetic the same wind would have a cross component.
  const RunwayWind across = RunwayWindFromReport(WindFrom(330, 6), {.headingMagnetic = 240, .variationEast = 0});
  const WindComponents expected = ResolveWind({.runwayHeading = 240, .windDirection = 330, .windSpeed = 6});
  EXPECT_DOUBLE_EQ(across.components->headWind, expected.headWind);
  EXPECT_DOUBLE_EQ(across.components->crossWind, 6);
  // From behind: a tail wind.
  const RunwayWind behind = RunwayWindFromReport(WindFrom(70, 4), {.headingMagnetic = 242, .variationEast = 8});
  EXPECT_DOUBLE_EQ(behind.components->headWind, ResolveWind({.runwayHeading = 242,
                                                             .windDirection = 62, .windSpeed = 4}).headWind);
  EXPECT_LT(behind.components->headWind, -3.9);
}

TEST(RunwayWind, VariableWindLeavesTheComponentsToTheCrewACalmHasNone) {
  ReportWind variable = WindFrom(std::nullopt, 2);
  variable.variable = true;
  const RunwayWind v = RunwayWindFromReport(variable, {.headingMagnetic = 240, .variationEast = 10});
  EXPECT_FALSE(v.directionMagnetic);
  EXPECT_FALSE(v.components);
  EXPECT_EQ(v.speed, 2);
  ReportWind calm = WindFrom(std::nullopt, 0);
  calm.calm = true;
  const RunwayWind c = RunwayWindFromReport(calm, {.headingMagnetic = 240, .variationEast = 10});
  EXPECT_FALSE(c.directionMagnetic);
  ASSERT_TRUE(c.components);
  EXPECT_EQ(c.components->headWind, 0);
  EXPECT_EQ(c.components->crossWind, 0);
}

}  // namespace
