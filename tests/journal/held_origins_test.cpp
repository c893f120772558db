// Where the held conditions came from: a fill marks what it changed, a
// value typed over it since is typed again, and the runway and report are
// named only while a field still holds what they gave.
#include <gtest/gtest.h>

#include "journal/held_origins.h"

namespace {

ConditionOrigin OriginOf(const ConditionOrigins& origins, ConditionField field) {
  return origins.field[static_cast<std::size_t>(field)];
}

TEST(HeldOrigins, AFillMarksWhatItChangedUntilTypedOver) {
  HeldOrigins origins;
  HeldConditions held;
  const HeldConditions beforeRunway = held;
  held.runwayLength = 3500;
  held.runwayHeading = 242;
  held.stopwayLength = 200;  // the value it had: not counted as filled
  NoteFill(origins, {beforeRunway, held}, {ConditionOrigin::kRunwayList, "ZZZZ 24L"});
  const HeldConditions beforeReport = held;
  held.airTemperature = -2;
  NoteFill(origins, {beforeReport, held}, {ConditionOrigin::kWeatherReport, "METAR ZZZZ"});

  ConditionOrigins now = OriginsNow(origins, held);
  EXPECT_EQ(OriginOf(now, ConditionField::kRunwayLength), ConditionOrigin::kRunwayList);
  EXPECT_EQ(OriginOf(now, ConditionField::kAirTemperature), ConditionOrigin::kWeatherReport);
  EXPECT_EQ(OriginOf(now, ConditionField::kStopwayLength), ConditionOrigin::kTyped);
  EXPECT_EQ(now.runway, "ZZZZ 24L");
  EXPECT_EQ(now.metar, "METAR ZZZZ");

  held.airTemperature = 5;  // typed over the report's value
  now = OriginsNow(origins, held);
  EXPECT_EQ(OriginOf(now, ConditionField::kAirTemperature), ConditionOrigin::kTyped);
  EXPECT_TRUE(now.metar.empty());
  EXPECT_EQ(now.runway, "ZZZZ 24L");
}

}  // namespace
