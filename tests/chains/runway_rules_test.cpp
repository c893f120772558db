// The runway rules as the flight manual's surface table gives them: each
// surface with a depth of precipitation, the category it falls in (a depth of
// exactly 3, 12 or 50 mm still belongs to the lower one), whether a takeoff or
// a landing is allowed on it and whether the friction coefficient is asked;
// the depth code handed to the calculations; the takeoff flap settings.
#include <gtest/gtest.h>

#include "platform/text/cp866.h"
#include "chains/runway_rules.h"

namespace {

constexpr bool kYes = true;
constexpr bool kNo = false;

TEST(RunwayRules, EachSurfaceAndDepth) {
  struct Case {
    const char* surface;
    int state;
    double depth;
    int category;  // the manual's number
    bool takeoffAllowed, landingAllowed, frictionAsked;
  };
  const Case cases[] = {
      {"dry, a depth held from another surface", 1, 40, 0, kYes, kYes, kNo},
      {"damp", 2, 0, 1, kYes, kYes, kYes},
      {"wet", 3, 0, 2, kYes, kYes, kYes},
      {"water patches", 4, 9, 3, kNo, kYes, kNo},
      {"flooded, 3 mm", 5, 3, 4, kNo, kYes, kNo},
      {"flooded, just over 3 mm", 5, 3.01, 5, kNo, kNo, kNo},
      {"flooded, 3.5 mm", 5, 3.5, 5, kNo, kNo, kNo},
      {"slush or wet snow, 3 mm", 6, 3, 6, kYes, kYes, kYes},
      {"slush or wet snow, 5 mm", 6, 5, 7, kYes, kYes, kNo},
      {"slush or wet snow, 12 mm", 6, 12, 7, kYes, kYes, kNo},
      {"slush or wet snow, 12.5 mm", 6, 12.5, 8, kNo, kNo, kNo},
      {"slush or wet snow, 13 mm", 6, 13, 8, kNo, kNo, kNo},
      {"dry snow, 3 mm", 7, 3, 9, kYes, kYes, kYes},
      {"dry snow, 50 mm", 7, 50, 10, kYes, kYes, kNo},
      {"dry snow, 50.5 mm", 7, 50.5, 11, kNo, kNo, kNo},
      {"dry snow, 51 mm", 7, 51, 11, kNo, kNo, kNo},
      {"no state picked yet: as dry", 0, 0, 0, kYes, kYes, kNo},
      {"a state beyond the list: as dry", 8, 99, 0, kYes, kYes, kNo},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.surface);
    const auto category = static_cast<RunwayCategory>(c.category);
    EXPECT_EQ(DeriveRunwayCategory(static_cast<RunwayState>(c.state), c.depth), category);
    EXPECT_EQ(TakeoffProhibitedOn(category), !c.takeoffAllowed);
    EXPECT_EQ(LandingProhibitedOn(category), !c.landingAllowed);
    EXPECT_EQ(FrictionAskedOn(category), c.frictionAsked);
  }
}

TEST(RunwayRules, DepthIsAskedOnFloodedSlushAndSnowOnly) {
  const bool asked[] = {kNo, kNo, kNo, kNo, kYes, kYes, kYes};  // states 1 to 7
  for (int state = 1; state <= 7; ++state) EXPECT_EQ(DepthAskedFor(static_cast<RunwayState>(state)), asked[state - 1]) << state;
}

TEST(RunwayRules, DepthCodeCountsWholeMillimetresOfTheAskedStatesAndTheAirConditioning) {
  struct Case {
    const char* surface;
    int state;
    double depth;
    bool airConditioningOn;
    double depthCode;
  };
  const Case cases[] = {
      {"flooded, 3.9 mm", 5, 3.9, false, 3},
      {"slush, 5 mm, air conditioning on", 6, 5, true, 105},
      {"dry snow, 99.9 mm, air conditioning on", 7, 99.9, true, 199},
      {"water patches: no depth is asked", 4, 9, false, 0},
      {"dry, air conditioning on", 1, 0, true, 100},
      {"dry, air conditioning off", 1, 0, false, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DepthCodeOf(static_cast<RunwayState>(c.state), c.depth, c.airConditioningOn), c.depthCode)
        << c.surface;
}

TEST(RunwayRules, TakeoffFlapSettings) {
  struct Case {
    int flaps;
    bool listed;
  };
  const Case cases[] = {{10, kNo}, {15, kYes}, {20, kYes}, {25, kYes}, {30, kYes}, {35, kNo}, {17, kNo}, {0, kNo}};
  for (const Case& c : cases) EXPECT_EQ(IsTakeoffFlapSetting(c.flaps), c.listed) << c.flaps;
}

TEST(RunwayRules, StateNames) {
  EXPECT_STREQ(RunwayStateNameUtf8(RunwayState::kDry), "Сухая");
  EXPECT_EQ(RunwayStateName(RunwayState::kSlushOrWetSnow), Cp("Слякоть,мокрый снег"));
  EXPECT_STREQ(RunwayStateNameUtf8(static_cast<RunwayState>(8)), "");
}

}  // namespace
