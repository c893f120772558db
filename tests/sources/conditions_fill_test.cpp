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
  const WindComponents wind = ResolveWind({.runwayHeading = 242, .windDirection = 230, .windSpeed = 8});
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
      const WindComponents wind = ResolveWind({.runwayHeading = 242, .windDirection = 230, .windSpeed = 8});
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

// Values that are not whole: each is rounded to its field first, and what is
// derived from it (the components, the magnetic direction) is derived from
// the rounded value, as the screens derive it from what their fields hold.
TEST(ConditionsFill, ValuesThatAreNotWholeAreRoundedBeforeUse) {
  const Runway runway = TestRunway();  // 242.4 magnetic, variation 9.5
  struct Case {
    const char* line;
    double direction, speed, head, cross;
  };
  const Case cases[] = {
      // 15 kt is 7.72 m/s: 8; 270 true is 260.5 magnetic: 260. From 8 m/s on
      // 242 the components are 7.61 and 2.47: the head wind down to 7, the
      // cross wind up to 3.
      {"ZZZZ 27015KT", 260, 8, 7, 3},
      // 30 km/h is 8.33 m/s: 8, the same components.
      {"ZZZZ 27030KMH", 260, 8, 7, 3},
      // 221.5 magnetic: 222 (even); on 242 (not 242.4) 7.52 and 2.74.
      {"ZZZZ 23115KT", 222, 8, 7, 3},
      // 17 kt is 8.75 m/s: 9; 320.5 magnetic: 320 (even); 1.87 and 8.80.
      {"ZZZZ 33017KT", 320, 9, 1, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const FilledConditions f = FromReport(c.line, &runway);
    EXPECT_EQ(f.windDirection, c.direction);
    EXPECT_EQ(f.windSpeed, c.speed);
    EXPECT_EQ(f.headWind, c.head);
    EXPECT_EQ(f.crossWind, c.cross);
    // perfcalc_wc holds the components as filled; perfcalc derives them
    // from its fields' values.
    HeldConditions wc;
    ApplyFilledConditions(ConditionsFromRunway(runway), true, wc);
    ApplyFilledConditions(f, true, wc);
    EXPECT_EQ(wc.headWind, c.head);
    EXPECT_EQ(wc.crossWind, c.cross);
    HeldConditions byDirection;
    ApplyFilledConditions(ConditionsFromRunway(runway), false, byDirection);
    ApplyFilledConditions(f, false, byDirection);
    const WindComponents wind = ResolveWind({.runwayHeading = 242, .windDirection = c.direction, .windSpeed = c.speed});
    EXPECT_EQ(byDirection.headWind, wind.headWind);
    EXPECT_EQ(byDirection.crossWind, wind.crossWind);
  }

  // The runway's values: the heading at halves to the even whole, the slope
  // to the even tenth (a tenth as binary holds it: 0.15 is a little below),
  // the length down.
  struct RunwayCase {
    double heading, length, slope;
    double filledHeading, filledLength, filledSlope;
  };
  const RunwayCase runways[] = {
      {242.5, 2999.5, 0.25, 242, 2999, 0.2},
      {243.5, 3000.5, 0.35, 244, 3000, 0.3},
      {359.6, 1800.49, -0.15, 360, 1800, -0.1},
      {0.4, 2500.51, 1.95, 0, 2500, 1.9},
  };
  for (const RunwayCase& c : runways) {
    Runway r = runway;
    r.heading = c.heading;
    r.length = c.length;
    r.slope = c.slope;
    const FilledConditions f = ConditionsFromRunway(r);
    EXPECT_EQ(f.runwayHeading, c.filledHeading) << c.heading;
    EXPECT_EQ(f.runwayLength, c.filledLength) << c.length;
    EXPECT_EQ(f.runwaySlope, c.filledSlope) << c.slope;
  }

  // The pressure reduced from a QNH, and the friction's tenths, rounded down.
  const FilledConditions qnh = FromReport("ZZZZ Q1013", &runway);
  EXPECT_EQ(qnh.airfieldPressure, std::floor(AirfieldPressureFromQnh({.qnhHpa = 1013, .elevation = 185})));
  const std::pair<const char*, double> frictions[] = {
      {"ZZZZ R24L/290201", 0.0}, {"ZZZZ R24L/290229", 0.2}, {"ZZZZ R24L/290230", 0.3},
      {"ZZZZ R24L/290249", 0.4}, {"ZZZZ R24L/290270", 0.7}, {"ZZZZ R24L/290290", 0.9}};
  for (const auto& [line, friction] : frictions) EXPECT_EQ(FromReport(line, &runway).frictionCoefficient, friction) << line;
}
