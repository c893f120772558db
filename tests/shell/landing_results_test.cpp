// The landing calculation and results: what is called with what, what is
// shown where, the actual mass, the failures of either calculation.
#include <gtest/gtest.h>

#include "shell/landing_results.h"
#include "shell_harness.h"

namespace {

// Every test gets a new fixture, and s is declared first because fake, keys and held are
// references into it. Results and key presses have to be set up before Run, which drives the
// dialogue to its end in one call.
struct LandingResultsTest : ::testing::Test {
  ShellOnScreen s;
  FakeLanding& fake = s.h.landing;
  ScriptedKeys& keys = s.h.keys;
  HeldConditions& held = s.shell.held;

  // The tests enter RunLandingResults without passing the menu, so the choice is set here; with 2,
  // a failure is headed as a landing one.
  LandingResultsTest() { s.shell.menuChoice = 2; }
  LandingResultsEnd Run(bool alternate = false) { return RunLandingResults(s.shell, alternate); }
  const TextScreen& Screen() const { return s.h.ui.screen; }
};

TEST_F(LandingResultsTest, ShowsTheMaximumMassAndTheSpeedsForTheActualMass) {
  held.runwayLength = 3000;
  held.runwaySlope = -1;
  held.headWind = -3;
  held.crossWind = 4;
  held.runwayCategory = kCategorySlushMedium;
  held.depthCode = 10;
  held.frictionCoefficient = 0.5;
  // This line is put into the protocol beforehand so that the final ProtocolText comparison fails
  // if the old contents survive the calculation.
  s.protocol.Line("left from an earlier calculation");
  keys.Type("\r");
  EXPECT_EQ(Run(true), LandingResultsEnd::kKeyPrompt);

  ASSERT_EQ(fake.massCalls.size(), 1u);
  const MaxLandingMassCall& call = fake.massCalls[0];
  EXPECT_EQ(call.runwayLength, 3000);
  EXPECT_EQ(call.runwaySlope, -1);
  // Temperature and pressure are not set in this test, so 15 and 760 are the values the held
  // conditions start with.
  EXPECT_EQ(call.airTemperature, 15);
  EXPECT_EQ(call.headWind, -3);
  EXPECT_EQ(call.crossWind, 4);
  EXPECT_EQ(call.airfieldPressure, 760);
  EXPECT_EQ(call.frictionCoefficient, 0.5);
  EXPECT_EQ(call.runwayCategory, 7);
  EXPECT_TRUE(call.alternateAirfield);
  EXPECT_EQ(call.depthCode, 10);
  ASSERT_EQ(fake.speedsCalls.size(), 1u);
  // 172.25 t offered as 172.2 (1722.5 rounds to the even 1722).
  EXPECT_EQ(fake.speedsCalls[0].actualLandingMass, 172.2);
  EXPECT_EQ(fake.speedsCalls[0].headWind, -3);

  // screenAtKey keeps the screen as it stood when each key was read, so entry 0 shows the mass
  // field still waiting for Enter, before any speeds.
  const TextScreen& atMass = keys.screenAtKey.at(0);
  EXPECT_EQ(ShownRow(atMass, 14), CentredRow(" Результаты расчета "));
  EXPECT_EQ(AttrAt(atMass, 14, CentredColumn(Cp(" Результаты расчета "))), 0x19);
  EXPECT_EQ(ShownRow(atMass, 16),
            RowOf({{4, " Максимальная посадочная масса 172.2 т"}, {47, " Введите фактическую  172.2"}}));
  // The second text starts in column 47 and has 22 characters before the number, so the field
  // begins at 47 + 22 = 69.
  EXPECT_EQ(atMass.cursorColumn, 69);
  EXPECT_EQ(AttrAt(atMass, 16, 69), 0x70);

  // Speeds are shown as whole numbers: 255.4 becomes 255 and 212.6 becomes 213.
  EXPECT_EQ(ShownRow(Screen(), 18), RowOf({{11, " Скорость захода на посадку               255 км/ч"}}));
  EXPECT_EQ(ShownRow(Screen(), 19), RowOf({{11, " Максимальная скорость начала торможения  213 км/ч"}}));
  EXPECT_EQ(ShownRow(Screen(), 21), CentredRow(" ( Закрылки 40 гр., предкрылки 35 гр.)"));
  EXPECT_EQ(AttrAt(Screen(), 21, CentredColumn(Cp(" ( Закрылки 40 гр., предкрылки 35 гр.)"))), 0x1B);
  EXPECT_EQ(s.h.ProtocolText(), fake.protocolLine + "\r\n");  // emptied before the calculation
  // The stored results keep the unrounded values; only the display and the offered mass are
  // rounded.
  EXPECT_EQ(s.shell.landingResults.maxLandingMass, 172.25);
  EXPECT_EQ(s.shell.landingResults.approachSpeed, 255.4);
}

TEST_F(LandingResultsTest, TheActualMassLiesBetween120AndTheOfferedMaximum) {
  // 119.9 and 172.3 are each refused with a beep and the field stays open for the next entry; 120
  // is accepted, so the lower limit is inclusive.
  keys.Type("119.9\r172.3\r120\r");
  EXPECT_EQ(Run(), LandingResultsEnd::kKeyPrompt);
  EXPECT_EQ(keys.Beeps(), 2u);
  EXPECT_EQ(fake.speedsCalls.at(0).actualLandingMass, 120);
}

TEST_F(LandingResultsTest, EscAtTheActualMassStartsTheScreenOver) {
  keys.Type("\x1b");
  EXPECT_EQ(Run(), LandingResultsEnd::kStartOver);
  EXPECT_TRUE(fake.speedsCalls.empty());
}

TEST_F(LandingResultsTest, AFailedMaximumMassShowsTheLandingHeadingAndItsCode) {
  // No keys are typed in this test, because a failed mass has to end the step without asking for
  // anything.
  fake.mass.calcError = kCalcAltitudeOutOfRange;
  EXPECT_EQ(Run(), LandingResultsEnd::kKeyPrompt);
  EXPECT_EQ(s.shell.calcError, kCalcAltitudeOutOfRange);
  EXPECT_EQ(ShownRow(Screen(), 14), CentredRow(" Результаты расчета "));
  EXPECT_EQ(ShownRow(Screen(), 20), CentredRow(" Посадка невозможна "));
  EXPECT_EQ(ShownRow(Screen(), 21), CentredRow(" Высота аэродрома вне допустимых пределов "));
  EXPECT_EQ(ShownRow(Screen(), 16), "");  // no mass, no mass field
  EXPECT_TRUE(fake.speedsCalls.empty());
}

TEST_F(LandingResultsTest, FailedSpeedsAreShownAsAFailureNotAsSpeeds) {
  fake.speeds.calcError = kCalcOutsideNomogram;
  // The maximum mass succeeds here, so Enter must accept the offered mass before the speeds are
  // calculated and can fail.
  keys.Type("\r");
  EXPECT_EQ(Run(), LandingResultsEnd::kKeyPrompt);
  EXPECT_EQ(s.shell.calcError, kCalcOutsideNomogram);
  EXPECT_EQ(ShownRow(Screen(), 20), CentredRow(" Расчет невозможен - выход за пределы номограммы "));
  EXPECT_EQ(ShownRow(Screen(), 18), "");
  EXPECT_EQ(ShownRow(Screen(), 19), "");
  // Row 21 carries the flap line on success and the reason on other failures; this code has
  // neither.
  EXPECT_EQ(ShownRow(Screen(), 21), "");
}

}  // namespace
