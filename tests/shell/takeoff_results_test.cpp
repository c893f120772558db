// The takeoff calculation and results: what is called with what, what is
// shown where, the actual mass, the failures.
#include <gtest/gtest.h>

#include "platform/text/fixed_format.h"
#include "shell/takeoff_results.h"
#include "shell_harness.h"

namespace {

// Runs the takeoff results screen against a fake calculation and scripted keys, checking both what
// the calculation is given and what ends up on the screen. A test first sets the held conditions,
// the fake's answers and the keys, and only then calls Run, which uses them up. The references
// point into the one ShellOnScreen, so s has to be declared before them. Screen() gives the state
// after the run, while keys.screenAtKey keeps the screen as it stood when a key was asked for.
// That is how the mass prompt can still be checked after the speeds have replaced part of it.
struct TakeoffResultsTest : ::testing::Test {
  ShellOnScreen s;
  FakeTakeoff& fake = s.h.fake;
  ScriptedKeys& keys = s.h.keys;
  HeldConditions& held = s.shell.held;

  TakeoffResultsEnd Run() { return RunTakeoffResults(s.shell); }
  const TextScreen& Screen() const { return s.h.ui.screen; }
};

TEST_F(TakeoffResultsTest, NoObstacleShowsTheStartMassSpeedsAndLimit) {
  held.depthCode = 105;
  held.runwayCategory = kCategorySlushMedium;
  held.crossWind = 3;
  held.headWind = -2;
  // Enter alone accepts the offered mass, so the speeds are calculated for 190.0.
  keys.Type("\r");
  EXPECT_EQ(Run(), TakeoffResultsEnd::kKeyPrompt);

  // ASSERT rather than EXPECT: with no call recorded, the index below would read past an empty
  // list.
  ASSERT_EQ(fake.runwayCalls.size(), 1u);
  const RunwayLimitedCall& call = fake.runwayCalls[0];
  EXPECT_EQ(call.runwayLength, 2500);
  EXPECT_EQ(call.stopwayLength, 200);
  EXPECT_EQ(call.clearwayLength, 0);
  EXPECT_EQ(call.airTemperature, 15);
  EXPECT_EQ(call.headWind, -2);
  EXPECT_EQ(call.crossWind, 3);
  EXPECT_EQ(call.airfieldPressure, 760);
  EXPECT_EQ(call.frictionCoefficient, 0.7);
  EXPECT_EQ(call.runwayCategory, 7);
  EXPECT_EQ(call.depthCode, 105);
  EXPECT_EQ(call.flapAngle, 30);
  EXPECT_TRUE(fake.obstacleCalls.empty());
  ASSERT_EQ(fake.speedsCalls.size(), 1u);
  EXPECT_EQ(fake.speedsCalls[0].actualTakeoffMass, 190.0);
  EXPECT_EQ(fake.speedsCalls[0].correctedAsda, 3100.0);
  EXPECT_EQ(fake.speedsCalls[0].packedX, 0.5);

  // At the actual-mass prompt.
  const TextScreen& atMass = keys.screenAtKey.at(0);
  EXPECT_EQ(ShownRow(atMass, 18), CentredRow(" Результаты расчета максимальной массы "));
  EXPECT_EQ(AttrAt(atMass, 18, CentredColumn(Cp(" Результаты расчета максимальной массы "))), 0x19);
  EXPECT_EQ(ShownRow(atMass, 19), RowOf({{3, " По условиям старта: 190.0 т."}, {57, " Фактическая: 190.0"}}));
  // The label starts at column 57 and takes 14 cells, so the mass field begins at 57 + 14 = 71,
  // where the cursor must stand too.
  EXPECT_EQ(AttrAt(atMass, 19, 71), 0x70);
  EXPECT_EQ(atMass.cursorColumn, 71);
  EXPECT_EQ(ShownRow(atMass, 20), CentredRow("Масса ограничена по градиенту набора"));

  // This row held the limit text at the prompt. The heading's 24 visible characters could not
  // cover that text's 36, so the spaces on both sides belong to it.
  EXPECT_EQ(ShownRow(Screen(), 20), CentredRow("         Скорости на взлете, км/ч         "));
  // 262.6 and 273.5 round to 263 and 274 (a half to the even integer).
  EXPECT_EQ(ShownRow(Screen(), 21), RowOf({{4, " Принятия решения           251"}, {40, " Подъема передней опоры     263"}}));
  EXPECT_EQ(ShownRow(Screen(), 22), RowOf({{4, " Безопасная взлета (V2)     274"}, {40, " При убранной механизации   330"}}));
  // No obstacle calculation ran, so this limit stays at 300, above the start mass of 190.
  EXPECT_EQ(s.shell.takeoffResults.obstacleLimitedMass, 300);
  // The results keep the speed unrounded; only the screen shows 274.
  EXPECT_EQ(s.shell.takeoffResults.speedV2, 273.5);
  EXPECT_EQ(s.h.ProtocolText(), fake.protocolLine + "\r\n");
}

TEST_F(TakeoffResultsTest, TheWaitingTextIsShownBeforeTheCalculationRuns) {
  fake.runway.calcError = kCalcShortRunway;  // so that no key is read afterwards
  Run();
  const std::string waiting = Cp(" Just  a  minute !  ");
  // keys.shown is an earlier picture than Screen(), where row 18 is blank again after this
  // failure.
  EXPECT_EQ(TextAt(keys.shown, 18, CentredColumn(waiting), static_cast<int>(waiting.size())), waiting);
  EXPECT_EQ(AttrAt(keys.shown, 18, CentredColumn(waiting)), 0x3E);
  EXPECT_FALSE(keys.shown.cursorVisible);
}

TEST_F(TakeoffResultsTest, AFailureDoesNotLeaveTheWaitingTextStanding) {
  for (CalcError code : {kCalcShortRunway, kCalcOutsideNomogram}) {
    // A new shell for each code, hiding the fixture's s, so the second pass cannot see what the
    // first left on the screen.
    ShellOnScreen s;
    s.h.fake.runway.calcError = code;
    RunTakeoffResults(s.shell);
    EXPECT_EQ(ShownRow(s.h.ui.screen, 18), "") << int(code);
    // Blank cells could still carry the waiting text's colour. Its 20 cells, centred on 80
    // columns, start at column 31.
    EXPECT_EQ(AttrAt(s.h.ui.screen, 18, 31), 0x1F) << int(code);
  }
}

TEST_F(TakeoffResultsTest, ObstacleMassIsShownAndTheSmallerIsOfferedRoundedToEven) {
  held.obstaclePresent = 1;
  held.obstacleHeight = 120;
  held.obstacleDistance = 6000;
  held.pressureAltitude = 99;
  keys.Type("\r");
  EXPECT_EQ(Run(), TakeoffResultsEnd::kKeyPrompt);
  ASSERT_EQ(fake.obstacleCalls.size(), 1u);
  EXPECT_EQ(fake.obstacleCalls[0].obstacleHeight, 120);
  EXPECT_EQ(fake.obstacleCalls[0].obstacleDistance, 6000);
  EXPECT_EQ(fake.obstacleCalls[0].pressureAltitude, 99);
  const TextScreen& atMass = keys.screenAtKey.at(0);
  EXPECT_EQ(ShownRow(atMass, 19), RowOf({{3, " По условиям старта: 190.0 т. По препятствию: 180.2 т."},
                                          {57, " Фактическая: 180.2"}}));
  // The smaller limit, 180.25, is offered as 180.2 (a half to the even tenth), and the speeds use
  // the rounded mass.
  EXPECT_EQ(fake.speedsCalls.at(0).actualTakeoffMass, 180.2);
  // Holds the smaller of the two limits after the run, unrounded, although row 19 showed 190.0 for
  // the start conditions.
  EXPECT_EQ(s.shell.takeoffResults.startLimitedMass, 180.25);
}

TEST_F(TakeoffResultsTest, EachLimitHasItsText) {
  // Indexed by the numeric value of MassLimitReason, so the order of the texts must follow the
  // enum.
  const char* texts[] = {nullptr, "Масса ограничена по градиенту набора", "Масса ограничена по путевой скорости",
                         "Масса ограничена по параметру \"D\" ", "Масса ограничена по параметру \"R\" "};
  for (int reason = 0; reason <= 4; ++reason) {
    ShellOnScreen one;
    one.h.fake.runway.massLimitReason = static_cast<MassLimitReason>(reason);
    one.h.keys.Type("\r");
    RunTakeoffResults(one.shell);
    const std::string row = ShownRow(one.h.keys.screenAtKey.at(0), 20);
    if (texts[reason]) EXPECT_EQ(row, CentredRow(texts[reason])) << reason;
    else EXPECT_EQ(row, "") << "the structural limit writes nothing";
    EXPECT_EQ(one.shell.massLimitReason, reason);
  }
}

TEST_F(TakeoffResultsTest, ActualMassLiesBetween35AndTheMaximum) {
  // 190.1 is above the offered 190.0 and 34.9 is below 35: one beep each, and the prompt stays. 35
  // itself is accepted.
  keys.Type("190.1\r34.9\r35\r");
  Run();
  EXPECT_EQ(keys.Beeps(), 2u);
  EXPECT_EQ(s.shell.takeoffResults.actualTakeoffMass, 35);
}

TEST_F(TakeoffResultsTest, EscAtTheActualMassStartsTheScreenOver) {
  keys.Type("\x1b");
  EXPECT_EQ(Run(), TakeoffResultsEnd::kStartOver);
  EXPECT_TRUE(fake.speedsCalls.empty());
}

TEST_F(TakeoffResultsTest, RunwayLimitedFailureShowsItsMessageAndNothingMore) {
  fake.runway.calcError = kCalcTemperatureTooHigh;
  EXPECT_EQ(Run(), TakeoffResultsEnd::kKeyPrompt);
  EXPECT_EQ(s.shell.calcError, kCalcTemperatureTooHigh);
  EXPECT_EQ(ShownRow(Screen(), 20), CentredRow(" Взлет невозможен "));
  EXPECT_EQ(ShownRow(Screen(), 21), CentredRow(" Высока температура воздуха "));
  EXPECT_EQ(ShownRow(Screen(), 19), "");
  EXPECT_TRUE(fake.speedsCalls.empty());
  EXPECT_TRUE(keys.screenAtKey.empty());  // no key asked: the key prompt comes next
}

TEST_F(TakeoffResultsTest, ObstacleSearchFailureIsOutsideTheNomogram) {
  held.obstaclePresent = 1;
  // The search reports an outcome, not a CalcError; the shell has to turn it into
  // kCalcOutsideNomogram.
  fake.obstacle.outcome = ObstacleOutcome::kSearchFailed;
  EXPECT_EQ(Run(), TakeoffResultsEnd::kKeyPrompt);
  EXPECT_EQ(s.shell.calcError, kCalcOutsideNomogram);
  EXPECT_EQ(ShownRow(Screen(), 20), CentredRow(" Расчет невозможен - выход за пределы номограммы "));
  EXPECT_EQ(ShownRow(Screen(), 21), "");
  EXPECT_EQ(ShownRow(Screen(), 19), "");  // no mass shown
  EXPECT_TRUE(fake.speedsCalls.empty());
}

TEST_F(TakeoffResultsTest, SpeedsFailureShowsItsMessage) {
  fake.speeds.calcError = kCalcOutsideNomogram;
  // The speeds are calculated only once the mass is accepted, so this failure needs a key where
  // the earlier ones need none.
  keys.Type("\r");
  EXPECT_EQ(Run(), TakeoffResultsEnd::kKeyPrompt);
  EXPECT_EQ(ShownRow(Screen(), 20), CentredRow(" Расчет невозможен - выход за пределы номограммы "));
  EXPECT_EQ(ShownRow(Screen(), 21), "");
}

TEST_F(TakeoffResultsTest, ImpossibleFlapsEndTheProgramAfterAKey) {
  held.obstaclePresent = 1;
  fake.obstacle.outcome = ObstacleOutcome::kImpossibleFlaps;
  keys.Press(kKeyLeft);
  try {
    Run();
    // Reached only if Run returns normally; the halt arrives as an exception, which lets the test
    // go on and check the state.
    FAIL() << "the program goes on";
  } catch (const ProgramHalt& halt) {
    EXPECT_EQ(halt.exitCode, 0);
  }
  EXPECT_TRUE(keys.keys.empty());
  const TextScreen& shown = keys.screenAtKey.at(0);
  EXPECT_EQ(ShownRow(shown, 1), kObstacleFlapFaultText);
  // The fault text stands alone: nothing of the results screen may remain below it.
  for (int r = 2; r <= kScreenRows; ++r) EXPECT_EQ(ShownRow(shown, r), "");
  // An arrow key is read as two codes; the second must not be left waiting for a later read.
  EXPECT_EQ(s.h.ui.pendingScanCode, -1);
}

}  // namespace
