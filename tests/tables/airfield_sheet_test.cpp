// The airfield's maximum takeoff mass sheet against what it is made of:
// every cell of the example list's airfield equals the result screen's
// chains for its conditions, field for field; the limit letter is the
// result screen's reason (or the obstacle); a cell outside the envelope
// holds the nines and its check's code; the rows, the corrections and the
// stop.
#include <gtest/gtest.h>

#include <variant>

#include "nomogram/atmosphere.h"
#include "sources/runway_conditions.h"
#include "tables/airfield_sheet.h"
#include "table_test_support.h"
#include "chains/chains.h"
#include "chains/envelope.h"

namespace {

std::vector<SheetRunway> ExampleAirfield(const HeldConditions& base) {
  const RunwayListResult loaded = LoadRunwayList(PERFCALC_EXAMPLE_RUNWAYS);
  const RunwayList& list = std::get<RunwayList>(loaded);
  std::vector<SheetRunway> runways;
  for (const Runway* r : RunwaysOfAirfield(list, "zzzz"))
    runways.push_back({RunwayPrintedName(*r), ConditionsOnRunway(*r, DerivedForTakeoff(base))});
  return runways;
}

// The letter of the result screen's reason, as that screen names it.
char LetterOfScreenReason(MassLimitReason reason) {
  switch (reason) {
    case kLimitClimbGradient: return 'G';  // "Масса ограничена по градиенту набора"
    case kLimitTyreSpeed: return 'S';      // "... по путевой скорости"
    case kLimitParameterD: return 'D';     // "... по параметру "D""
    case kLimitParameterR: return 'R';     // "... по параметру "R""
    case kLimitStructural: return 'M';     // the screen names none
  }
  return '?';
}

TEST(AirfieldSheet, EveryCellOfTheExampleAirfieldIsTheResultScreensChainFieldForField) {
  HeldConditions base;
  base.airfieldPressure = 745;  // about the example airfield's 185 m
  const std::vector<SheetRunway> runways = ExampleAirfield(base);
  ASSERT_EQ(runways.size(), 3u);
  SheetRequest request;
  request.temperatures = DefaultSheetTemperatures(runways[0].conditions);
  request.temperatures.to += 6;  // a few rows beyond the limit: the nines
  NomogramSource data;
  data.path = PERFCALC_BUNDLED_DATA;
  const Calculations calc;
  const SheetRun run = ComputeAirfieldSheets(request, runways, data, calc);
  ASSERT_FALSE(run.stopped);
  ASSERT_EQ(run.sheets.size(), 3u);
  int computed = 0, outside = 0, obstacle = 0;
  for (const RunwaySheet& sheet : run.sheets) {
    for (std::size_t b = 0; b < sheet.blocks.size(); ++b) {
      for (std::size_t row = 0; row < sheet.temperatures.size(); ++row) {
        for (std::size_t column = 0; column < request.headWinds.size(); ++column) {
          HeldConditions c = sheet.runway.conditions;
          c.flapAngle = request.flapAngles[b];
          c.airTemperature = sheet.temperatures[row];
          c.headWind = request.headWinds[column];
          const SheetCell& cell = sheet.At(b, row, column);
          SCOPED_TRACE(sheet.runway.name + " t=" + std::to_string(c.airTemperature) +
                       " u=" + std::to_string(c.headWind) + " flaps=" + std::to_string(c.flapAngle));
          if (const CalcError code = TableCellEnvelopeCode(c, TakeoffOrLanding::kTakeoff); code != kCalcOk) {
            EXPECT_TRUE(cell.massFailed && cell.speedsFailed);
            EXPECT_EQ(cell.mass, 999.9);
            EXPECT_EQ(cell.calcError, code);
            ++outside;
            continue;
          }
          NullProtocol protocol;
          const TakeoffMassChain mass = RunTakeoffMassChain(c, data, protocol, calc);
          ASSERT_EQ(cell.massFailed, mass.calcError != kCalcOk);
          if (cell.massFailed) {
            EXPECT_EQ(cell.calcError, mass.calcError);
            continue;
          }
          ++computed;
          EXPECT_EQ(cell.mass, mass.offeredMass);
          const bool byObstacle = mass.startLimitedMass < mass.runway.maxMass;
          obstacle += byObstacle ? 1 : 0;
          EXPECT_EQ(SheetLimitLetter(cell.limit),
                    byObstacle ? 'O' : LetterOfScreenReason(mass.runway.massLimitReason));
          const TakeoffSpeedsResult speeds = RunTakeoffSpeedsChain(c, mass, mass.offeredMass, data, protocol, calc);
          EXPECT_EQ(cell.speedsFailed, speeds.calcError != kCalcOk);
          EXPECT_EQ(cell.calcError, speeds.calcError);
          if (!cell.speedsFailed) {
            EXPECT_EQ(cell.speedV1, speeds.speedV1);
            EXPECT_EQ(cell.speedVR, speeds.speedVR);
            EXPECT_EQ(cell.speedV2, speeds.speedV2);
          }
        }
      }
    }
  }
  // The sheet is a real one: most cells computed, some beyond the limit
  // (the obstacle of 24L stands too far to limit any).
  EXPECT_GT(computed, 1000);
  EXPECT_GT(outside, 0);
  EXPECT_EQ(obstacle, 0);
}

struct LetterCase {
  MassLimitReason reason;
  double obstacleMass;  // kNoObstacleMass: no obstacle
  char letter;
};

TEST(AirfieldSheet, TheLetterIsTheResultScreensReasonOrTheObstacle) {
  const LetterCase cases[] = {
      {kLimitClimbGradient, kNoObstacleMass, 'G'}, {kLimitTyreSpeed, kNoObstacleMass, 'S'},
      {kLimitParameterD, kNoObstacleMass, 'D'},    {kLimitParameterR, kNoObstacleMass, 'R'},
      {kLimitStructural, kNoObstacleMass, 'M'},    {kLimitParameterD, 150, 'O'},
      {kLimitParameterR, 180, 'R'},  // a tie keeps the runway's reason
  };
  for (const LetterCase& test : cases) {
    TableFakes fakes;
    Calculations calc = fakes.Make();
    calc.runwayLimitedTakeoffMass = [&](const NomogramSource&, ProtocolSink&, const RunwayLimitedInputs&) {
      RunwayLimitedResult r;
      r.maxMass = 180;
      r.massLimitReason = test.reason;
      return r;
    };
    HeldConditions c;
    c.obstaclePresent = test.obstacleMass < kNoObstacleMass ? 1 : 0;
    c.obstacleHeight = 20;
    c.obstacleDistance = 9000;
    fakes.failObstacle = [](double, double) { return false; };
    calc.obstacleLimitedMass = [&](const NomogramSource&, ProtocolSink&, const ObstacleInputs&) {
      ObstacleResult r;
      r.obstacleLimitedMass = test.obstacleMass;
      return r;
    };
    NullProtocol protocol;
    const SheetCell cell = ComputeSheetCell(c, NomogramSource{}, protocol, calc);
    EXPECT_EQ(SheetLimitLetter(cell.limit), test.letter) << int(test.reason) << " " << test.obstacleMass;
    EXPECT_EQ(cell.mass, std::min(180.0, test.obstacleMass));
  }
}

TEST(AirfieldSheet, ACellOutsideTheEnvelopeHoldsTheNinesAndItsCodeWithoutAComputation) {
  TableFakes fakes;
  int runwayCalls = 0;
  fakes.onRunwayCall = [&] { ++runwayCalls; };
  HeldConditions c;  // 760 mm Hg: the takeoff's limit is 40 degrees
  struct Case {
    double temperature, headWind;
    CalcError code;
  };
  for (const Case& test : {Case{42, 0, kCalcTemperatureTooHigh}, Case{20, -6, kCalcWindOutOfRange}}) {
    c.airTemperature = test.temperature;
    c.headWind = test.headWind;
    NullProtocol protocol;
    const SheetCell cell = ComputeSheetCell(c, NomogramSource{}, protocol, fakes.Make());
    EXPECT_TRUE(cell.massFailed && cell.speedsFailed);
    EXPECT_EQ(cell.mass, 999.9);
    EXPECT_EQ(cell.speedV1, 999);
    EXPECT_EQ(cell.calcError, test.code);
    EXPECT_EQ(cell.limit, SheetLimit::kNone);
  }
  EXPECT_EQ(runwayCalls, 0);
  // A failed chain: the nines with the chain's code, no speeds computed.
  fakes.failRunway = [](double, double, double) { return true; };
  c.airTemperature = 20;
  c.headWind = 0;
  NullProtocol protocol;
  const SheetCell failed = ComputeSheetCell(c, NomogramSource{}, protocol, fakes.Make());
  EXPECT_TRUE(failed.massFailed);
  EXPECT_EQ(failed.calcError, kCalcTemperatureTooHigh);
  EXPECT_TRUE(fakes.speedsMasses.empty());
}

TEST(AirfieldSheet, RowsRunFromTheLowestToTheFieldsLimitInSteps) {
  HeldConditions c;
  c.pressureAltitude = PressureAltitude(700);
  const SheetTemperatures t = DefaultSheetTemperatures(c);
  EXPECT_EQ(t.from, -40);
  EXPECT_EQ(t.to, MaxAirTemperature(c.pressureAltitude, kTakeoffTemperatureBase));
  const std::vector<double> rows = SheetRowValues(t);
  EXPECT_EQ(rows.front(), -40);
  EXPECT_LE(rows.back(), t.to);
  EXPECT_GT(rows.back() + 2, t.to);
  EXPECT_EQ(SheetRowValues({.from = -10, .to = 0, .step = 2.5}), (std::vector<double>{-10, -7.5, -5, -2.5, 0}));
  EXPECT_EQ(SheetRowValues({.from = 5, .to = 0, .step = 0}), (std::vector<double>{5}));
}

TEST(AirfieldSheet, CorrectionsAreTheChainsSlopesAtTheSheetsConditions) {
  // Stand-ins: the mass falls 0.5 t per mm Hg below 760 and 2 t per mm of
  // depth code; the corrections must read those slopes back.
  TableFakes fakes;
  Calculations calc = fakes.Make();
  calc.runwayLimitedTakeoffMass = [](const NomogramSource&, ProtocolSink&, const RunwayLimitedInputs& in) {
    RunwayLimitedResult r;
    r.maxMass = 200 - (760 - in.airfieldPressure) * 0.5 - in.depthCode * 2.0 - static_cast<int>(in.runwayCategory);
    return r;
  };
  HeldConditions c;
  c.airConditioningOn = 0;  // the depth code is the depth alone
  c.airfieldPressure = 740;
  c.pressureAltitude = PressureAltitude(740);
  SheetRequest request;
  request.temperatures = {.from = 0, .to = 0, .step = 2};
  request.flapAngles = {30};
  request.correctionTemperatures = {10, 60};  // 60: beyond the limit, not read off
  const SheetRun run = ComputeAirfieldSheets(request, {{"X", c}}, NomogramSource{}, calc);
  const SheetBlock& block = run.sheets.at(0).blocks.at(0);
  ASSERT_EQ(block.corrections.size(), 2u);
  EXPECT_DOUBLE_EQ(block.corrections[0].perMmHg, 0.5);
  EXPECT_FALSE(block.corrections[0].perMmHgFailed);
  EXPECT_TRUE(block.corrections[1].perMmHgFailed);
  // Wet (category 2, no depth) and slush 3 mm (category 6, depth code 3).
  ASSERT_EQ(block.corrections[0].perState.size(), 2u);
  EXPECT_DOUBLE_EQ(block.corrections[0].perState[0], -2);
  EXPECT_DOUBLE_EQ(block.corrections[0].perState[1], -6 - 6);
  EXPECT_TRUE(block.corrections[1].perStateFailed[0]);
}

TEST(AirfieldSheet, TheProgressStopsTheSheetAndLeavesNothingToPrint) {
  TableFakes fakes;
  SheetRequest request;
  request.temperatures = {.from = -10, .to = 10, .step = 10};
  const std::vector<SheetRunway> runways = {{"A", HeldConditions{}}, {"B", HeldConditions{}}};
  const std::size_t total = SheetWorkCount(request, runways.size());
  EXPECT_EQ(total, 2u * 2u * (3u * 6u + 4u));
  std::size_t seen = 0;
  const SheetRun whole = ComputeAirfieldSheets(request, runways, NomogramSource{}, fakes.Make(),
                                               [&](std::size_t done, std::size_t all) {
                                                 EXPECT_EQ(all, total);
                                                 EXPECT_EQ(done, seen++);
                                                 return true;
                                               });
  EXPECT_FALSE(whole.stopped);
  EXPECT_EQ(seen, total);
  const SheetRun stopped = ComputeAirfieldSheets(request, runways, NomogramSource{}, fakes.Make(),
                                                 [](std::size_t done, std::size_t) { return done < 30; });
  EXPECT_TRUE(stopped.stopped);
  EXPECT_LE(stopped.sheets.size(), 1u);
}

}  // namespace
