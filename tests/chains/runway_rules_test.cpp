// The runway rules in one table each: the category of a state and a depth
// (the thresholds 3, 12 and 50 mm belong to the lower category), the depth
// code, and which categories forbid a takeoff or a landing or ask for the
// friction coefficient.
#include <gtest/gtest.h>

#include "platform/text/cp866.h"
#include "chains/runway_rules.h"

namespace {

TEST(RunwayRules, CategoryOfAStateAndADepth) {
  struct Case {
    int state;
    double depth;
    RunwayCategory category;
  };
  const Case cases[] = {
      {1, 40, 0},  {2, 0, 1},   {3, 0, 2},     {4, 9, 3},    {5, 3, 4},    {5, 3.01, 5}, {6, 3, 6},
      {6, 12, 7},  {6, 12.5, 8}, {7, 3, 9},    {7, 50, 10},  {7, 50.5, 11}, {0, 0, 0},  {8, 99, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DeriveRunwayCategory(c.state, c.depth), c.category) << c.state << " " << c.depth;
}

TEST(RunwayRules, DepthCodeCountsWholeMillimetresOfTheAskedStatesAndTheAirConditioning) {
  EXPECT_EQ(DepthCodeOf(5, 3.9, false), 3);
  EXPECT_EQ(DepthCodeOf(7, 99.9, true), 199);
  EXPECT_EQ(DepthCodeOf(4, 9, false), 0);  // no depth is asked for water patches
  EXPECT_EQ(DepthCodeOf(1, 0, true), 100);
  EXPECT_FALSE(DepthAskedFor(4));
  EXPECT_TRUE(DepthAskedFor(5));
}

TEST(RunwayRules, WhatEachCategoryForbidsOrAsks) {
  for (RunwayCategory c = 0; c <= 11; ++c) {
    const bool takeoffForbidden = c == 3 || c == 4 || c == 5 || c == 8 || c == 11;
    const bool landingForbidden = c == 5 || c == 8 || c == 11;
    const bool frictionAsked = c == 1 || c == 2 || c == 6 || c == 9;
    EXPECT_EQ(TakeoffProhibitedOn(c), takeoffForbidden) << int{c};
    EXPECT_EQ(LandingProhibitedOn(c), landingForbidden) << int{c};
    EXPECT_EQ(FrictionAskedOn(c), frictionAsked) << int{c};
  }
  for (int flaps : {10, 15, 20, 25, 30, 35}) EXPECT_EQ(IsTakeoffFlapSetting(flaps), flaps % 5 == 0 && flaps >= 15 && flaps <= 30);
}

TEST(RunwayRules, StateNames) {
  EXPECT_STREQ(RunwayStateNameUtf8(1), "Сухая");
  EXPECT_EQ(RunwayStateName(6), Cp("Слякоть,мокрый снег"));
  EXPECT_STREQ(RunwayStateNameUtf8(8), "");
}

}  // namespace
