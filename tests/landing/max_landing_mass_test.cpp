/*
 * Checks the maximum landing mass, the smallest of the climb, tyre and distance limits, on data
 * built by LandingFixture. A calculation first checks its conditions in a fixed order, then writes
 * a 13-line header, then works through its steps and writes their lines as it goes. The tests
 * therefore read the number of protocol lines as the place where a calculation stopped, and single
 * lines as its intermediate values. Cases name only the inputs that differ from the defaults of
 * LandingInput. Tests that need other nomograms change a fixture of their own and leave the shared
 * data alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "file_error_number.h"
#include "landing_fixture.h"
#include "nomogram/data_layout.h"

namespace {

// One source for the tests that use the unchanged data, built at the first call. A test that
// alters records makes its own fixture, so the order of the tests does not matter.
const NomogramSource& Data() {
  static const NomogramSource source = LandingFixture().Source();
  return source;
}

constexpr std::size_t kFullProtocol = 23;  // header 13 lines, then 10 result lines

TEST(MaxLandingMass, MainPathTakesTheSmallestLimit) {
  const LandingRun run = RunMaxLandingMass(Data(), {});
  EXPECT_EQ(run.result.calcError, kCalcOk);
  // Smaller than the 202.5 of the climb and the 181.2 of the tyres. The distance limit comes out
  // of a numerical search, hence a tolerance instead of equality.
  EXPECT_NEAR(run.result.maxLandingMass, 170.0, 1e-9);  // the distance limit
  ASSERT_EQ(run.lines.size(), kFullProtocol);
  // Below 500 m the climb limit extends the line through the 500 and 1000 m nodes.
  EXPECT_EQ(LineWithLabel(run.lines, "М по скороподъемности"), "М по скороподъемности202.5");
  EXPECT_EQ(LineWithLabel(run.lines, "М по пневматикам"), "М по пневматикам   181.2");
  EXPECT_EQ(LineWithLabel(run.lines, "Масса по дистанции"), "Масса по дистанции   170.0");
}

struct RefusalCase {
  const char* what;
  LandingInput in;
  CalcError code;
};

// Cases with two faults fix the order of the checks: the code must be that of the earlier one.
// Together they give runway state, cross wind, wind along the runway, slope, friction, altitude,
// temperature. With category 5 and cross wind 20, for example, the runway state is reported.
// Moving a check changes which code the caller sees.
TEST(MaxLandingMass, RefusalsComeInTheirOrderBeforeAnyProtocolLine) {
  // Temperatures below the range share the code kCalcTemperatureTooHigh with those above it.
  // Pressure 741 is 19 below 760, at 11 m for each unit 209 m, which brings the upper limit down
  // from 45 to 44.53.
  const RefusalCase cases[] = {
      {"flooded over 3 mm", {.runwayCategory = 5}, kCalcBadRunwayState},
      {"slush over 12 mm", {.runwayCategory = 8}, kCalcBadRunwayState},
      {"dry snow over 50 mm", {.runwayCategory = 11}, kCalcBadRunwayState},
      {"state before cross wind", {.crossWind = 20, .runwayCategory = 5}, kCalcBadRunwayState},
      {"water patches: 5 m/s whatever the friction",
       {.crossWind = 5.5, .frictionCoefficient = 0.6, .runwayCategory = 3}, kCalcCrossWind},
      {"flooded up to 3 mm: 5 m/s", {.crossWind = 5.5, .frictionCoefficient = 0.6, .runwayCategory = 4},
       kCalcCrossWind},
      {"slush 3..12 mm: 5 m/s", {.crossWind = 5.5, .runwayCategory = 7}, kCalcCrossWind},
      {"dry: 15 m/s", {.crossWind = 15.5}, kCalcCrossWind},
      {"the sign of the cross wind is ignored", {.crossWind = -15.5}, kCalcCrossWind},
      {"cross wind before head wind", {.headWind = 40, .crossWind = 20}, kCalcCrossWind},
      {"head wind above 30", {.headWind = 30.1}, kCalcWindOutOfRange},
      {"tail wind above 5", {.headWind = -5.1}, kCalcWindOutOfRange},
      {"wind before slope", {.runwaySlope = 3, .headWind = 31}, kCalcWindOutOfRange},
      {"uphill beyond 2 %", {.runwaySlope = 2.1}, kCalcBadSlope},
      {"downhill beyond 2 %", {.runwaySlope = -2.1}, kCalcBadSlope},
      {"slope before friction", {.runwaySlope = 3, .frictionCoefficient = 0.2, .runwayCategory = 1}, kCalcBadSlope},
      {"friction below 0.3", {.frictionCoefficient = 0.29, .runwayCategory = 1}, kCalcLowFriction},
      {"friction before altitude", {.airfieldPressure = 673, .frictionCoefficient = 0.29, .runwayCategory = 1},
       kCalcLowFriction},
      {"airfield above 1000 m", {.airfieldPressure = 673}, kCalcAltitudeOutOfRange},
      {"altitude before temperature", {.airTemperature = 50, .airfieldPressure = 673}, kCalcAltitudeOutOfRange},
      {"colder than -45", {.airTemperature = -45.1}, kCalcTemperatureTooHigh},
      {"warmer than 45 at sea level", {.airTemperature = 45.1}, kCalcTemperatureTooHigh},
      {"warmer than the limit at 209 m (44.53)", {.airTemperature = 44.6, .airfieldPressure = 741},
       kCalcTemperatureTooHigh},
  };
  for (const auto& c : cases) {
    const LandingRun run = RunMaxLandingMass(Data(), c.in);
    EXPECT_EQ(run.result.calcError, c.code) << c.what;
    // Not even the header is written, so a refused input leaves no trace in the protocol.
    EXPECT_TRUE(run.lines.empty()) << c.what;
    EXPECT_EQ(run.result.maxLandingMass, 0.0) << c.what;
  }
}

struct AcceptedCase {
  const char* what;
  LandingInput in;
  const char* line;  // a protocol line that shows how the value entered the calculation, or ""
};

// The range checks see the values as entered, and the caps come later: head wind 30 passes and is
// then computed as 20. In the same way friction 1.2 sets the cross-wind limit as it stands, though
// the protocol shows 1.00.
TEST(MaxLandingMass, ConditionsAtTheirLimitsAreAcceptedAndShownAsComputed) {
  const AcceptedCase cases[] = {
      {"water patches: 5 m/s", {.crossWind = 5, .frictionCoefficient = 0.6, .runwayCategory = 3}, " ВПП:участки воды"},
      {"flooded up to 3 mm: 5 m/s", {.crossWind = -5, .frictionCoefficient = 0.6, .runwayCategory = 4}, ""},
      {"wet: the friction rule (15.5 m/s at 0.6)", {.crossWind = 15.5, .frictionCoefficient = 0.6, .runwayCategory = 2},
       ""},
      {"dry: 15 m/s", {.crossWind = 15}, "Ветер бок.    15"},
      {"friction 1.2 enters the cross-wind rule uncapped (42.5 m/s, 32.5 at 1.0)",
       {.crossWind = 35, .frictionCoefficient = 1.2, .runwayCategory = 6}, "Сцепление    1.00"},
      {"head wind 30 is computed as 20", {.headWind = 30}, "Ветер прод.   20"},
      {"tail wind 5 lowers the tyre limit by 10 t", {.headWind = -5}, "М по пневматикам   171.2"},
      {"slope 2 % uphill", {.runwaySlope = 2}, "Уклон         2.0"},
      {"slope 2 % downhill", {.runwaySlope = -2}, "Уклон        -2.0"},
      {"friction 0.3", {.frictionCoefficient = 0.3, .runwayCategory = 1}, "Сцепление    0.30"},
      {"999 m", {.airfieldPressure = 674}, "Высота аэрод.  999"},
      {"110 m by the linear rule", {.airfieldPressure = 750}, "Высота аэрод.  110"},
      {"above standard pressure: 0 m", {.airfieldPressure = 770}, "Высота аэрод.    0"},
      {"-45 C", {.airTemperature = -45}, "Температура  -45"},
      {"45 C at sea level", {.airTemperature = 45}, "Температура   45"},
      {"depth and category", {.frictionCoefficient = 0.4, .runwayCategory = 10, .depthCode = 40},
       "Толщина осад.40"},
      {"category 10 is written wider", {.frictionCoefficient = 0.4, .runwayCategory = 10}, "Инд.осадков  10"},
  };
  for (const auto& c : cases) {
    const LandingRun run = RunMaxLandingMass(Data(), c.in);
    // The count shows that the calculation ran to its last line, not that the mass was accepted: a
    // mass under 120 t also leaves the full protocol, with an error code.
    EXPECT_EQ(run.lines.size(), kFullProtocol) << c.what;  // every check passed
    if (*c.line) {
      // The whole line must match, so its padding is tested along with the value.
      EXPECT_THAT(run.lines, ::testing::Contains(std::string(c.line))) << c.what;
    }
  }
}

// The distances in the order they are worked out, each from the one before: alternate airfield,
// runway state, wind with slope. They are kept as printed, in whole metres.
struct DistanceCase {
  const char* what;
  LandingInput in;
  const char* afterAlternate;   // "Дист. после ЗА       "
  const char* afterState;       // "Дист.после коррекции   "
  const char* afterWindSlope;   // "Дист.после ветра,уклона "
  const char* stateLine;
};

TEST(MaxLandingMass, LandingDistanceCorrections) {
  // This is the distance available, so a slippery runway shortens it and head wind lengthens it.
  // The grid multiplies by 0.9 at friction 0.4 and by 1.05 at 0.55 (3000 gives 3150), and stays at
  // 1.1 from 0.6 on. On the alternate airfield 4000 first becomes 3000, and category 7 then gives
  // 2190, as it does for a runway of 3000.
  const DistanceCase cases[] = {
      {"dry", {}, "3000", "3000", "3000", " ВПП:сухая"},
      {"damp", {.frictionCoefficient = 0.4, .runwayCategory = 1}, "3000", "2800", "2800", " ВПП: влажная"},
      {"wet", {.frictionCoefficient = 0.4, .runwayCategory = 2}, "3000", "2500", "2500", " ВПП:мокрая"},
      {"water patches", {.runwayCategory = 3}, "3000", "2278", "2278", " ВПП:участки воды"},
      {"flooded up to 3 mm", {.runwayCategory = 4}, "3000", "2001", "2001", " ВПП:залита водой <= 3 мм"},
      {"slush up to 3 mm: the grid", {.frictionCoefficient = 0.4, .runwayCategory = 6}, "3000", "2700", "2700",
       " ВПП:слякоть или мокрый снег<= 3 мм"},
      {"slush 3..12 mm", {.runwayCategory = 7}, "3000", "2190", "2190", " ВПП:слякоть или мокрый снег 3..12 мм"},
      {"dry snow up to 3 mm: the grid", {.frictionCoefficient = 0.4, .runwayCategory = 9}, "3000", "2700", "2700",
       " ВПП:сухой снег <= 3 mm"},
      {"dry snow 3..50 mm", {.runwayCategory = 10}, "3000", "2190", "2190", " ВПП:сухой снег 3..50 мм"},
      {"the grid takes friction 0.55 as it is", {.frictionCoefficient = 0.55, .runwayCategory = 6}, "3000", "3150",
       "3150", " ВПП:слякоть или мокрый снег<= 3 мм"},
      {"the grid takes friction 0.8 as 0.6", {.frictionCoefficient = 0.8, .runwayCategory = 6}, "3000", "3300",
       "3300", " ВПП:слякоть или мокрый снег<= 3 мм"},
      {"the grid takes friction 1.2 as 0.6", {.frictionCoefficient = 1.2, .runwayCategory = 9}, "3000", "3300",
       "3300", " ВПП:сухой снег <= 3 mm"},
      {"alternate airfield", {.runwayLength = 4000, .alternateAirfield = true}, "3000", "3000", "3000", " ВПП:сухая"},
      {"alternate airfield, then the runway state",
       {.runwayLength = 4000, .runwayCategory = 7, .alternateAirfield = true}, "3000", "2190", "2190",
       " ВПП:слякоть или мокрый снег 3..12 мм"},
      {"head wind 10, uphill 1 %", {.runwaySlope = 1, .headWind = 10}, "3000", "3000", "3390", " ВПП:сухая"},
      {"tail wind 5, downhill 1 %", {.runwaySlope = -1, .headWind = -5}, "3000", "3000", "2459", " ВПП:сухая"},
      {"head wind 25 counts as 20", {.headWind = 25}, "3000", "3000", "3750", " ВПП:сухая"},
  };
  for (const auto& c : cases) {
    const LandingRun run = RunMaxLandingMass(Data(), c.in);
    // Stops the test if lines are missing, because the checks below take them by index: 8 is the
    // runway state in the header, 16 to 18 are the three distances.
    ASSERT_EQ(run.lines.size(), kFullProtocol) << c.what;
    EXPECT_EQ(run.lines[8], c.stateLine) << c.what;
    EXPECT_EQ(run.lines[16], std::string("Дист. после ЗА        ") + c.afterAlternate) << c.what;
    EXPECT_EQ(run.lines[17], std::string("Дист.после коррекции    ") + c.afterState) << c.what;
    EXPECT_EQ(run.lines[18], std::string("Дист.после ветра,уклона  ") + c.afterWindSlope) << c.what;
  }
  // The available distance in the header stays the runway length.
  EXPECT_EQ(RunMaxLandingMass(Data(), {.runwayLength = 4000, .alternateAirfield = true}).lines[12],
            "Расп.пос.дис. 4000");
}

// The upper end of a step belongs to it: 30 still gives 255 and 30.1 gives 240. With each step the
// speed falls by 15 and X2 grows by 1.
TEST(MaxLandingMass, BrakingGroundSpeedAndX2FollowTheTemperatureSteps) {
  const struct {
    double t;
    const char* x2;
    const char* speed;
  } cases[] = {
      {30, "46.9", "255"},   {30.1, "47.9", "240"}, {35, "47.9", "240"},
      {35.1, "48.9", "225"}, {40, "48.9", "225"},   {40.1, "49.9", "210"},
  };
  for (const auto& c : cases) {
    const LandingRun run = RunMaxLandingMass(Data(), {.airTemperature = c.t});
    // This label has a Latin X, while the X1 label in the tests below has a Cyrillic one. They
    // look the same, but a label typed in the other alphabet does not match its line.
    EXPECT_EQ(LineWithLabel(run.lines, "X2"), std::string("X2                   ") + c.x2) << c.t;
    EXPECT_EQ(LineWithLabel(run.lines, "Путевая"), std::string("Путевая ск. тормож.   ") + c.speed) << c.t;
  }
}

TEST(MaxLandingMass, DistanceNomogramBlockChangesAboveX1Of33) {
  // 39 C: X1 = 33 exactly, still the first block; 40 C: X1 = 33.125.
  const LandingRun at33 = RunMaxLandingMass(Data(), {.airTemperature = 39});
  EXPECT_EQ(LineWithLabel(at33.lines, "Х1"), "Х1    33.0");
  // One degree more moves X1 by just 0.125 but the mass by over 10 t, to 183.0, because the two
  // blocks of the fixture hold different curves. The jump shows which block was read.
  EXPECT_EQ(LineWithLabel(at33.lines, "Масса по"), "Масса по дистанции   172.7");
  const LandingRun above = RunMaxLandingMass(Data(), {.airTemperature = 40});
  EXPECT_EQ(LineWithLabel(above.lines, "Масса по"), "Масса по дистанции   183.0");
}

TEST(MaxLandingMass, ColdAirIsComputedThirtyDegreesBelowStandardAndTheMassIsCappedAt175) {
  // -20 C at sea level is 35 below standard: X1 is read at -30 (26.25, not
  // 25.625); the climb and tyre limits still use -20 C.
  const LandingRun run = RunMaxLandingMass(Data(), {.airTemperature = -20});
  // X1 is exactly 26.25 here; a tie in the printed digit goes to the even one, so the line shows
  // 26.2.
  EXPECT_EQ(LineWithLabel(run.lines, "Х1"), "Х1    26.2");
  EXPECT_EQ(LineWithLabel(run.lines, "М по скороподъемности"), "М по скороподъемности220.0");
  EXPECT_EQ(LineWithLabel(run.lines, "Масса по"), "Масса по дистанции   180.0");
  EXPECT_EQ(run.result.calcError, kCalcOk);
  // The cap is not an error: the distance line still shows 180.0, the code is kCalcOk, and only
  // the result is cut to 175.
  EXPECT_EQ(run.result.maxLandingMass, 175.0);
}

TEST(MaxLandingMass, FailuresAfterTheHeaderKeepTheLinesWrittenBeforeThem) {
  // 44.5 C at 209 m is inside the temperature range (44.53) but 30.9 above
  // standard: refused after the climb and tyre lines.
  const LandingRun warm = RunMaxLandingMass(Data(), {.airTemperature = 44.5, .airfieldPressure = 741});
  EXPECT_EQ(warm.result.calcError, kCalcTemperatureTooHigh);
  // The 13 header lines and two limits. At sea level 45 C is exactly 30 above standard and passes;
  // here standard is about 13.6 C, so 44.5 is too far above it.
  ASSERT_EQ(warm.lines.size(), 15u);
  EXPECT_EQ(warm.lines.back(), "М по пневматикам   170.6");
  EXPECT_EQ(warm.result.maxLandingMass, 0.0);

  // A short runway: below 120 t, the mass stays for the caller.
  const LandingRun shortRunway = RunMaxLandingMass(Data(), {.runwayLength = 1300});
  EXPECT_EQ(shortRunway.result.calcError, kCalcOutsideNomogram);
  EXPECT_EQ(shortRunway.lines.size(), kFullProtocol);
  // Unlike the other failures in this test, this one returns its mass along with the error code. A
  // mass above zero is therefore no sign of success; the code has to be checked.
  EXPECT_NEAR(shortRunway.result.maxLandingMass, 28.333333333333, 1e-9);

  // A distance nomogram that does not depend on the mass: the search fails.
  NomogramFixture flat = LandingFixture();
  flat.Set(kLandingDistanceRecords + 2, 0);
  const LandingRun noRoot = RunMaxLandingMass(flat.Source(), {});
  EXPECT_EQ(noRoot.result.calcError, kCalcOutsideNomogram);
  // The distance mass would be the next line. The search fails before it is written, so the
  // protocol ends with the ground speed and the mass stays zero.
  ASSERT_EQ(noRoot.lines.size(), 21u);
  EXPECT_EQ(noRoot.lines.back(), "Путевая ск. тормож.   255");
  EXPECT_EQ(noRoot.result.maxLandingMass, 0.0);
}

TEST(MaxLandingMass, ExactlyOneHundredTwentyTonnesIsAccepted) {
  NomogramFixture f = LandingFixture();
  // Both altitudes get the same constant curve, so the line through them gives 120 at sea level
  // too. That is below the distance and tyre limits and becomes the result. It does not pass
  // through the search, so it can be compared exactly.
  f.SetRange(kLandingClimb500mRecords, {120, 0}).SetRange(kLandingClimb1000mRecords, {120, 0});
  const LandingRun run = RunMaxLandingMass(f.Source(), {});
  EXPECT_EQ(run.result.calcError, kCalcOk);
  EXPECT_EQ(run.result.maxLandingMass, 120.0);
}

TEST(MaxLandingMass, DistanceNomogramAddsItsCubicTermsInTheirOrder) {
  // With cubic terms the order of the four additions shows in the last bit
  // (the mixed terms first would give ...531p+7); the value is that of an
  // independent implementation of the same steps.
  NomogramFixture f = LandingFixture();
  // Powers of two are exact in binary, so the coefficients bring no rounding of their own and the
  // last bit depends on the arithmetic alone.
  f.SetRange(kLandingDistanceRecords + 6, {1.0 / (1 << 14), 1.0 / (1 << 22), -1.0 / (1 << 16), 1.0 / (1 << 18)});
  const LandingRun run = RunMaxLandingMass(
      f.Source(), {.runwayLength = 3200, .runwaySlope = -1.5, .airTemperature = 3, .headWind = -3, .crossWind = 4,
                   .airfieldPressure = 750, .frictionCoefficient = 0.45, .runwayCategory = 9, .depthCode = 2});
  EXPECT_EQ(run.result.calcError, kCalcOk);
  EXPECT_EQ(run.result.maxLandingMass, 0x1.05e47738d9532p+7);  // 130.946...
}

TEST(MaxLandingMass, DataFileErrorsStopTheCalculation) {
  // Used by both calculations below. The first must leave it empty, or the count of 19 at the end
  // would not be that of the second alone.
  MemoryProtocol protocol;
  NomogramSource missing;
  missing.path = MakeTempDir() + "/kf86v.dat";
  // File errors are caught as a file error number and not read from calcError. A missing file is
  // noticed before the header is written.
  EXPECT_EQ(FileErrorNumberOf([&] { MaxLandingMass(missing, protocol, AsInputs({})); }),
            kIoFileNotFound);
  EXPECT_TRUE(protocol.lines.empty());

  // A file that ends before the X2 polynomials: the lines before them stay.
  const NomogramFixture shortFile = LandingFixture().FirstRecords(kChartX2Records - 1);
  const NomogramSource shortSource = shortFile.Source();
  EXPECT_EQ(FileErrorNumberOf([&] { MaxLandingMass(shortSource, protocol, AsInputs({})); }),
            kIoReadBeyondEnd);
  // The 13 header lines and six results, up to the distance after wind and slope. The X2 line
  // would be the twentieth, so the X2 records are read only when their step comes.
  EXPECT_EQ(protocol.lines.size(), 19u);
}

}  // namespace
