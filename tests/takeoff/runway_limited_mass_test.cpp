// The runway-limited takeoff mass: the tests of the inputs in their order,
// the clamps and the surface corrections as the protocol shows them, the
// climb and tyre limits, the choice of the governing limit, and the exact
// protocol of one whole run.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "nomogram/data_layout.h"
#include "platform/text/cp866.h"
#include "takeoff/climb_tyre_limits.h"
#include "takeoff/limit_selection.h"
#include "takeoff_fixture.h"

namespace {

// Fills the tweak column of cases that leave the fixture alone; the loop calls tweak
// unconditionally, and an empty std::function would throw.
void Nothing(NomogramFixture&) {}

// The default inputs give 190 t by D, 185 by R, 225 by the climb and 205 by the tyres. R is the
// smallest and lies below the structural 215, so it sets the mass, the reason and the ratio 0.790.
TEST(RunwayLimitedTakeoffMass, WholeRunWritesTheseBytes) {
  MemoryProtocol protocol;
  const RunwayLimitedResult r = RunRunwayLimited(TakeoffFixture().Source(), protocol, RunwayInputs{});
  ASSERT_EQ(r.calcError, kCalcOk);
  EXPECT_NEAR(r.maxMass, 185, 1e-9);
  EXPECT_EQ(r.massLimitReason, kLimitParameterR);
  EXPECT_NEAR(r.correctedAsda, 3150, 1e-9);
  // Both X values travel in one number: ten times Xd, plus ten times Xr scaled by 0.0001, so 40
  // and 30 give 400.03.
  EXPECT_EQ(r.packedX, 400 + 300 * 0.0001);  // Xd 40, Xr 30

  const char* expected[] = {
      " ПРОМЕЖУТОЧНЫЕ РЕЗУЛЬТАТЫ РАСЧЕТА ВПХ ИЛ-86 ",
      "ВПП          3000",
      "КПБ          200",
      "СЗ            400",
      "Давление     760",
      "Температура   15",
      "Ветер прод.    0",
      "Ветер бок.     0",
      "Сцепление    0.60",
      "Уклон         0.0",
      " ВПП:сухая",
      "(Индекс.осад. 0",
      "Толщина осад. 0",
      "Закрылки     30",
      "СКВ выключена",
      "",
      "Нач. РДР   2950",
      "Нач. РДВ   3350",
      "Нач. РДПВ  3150",
      "Высота а/д    0",
      "Темпер.СА   15",
      "Дельта ТСА   0",
      "После коррекции: ",
      "   РДР  2950",
      "   РДВ  3350",
      "   РДПВ 3150",
      "МАКС. МАССА ПО СКОРОПОДЪЕМНОСТИ 225.0",
      "МАКС. МАССА ПО ПУТЕВОЙ ПНЕВМАТИКОВ 205.0",
      "",
      "ПАРАМЕТР - \"Д\" ",
      "РДВ закрылки  3350",
      "РДВ уклон     3350",
      "РДВ ветер      3350",
      "РДПВ закрылки  3150",
      "РДПВ уклон     3150",
      "РДПВ ветер     3150",
      "Д по номогр. 3250",
      "V1/VR по Д   0.850",
      "Х по Д     40",
      "МАССА ПО Д 190.0",
      "",
      "ПАРАМЕТР - \"Р\" ",
      "РДР закрылки  2950",
      "РДР уклон     2950",
      "РДР ветер      2950",
      "РДПВ     3150",
      "Р по номогр. 3050",
      "V1/VR по Р   0.790",
      "Х по P     30",
      "МАССА ПО Р 185.0",
      "Окончательная масса    185.0",
      "Окончательное V1/VR    0.790",
  };
  std::vector<std::string> want;
  // The literals are converted to the protocol's CP866 first; comparing whole vectors then also
  // catches a missing, extra or reordered line.
  for (const char* line : expected) want.push_back(Cp(line));
  EXPECT_EQ(protocol.lines, want);
  // The X line of R has a Cyrillic Х and a Latin P.
  EXPECT_EQ(protocol.lines[48], "\x95 \xAF\xAE P     30");
}

// A failing calculation writes exactly the lines before the failed test.
TEST(RunwayLimitedTakeoffMass, EachFailureCodeAfterItsLines) {
  // modify changes the default inputs, tweak the nomogram data. The line count pins the place of
  // the failing test in the run; lastLine is compared only when the count is not zero.
  struct Case {
    const char* name;
    std::function<void(RunwayInputs&)> modify;
    std::function<void(NomogramFixture&)> tweak;
    CalcError code;
    std::size_t lines;
    const char* lastLine;
  };
  // Count 0 means the test comes before the heading; the first two cases carry two faults each and
  // so fix the order flaps, runway state, cross wind. 810 mm Hg is (760 - 810) * 11 = -550 m.
  // Count 22 is the check of the distances: 1340 - 50 = 1290 m, and on dry snow 0.58 * 2150 = 1247
  // m, both below 1300. Count 36 follows the wind correction: 1400 - 50 = 1350 m passes 1300 but
  // not 1500, and 4000 + 400 - 50 = 4350 m exceeds 4200.
  const Case cases[] = {
      {"flaps 22 fail first, even on a prohibited runway",
       [](RunwayInputs& in) { in.flapAngle = 22, in.runwayCategory = 3; }, Nothing, kCalcBadFlapAngle, 0, ""},
      {"water patches fail before the cross wind", [](RunwayInputs& in) { in.runwayCategory = 3, in.crossWind = 20; },
       Nothing, kCalcBadRunwayState, 0, ""},
      {"deep slush", [](RunwayInputs& in) { in.runwayCategory = 8; }, Nothing, kCalcBadRunwayState, 0, ""},
      {"a number that is no category", [](RunwayInputs& in) { in.runwayCategory = 12; }, Nothing, kCalcBadRunwayState,
       0, ""},
      {"cross wind above 15 on a dry runway", [](RunwayInputs& in) { in.crossWind = -15.5; }, Nothing, kCalcCrossWind,
       0, ""},
      {"head wind above 30", [](RunwayInputs& in) { in.headWind = 30.5; }, Nothing, kCalcWindOutOfRange, 0, ""},
      {"tail wind above 5", [](RunwayInputs& in) { in.headWind = -5.5; }, Nothing, kCalcWindOutOfRange, 0, ""},
      {"slope beyond 2 %", [](RunwayInputs& in) { in.runwaySlope = -2.1; }, Nothing, kCalcBadSlope, 0, ""},
      {"friction below 0.3", [](RunwayInputs& in) { in.frictionCoefficient = 0.29; }, Nothing, kCalcLowFriction, 0, ""},
      {"altitude above 1000 m", [](RunwayInputs& in) { in.airfieldPressure = 660; }, Nothing, kCalcAltitudeOutOfRange,
       0, ""},
      {"altitude below -500 m", [](RunwayInputs& in) { in.airfieldPressure = 810; }, Nothing, kCalcAltitudeOutOfRange,
       0, ""},
      {"40.5 degrees at sea level", [](RunwayInputs& in) { in.airTemperature = 40.5; }, Nothing,
       kCalcTemperatureTooHigh, 0, ""},
      {"33.5 degrees at 999 m", [](RunwayInputs& in) { in.airfieldPressure = 674, in.airTemperature = 33.5; }, Nothing,
       kCalcTemperatureTooHigh, 0, ""},
      {"colder than -45", [](RunwayInputs& in) { in.airTemperature = -45.5; }, Nothing, kCalcTemperatureTooHigh, 0, ""},
      {"TORA below 1300", [](RunwayInputs& in) { in.runwayLength = 1340; }, Nothing, kCalcShortRunway, 22,
       "Дельта ТСА   0"},
      {"ASDA on dry snow below 1300", [](RunwayInputs& in) { in.runwayLength = 2000, in.runwayCategory = 10; }, Nothing,
       kCalcShortRunway, 22, "Дельта ТСА   0"},
      {"corrected TODA below 1500",
       [](RunwayInputs& in) { in.runwayLength = 1400, in.stopwayLength = 0, in.clearwayLength = 0; }, Nothing,
       kCalcShortRunway, 36, "РДПВ ветер     1350"},
      {"corrected ASDA above 4200", [](RunwayInputs& in) { in.runwayLength = 4000, in.stopwayLength = 400; }, Nothing,
       kCalcOutsideNomogram, 36, "РДПВ ветер     4350"},
      {"resulting mass below 130 t", [](RunwayInputs&) {},
       [](NomogramFixture& f) {  // MR 125
         // Only the mass grid of R changes, so the ratio stays 0.790. All 52 lines are present
         // because the 130 t test follows the last of them.
         f.SetGridOf(kParameterROfMassRecords, 8, 9, 140, 20, 10, 5,
                     [](double m, double xr) { return 0.25 * m + 0.5 * xr + 15; });
       },
       kCalcOutsideNomogram, 52, "Окончательное V1/VR    0.790"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh fixture for each case keeps a tweak from reaching the next one; it is changed before
    // Source is taken so that the run reads the new data.
    NomogramFixture fixture = TakeoffFixture();
    c.tweak(fixture);
    RunwayInputs in;
    c.modify(in);
    MemoryProtocol protocol;
    const RunwayLimitedResult r = RunRunwayLimited(fixture.Source(), protocol, in);
    EXPECT_EQ(r.calcError, c.code);
    const auto lines = Utf8Lines(protocol);
    ASSERT_EQ(lines.size(), c.lines);
    // Calling back on an empty vector is undefined, and the early failures leave no line.
    if (!lines.empty()) {
      EXPECT_EQ(lines.back(), c.lastLine);
    }
  }
}

// Limits that are applied rather than failed, the distances and their
// surface corrections, each seen in the protocol lines it changes (numbered
// from 1 as in the protocol).
TEST(RunwayLimitedTakeoffMass, ConditionsAsTheCalculationGoesOnWithThem) {
  struct Case {
    const char* name;
    std::function<void(RunwayInputs&)> modify;
    std::vector<std::pair<int, const char*>> lines;
  };
  const Case cases[] = {
      {"head wind 25 is used as 20, in the protocol and the distances",
       [](RunwayInputs& in) { in.headWind = 25; },
       {{7, "Ветер прод.   20"}, {33, "РДВ ветер      3550"}, {36, "РДПВ ветер     3250"}}},
      {"head wind 30 is admitted", [](RunwayInputs& in) { in.headWind = 30; }, {{7, "Ветер прод.   20"}}},
      {"tail wind 5 is admitted and lowers the tyre mass",
       [](RunwayInputs& in) { in.headWind = -5; },
       {{7, "Ветер прод.   -5"}, {28, "МАКС. МАССА ПО ПУТЕВОЙ ПНЕВМАТИКОВ 195.0"}, {33, "РДВ ветер      3250"}}},
      {"cross wind 15 on a dry runway is admitted",
       [](RunwayInputs& in) { in.crossWind = 15; },
       {{8, "Ветер бок.    15"}}},
      {"friction 1.2 is used as 1; its cross-wind limit (42.5 m/s on wet) takes 1.2",
       [](RunwayInputs& in) { in.frictionCoefficient = 1.2, in.runwayCategory = 2, in.crossWind = 35; },
       {{8, "Ветер бок.    35"}, {9, "Сцепление    1.00"}, {11, " ВПП:мокрая"}, {26, "   РДПВ 2520"}}},
      {"damp runway",
       [](RunwayInputs& in) { in.runwayCategory = 1; },
       {{11, " ВПП: влажная"}, {12, "(Индекс.осад. 1"}, {26, "   РДПВ 2864"}}},
      {"slush up to 3 mm reads the friction grid",
       [](RunwayInputs& in) { in.runwayCategory = 6; },
       {{11, " ВПП:слякоть или мокрый снег<= 3 мм"}, {24, "   РДР  2950"}, {26, "   РДПВ 3000"}}},
      {"dry snow up to 3 mm, friction above the grid's 0.75",
       [](RunwayInputs& in) { in.runwayCategory = 9, in.frictionCoefficient = 0.9; },
       {{9, "Сцепление    0.90"}, {11, " ВПП:сухой снег <= 3 mm"}, {26, "   РДПВ 3150"}}},
      {"slush of 12 mm with the air conditioning on; clearway raised to the stopway",
       [](RunwayInputs& in) {
         in.runwayLength = 3600, in.stopwayLength = 600, in.runwayCategory = 7, in.depthCode = 112;
       },
       {{4, "СЗ            400"},
        {11, " ВПП:слякоть или мокрый снег 3..12 мм"},
        {12, "(Индекс.осад. 7"},
        {13, "Толщина осад.12"},
        {15, "СКВ включена "},
        {18, "Нач. РДВ   4150"},
        {24, "   РДР  3430"},
        {25, "   РДВ  3910"},
        {26, "   РДПВ 2407"},
        {27, "МАКС. МАССА ПО СКОРОПОДЪЕМНОСТИ 220.0"}}},
      {"dry snow of 50 mm",
       [](RunwayInputs& in) {
         in.runwayLength = 3600, in.stopwayLength = 600, in.runwayCategory = 10, in.depthCode = 50;
       },
       {{11, " ВПП:сухой снег 3..50 мм"}, {13, "Толщина осад.50"}, {24, "   РДР  3550"}, {26, "   РДПВ 2407"}}},
      {"clearway at most half the runway",
       [](RunwayInputs& in) { in.runwayLength = 2500, in.clearwayLength = 1500; },
       {{4, "СЗ           1500"}, {18, "Нач. РДВ   3700"}}},
      {"clearway at least the stopway",
       [](RunwayInputs& in) { in.stopwayLength = 300, in.clearwayLength = 100; },
       {{4, "СЗ            100"}, {18, "Нач. РДВ   3250"}, {19, "Нач. РДПВ  3250"}}},
      {"-20 degrees at sea level is taken as 30 below standard",
       [](RunwayInputs& in) { in.airTemperature = -20; },
       {{6, "Температура  -20"},
        {21, "Темпер.СА   15"},
        {22, "Дельта ТСА -30"},
        {28, "МАКС. МАССА ПО ПУТЕВОЙ ПНЕВМАТИКОВ 175.0"},
        {39, "Х по Д     25"}}},
      {"770 mm Hg: altitude 0 for the standard temperature and tyres, -110 m for the climb",
       [](RunwayInputs& in) { in.airfieldPressure = 770; },
       {{20, "Высота а/д    0"},
        {21, "Темпер.СА   15"},
        {27, "МАКС. МАССА ПО СКОРОПОДЪЕМНОСТИ 226.3"},
        {28, "МАКС. МАССА ПО ПУТЕВОЙ ПНЕВМАТИКОВ 205.0"}}},
      {"741 mm Hg on the linear branch",
       [](RunwayInputs& in) { in.airfieldPressure = 741; },
       {{20, "Высота а/д  209"}, {21, "Темпер.СА   14"}}},
      {"674 mm Hg (999 m) at 33 degrees passes",
       [](RunwayInputs& in) { in.airfieldPressure = 674, in.airTemperature = 33; },
       {{20, "Высота а/д  999"}, {22, "Дельта ТСА  24"}}},
      {"flaps 15",
       [](RunwayInputs& in) { in.flapAngle = 15; },
       {{14, "Закрылки     15"},
        {27, "МАКС. МАССА ПО СКОРОПОДЪЕМНОСТИ 222.0"},
        {28, "МАКС. МАССА ПО ПУТЕВОЙ ПНЕВМАТИКОВ 190.0"},
        {31, "РДВ закрылки  3320"}}},
      {"slope -2 is admitted",
       [](RunwayInputs& in) { in.runwaySlope = -2; },
       {{10, "Уклон        -2.0"}, {32, "РДВ уклон     3330"}}},
  };
  // One source serves all cases since none changes the data. The fixture is a temporary that is
  // gone before the loop starts, so the source must remain usable without it.
  const NomogramSource data = TakeoffFixture().Source();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunwayInputs in;
    c.modify(in);
    MemoryProtocol protocol;
    const RunwayLimitedResult r = RunRunwayLimited(data, protocol, in);
    EXPECT_EQ(r.calcError, kCalcOk);
    const auto lines = Utf8Lines(protocol);
    for (const auto& [number, text] : c.lines) {
      // Guards the index when a run broke off early; the table counts from 1, the vector from 0.
      ASSERT_LE(static_cast<std::size_t>(number), lines.size());
      EXPECT_EQ(lines[number - 1], text) << "line " << number;
    }
  }
}

// The climb mass is interpolated between the nodes of the altitude band that
// holds the altitude (a node ends its band); at each node a constant below its
// threshold temperature, base - t on this file at or above it.
TEST(MassByClimbGradient, AltitudeBandsAndThresholds) {
  const NomogramFile file = OpenNomogramFile(TakeoffFixture().Source());
  struct Case {
    double temperature, rawAltitude;
    std::uint8_t flaps;
    bool airConditioning;
    double mass;
  };
  // The 5 t come with the air conditioning off. At -110 m and 15 degrees 220 + 6 * 110 / 500 =
  // 221.32. At -250 m the mean is 223 just below 20 degrees; at 20 the -500 m node jumps from 226
  // to 230 and the mean is 225, so the threshold itself belongs to the warm side. At 700 m 210 - 5
  // * 200 / 500 = 208.
  const Case cases[] = {
      {15, -110, 30, false, 221.32 + 5},  // -500..0: 226 and 220
      {25, -110, 30, false, 217.2 + 5},   // 225 and 215
      {19.9, -250, 30, false, 223 + 5},   // just below the threshold 20
      {20, -250, 30, false, 225 + 5},     // at it: 230 and 220
      {19, 250, 30, false, 215.5 + 5},    // 0..500: 220 and 230 - 19
      {17, 500, 30, false, 210 + 5},      // 500 ends the band 0..500
      {17, 700, 30, false, 208 + 5},      // 500..1000: 210 and 222 - 17
      {16, 1000, 30, false, 206 + 5},     // threshold 16 reached at 1000 m
      {15, 0, 15, true, 217},             // flaps 15 take 3 t; no 5 t with the air conditioning on
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.temperature << " deg, " << c.rawAltitude << " m");
    // altitude stays 0 in every case, so the differing masses show that the climb limit goes by
    // rawAltitude, which may be negative.
    EXPECT_NEAR(MassByClimbGradient(file, {.temperature = c.temperature,
                                           .rawAltitude = c.rawAltitude,
                                           .altitude = 0,
                                           .flapAngle = c.flaps,
                                           .airConditioning = c.airConditioning,
                                           .headWind = 0}),
                c.mass, 1e-9);
  }
}

// The conditions of the tyre limit: temperature, altitude, flaps, head wind.
LimitConditions Tyre(double temperature, double altitude, std::uint8_t flapAngle, double headWind) {
  // One value serves both altitudes, which suits the 0 and 500 m used here. Below sea level they
  // differ: 770 mm Hg gives -110 raw and 0 for the tyres.
  return {.temperature = temperature,
          .rawAltitude = altitude,
          .altitude = altitude,
          .flapAngle = flapAngle,
          .airConditioning = false,
          .headWind = headWind};
}

TEST(MassByTyreSpeed, TemperatureFlapsAltitudeAndTailWind) {
  const NomogramFile file = OpenNomogramFile(TakeoffFixture().Source());
  EXPECT_NEAR(MassByTyreSpeed(file, Tyre(15, 0, 30, 0)), 205, 1e-9);
  EXPECT_NEAR(MassByTyreSpeed(file, Tyre(15, 0, 30, 5)), 205, 1e-9);  // head wind: no correction
  EXPECT_NEAR(MassByTyreSpeed(file, Tyre(15, 0, 30, -5)), 195, 1e-9);
  EXPECT_NEAR(MassByTyreSpeed(file, Tyre(15, 500, 20, 0)), 190, 1e-9);
  // The limit itself does not stop at 30 below standard: flaps 15 take 15 t and the 55 degrees
  // below 15 take 55, so 205 - 70 = 135. The whole calculation raises the temperature to -15
  // beforehand, which would give 160.
  EXPECT_NEAR(MassByTyreSpeed(file, Tyre(-40, 0, 15, 0)), 135, 1e-9);
}

TEST(SelectLimit, SmallestLimitAndTheTieRules) {
  struct Case {
    const char* name;
    // Limits by D, R, climb and tyres. The expected ratio is that of the smaller of D and R even
    // where another limit sets the mass.
    double md, mr, mc, mt;
    double mass, ratio;
    MassLimitReason reason;
  };
  // V1/VR by D is 0.8, by R 0.9.
  const Case cases[] = {
      {"D and R tie: reason R, ratio of D", 180, 180, 190, 200, 180, 0.8, kLimitParameterR},
      {"D smaller", 180, 185, 190, 200, 180, 0.8, kLimitParameterD},
      {"R smaller", 185, 180, 190, 200, 180, 0.9, kLimitParameterR},
      {"climb ties R and takes over", 190, 185, 185, 200, 185, 0.9, kLimitClimbGradient},
      {"tyres tie the climb and take over", 190, 195, 185, 185, 185, 0.8, kLimitTyreSpeed},
      {"exactly 215 is the structural limit", 215, 220, 230, 240, 215, 0.8, kLimitStructural},
      {"tyres at 215 still structural", 230, 220, 230, 215, 215, 0.9, kLimitStructural},
      {"everything above 215", 230, 225, 240, 250, 215, 0.9, kLimitStructural},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases fix an order: D against R, then the climb, the tyres and 215, the later one taking
    // the reason on a tie. With 190, 195, 185, 185 the ratio is D's 0.8, the climb takes over at
    // 185 and the tyres then take the reason. When D and R tie, the reason goes to R but the ratio
    // stays with D.
    const LimitSelection s = SelectLimit(
        {.massD = c.md, .speedRatioD = 0.8, .massR = c.mr, .speedRatioR = 0.9, .climbMass = c.mc, .tyreMass = c.mt});
    // Each expected mass and ratio is one of the given numbers or the 215 cap, so the comparison
    // allows no rounding.
    EXPECT_EQ(s.mass, c.mass);
    EXPECT_EQ(s.speedRatio, c.ratio);
    EXPECT_EQ(s.reason, c.reason);
  }
}

}  // namespace
