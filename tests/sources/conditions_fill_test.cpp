#include "sources/conditions_fill.h"

#include <gtest/gtest.h>

#include <cmath>

#include "chains/wind_components.h"
#include "nomogram/atmosphere.h"

namespace {

Runway TestRunway() {
  Runway r;
  r.icao = "ZZZZ";
  r.designator = "24L";
  r.heading = 242.4;
  r.variation = 9.5;
  r.length = 3500.4;
  r.stopway = 150;
  r.clearway = 300;
  r.slope = 0.25;  // exactly half a tenth: to the even tenth, 0.2
  r.elevation = 185;
  r.obstacle = RunwayObstacle{60, 7400};
  return r;
}

FilledConditions FromReport(const char* line, const Runway* runway) {
  return ConditionsFromReport(DecodeWeatherReport(line, ReportContextOf(runway)), runway);
}

bool HasNote(const FilledConditions& f, FillNoteKind kind) {
  for (const FillNote& note : f.notes)
    if (note.kind == kind) return true;
  return false;
}

}  // namespace

TEST(ConditionsFill, RunwayValuesRoundedToTheirFields) {
  const Runway runway = TestRunway();
  const FilledConditions f = ConditionsFromRunway(runway);
  EXPECT_EQ(f.runwayHeading, 242);
  EXPECT_EQ(f.runwayLength, 3500);
  EXPECT_EQ(f.stopwayLength, 150);
  EXPECT_EQ(f.clearwayLength, 300);
  EXPECT_EQ(f.runwaySlope, 0.2);
  EXPECT_EQ(f.obstaclePresent, 1);
  EXPECT_EQ(f.obstacleHeight, 60);
  EXPECT_EQ(f.obstacleDistance, 7400);
  EXPECT_FALSE(f.windSpeed || f.airTemperature || f.airfieldPressure || f.runwayState);

  Runway plain = runway;
  plain.obstacle.reset();
  const FilledConditions g = ConditionsFromRunway(plain);
  EXPECT_EQ(g.obstaclePresent, 0);  // the list names every obstacle: none here
  EXPECT_FALSE(g.obstacleHeight || g.obstacleDistance);
}

TEST(ConditionsFill, ReportOnAChosenRunway) {
  const Runway runway = TestRunway();
  const FilledConditions f = FromReport("METAR ZZZZ 241230Z 24008G14MPS 9999 M05/M08 Q1013 R24L/290245", &runway);
  // 240 true, variation 9.5 east: 230.5 magnetic, to the even whole degree.
  EXPECT_EQ(f.windDirection, 230);
  EXPECT_EQ(f.windSpeed, 8);  // the mean wind; the gust is noted by the decoder
  // The components as perfcalc derives them from the fields, then whole:
  // the head wind down, the cross wind up (7.83 and 1.66).
  const WindComponents wind = ResolveWind(242, 230, 8);
  EXPECT_EQ(f.headWind, std::floor(wind.headWind));
  EXPECT_EQ(f.crossWind, std::ceil(wind.crossWind));
  EXPECT_EQ(f.headWind, 7);
  EXPECT_EQ(f.crossWind, 2);
  EXPECT_EQ(f.airTemperature, -5);
  EXPECT_EQ(f.airfieldPressure, std::nearbyint(AirfieldPressureFromQnh({.qnhHpa = 1013, .elevation = 185})));
  EXPECT_EQ(f.runwayState, 5);  // water over the whole runway, measured
  EXPECT_EQ(f.precipitationDepth, 2);
  EXPECT_EQ(f.frictionCoefficient, 0.4);  // 0.45 measured: rounded down, never up
  EXPECT_TRUE(f.notes.empty());
  EXPECT_FALSE(f.runwayLength);  // the report brings no runway values
}

TEST(ConditionsFill, WindAndValuesLeftToTheCrew) {
  const Runway runway = TestRunway();
  struct Case {
    const char* line;
    const Runway* runway;
    std::optional<double> direction, speed, head, cross;
    bool componentsNote;
  };
  const Case cases[] = {
      // Without a runway the true direction cannot be turned to magnetic,
      // nor the wind put on a runway.
      {"ZZZZ 24016KT", nullptr, std::nullopt, 8, std::nullopt, std::nullopt, true},
      // A calm has no components on any runway.
      {"ZZZZ 00000MPS", nullptr, std::nullopt, 0, 0, 0, false},
      {"ZZZZ 00000MPS", &runway, std::nullopt, 0, 0, 0, false},
      // Variable: the speed only; the decoder notes the direction.
      {"ZZZZ VRB02MPS", &runway, std::nullopt, 2, std::nullopt, std::nullopt, false},
      // From behind: a tail wind (-2.93) up to 3, the cross wind (0.62) up to 1.
      {"ZZZZ 07003MPS", &runway, 60, 3, -3, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const FilledConditions f = FromReport(c.line, c.runway);
    EXPECT_EQ(f.windDirection, c.direction);
    EXPECT_EQ(f.windSpeed, c.speed);
    EXPECT_EQ(f.headWind, c.head);
    EXPECT_EQ(f.crossWind, c.cross);
    if (f.headWind) {
      EXPECT_FALSE(std::signbit(*f.headWind) && *f.headWind == 0);
    }
    EXPECT_EQ(HasNote(f, FillNoteKind::kComponentsToCrew), c.componentsNote);
  }

  // A QNH without an elevation, ice, and a depth beyond the field: unset.
  const FilledConditions f = FromReport("ZZZZ Q1013 R88/792945", nullptr);
  EXPECT_FALSE(f.airfieldPressure);
  EXPECT_FALSE(f.runwayState);
  const FilledConditions deep = FromReport("ZZZZ R24L/599345", &runway);  // 15 cm of wet snow
  EXPECT_EQ(deep.runwayState, 6);
  EXPECT_FALSE(deep.precipitationDepth);
  EXPECT_TRUE(HasNote(deep, FillNoteKind::kDepthBeyondField));
}

TEST(ConditionsFill, AppliedToTheHeldConditions) {
  const Runway runway = TestRunway();
  FilledConditions f = ConditionsFromRunway(runway);
  const FilledConditions report = FromReport("ZZZZ 24008MPS 12/05 QFE744 R24L/290245", &runway);

  for (bool components : {false, true}) {
    SCOPED_TRACE(components);
    HeldConditions held;
    ApplyFilledConditions(f, components, held);
    ApplyFilledConditions(report, components, held);
    EXPECT_EQ(held.runwayLength, 3500);
    EXPECT_EQ(held.obstaclePresent, 1);
    EXPECT_EQ(held.airfieldPressure, 744);
    EXPECT_EQ(held.pressureAltitude, PressureAltitude(744));
    EXPECT_EQ(held.airTemperature, 12);
    EXPECT_EQ(held.runwayState, RunwayState::kFlooded);
    EXPECT_EQ(held.precipitationDepth, 2);
    EXPECT_EQ(held.frictionCoefficient, 0.4);
    EXPECT_EQ(held.windDirection, 230);
    EXPECT_EQ(held.windSpeed, 8);
    if (components) {
      // perfcalc_wc's fields: whole metres per second, never favourable.
      EXPECT_EQ(held.headWind, 7);
      EXPECT_EQ(held.crossWind, 2);
    } else {
      const WindComponents wind = ResolveWind(242, 230, 8);
      EXPECT_EQ(held.headWind, wind.headWind);
      EXPECT_EQ(held.crossWind, wind.crossWind);
    }
  }

  // Without a runway the speed alone is taken: the components the crew
  // entered stay in either program, a calm's are 0.
  for (bool components : {false, true}) {
    HeldConditions held;
    held.headWind = 3;
    held.crossWind = 1;
    ApplyFilledConditions(FromReport("ZZZZ 24008MPS", nullptr), components, held);
    EXPECT_EQ(held.windSpeed, 8);
    EXPECT_EQ(held.headWind, 3);
    EXPECT_EQ(held.crossWind, 1);
    ApplyFilledConditions(FromReport("ZZZZ 00000MPS", nullptr), components, held);
    EXPECT_EQ(held.headWind, 0);
    EXPECT_EQ(held.crossWind, 0);
  }

  // Nothing present, nothing changed.
  HeldConditions held;
  ApplyFilledConditions(FilledConditions{}, false, held);
  const HeldConditions initial;
  EXPECT_EQ(held.runwayLength, initial.runwayLength);
  EXPECT_EQ(held.headWind, initial.headWind);
  EXPECT_EQ(held.airfieldPressure, initial.airfieldPressure);
}

TEST(ConditionsFill, RoundingMatchesTheFieldsText) {
  EXPECT_EQ(RoundToDecimals(0.25, 1), 0.2);
  EXPECT_EQ(RoundToDecimals(0.35, 1), 0.3);  // 0.35 is a little below a half tenth in binary
  EXPECT_EQ(RoundToDecimals(-1.96, 1), -2.0);
  EXPECT_FALSE(std::signbit(RoundToDecimals(-0.4, 0)));
  EXPECT_EQ(RoundToDecimals(2.5, 0), 2);
}

// Each filled value rounded the way that can only lower the mass or
// tighten a limit check; the nearest where the value serves both ways.
TEST(ConditionsFill, RoundingNeverFavourable) {
  using F = ConditionField;
  struct Case {
    ConditionField field;
    double value, inField;
  };
  const Case cases[] = {
      {F::kHeadWind, 6.86, 6},         {F::kHeadWind, -2.1, -3},       // a tail wind up
      {F::kHeadWind, 7, 7},            {F::kCrossWind, 1.40, 2},
      {F::kCrossWind, -1.40, -2},      {F::kCrossWind, 0, 0},
      {F::kAirTemperature, 14.2, 15},  {F::kAirTemperature, -5.8, -5},
      {F::kAirfieldPressure, 744.9, 744}, {F::kAirfieldPressure, 744, 744},
      {F::kFrictionCoefficient, 0.45, 0.4}, {F::kFrictionCoefficient, 0.3, 0.3},
      {F::kPrecipitationDepth, 2.1, 3}, {F::kRunwayLength, 3500.6, 3500},
      {F::kObstacleHeight, 60.2, 61},  {F::kObstacleDistance, 7400.8, 7400},
      {F::kWindSpeed, 6.6, 7},         {F::kWindDirection, 230.5, 230},  // the nearest
      {F::kRunwaySlope, 0.25, 0.2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(CatalogueOf(c.field).jsonName) + " " + std::to_string(c.value));
    const double inField = ValueInField(c.field, c.value);
    EXPECT_EQ(inField, c.inField);
    EXPECT_FALSE(std::signbit(inField) && inField == 0);
  }
}
