/*
 * Calculates a landing in two stages with a question between them. The first chain gives the
 * maximum mass and the mass to offer, the user's answer goes into the second chain, and that gives
 * the two speeds. Values go into shell.landingResults as they are obtained, and shell.calcError
 * tells whether they are complete.
 */
#include "shell/landing_results.h"

#include "platform/text/cp866.h"
#include "platform/screen/line_editor.h"
#include "shell/calc_error_message.h"
#include "shell/screen_colours.h"
#include "chains/chains.h"
#include "chains/envelope.h"

namespace {

// A failure returns the same value as a success, so the caller can tell the two apart only by
// shell.calcError.
LandingResultsEnd ShowFailure(Shell& shell, CalcError calcError) {
  shell.calcError = calcError;
  ShowCalcError(shell.ui, {.menuChoice = shell.menuChoice, .code = calcError});
  return LandingResultsEnd::kKeyPrompt;
}

void WriteSpeed(TextUi& ui, int row, const char* labelUtf8, double speed) {
  MoveCursor(ui, row, 11);
  WriteText(ui, Cp(labelUtf8));
  WriteNumber(ui, speed, 3, 0);
  WriteText(ui, Cp(" км/ч"));
  WriteLineEnd(ui);
}

}  // namespace

LandingResultsEnd RunLandingResults(Shell& shell, bool alternateAirfield) {
  TextUi& ui = shell.ui;
  const HeldConditions& c = shell.held;
  LandingResults& r = shell.landingResults;
  const Calculations& calc = shell.setup.calculations;
  const NomogramSource& data = shell.setup.data;

  // Emptied once, before the first chain. The speeds chain below writes to the same file, so a
  // second Rewrite between them would lose the lines of the mass calculation.
  shell.protocol.Rewrite();
  const LandingMassChain mass = RunLandingMassChain(c, alternateAirfield, data, shell.protocol, calc);
  WriteCentred(ui, Cp(" Результаты расчета "), 14, kResultHeadingAttr);
  if (mass.calcError != kCalcOk) return ShowFailure(shell, mass.calcError);
  // Clears the code a previous calculation may have left; the speeds chain can still set it again.
  shell.calcError = kCalcOk;
  r.maxLandingMass = mass.maxLandingMass;

  MoveCursor(ui, 16, 4);
  WriteText(ui, Cp(" Максимальная посадочная масса "));
  WriteNumber(ui, r.maxLandingMass, 4, 1);
  WriteText(ui, Cp(" т"));

  // EditReal starts from the offered mass and edits this copy, so the stored actual mass changes
  // only once the entry is accepted.
  double actual = mass.offeredMass;
  const FieldRange range = ActualLandingMassRange(mass.offeredMass);
  const FieldOutcome asked =
      EditReal(ui,
               {.prompt = Cp(" Введите фактическую  "), .row = 16, .column = 47, .width = 5, .decimals = 1,
                .lowest = range.lowest, .highest = range.highest, .promptAttr = kPromptAttr, .fieldAttr = kFieldAttr},
               actual);
  if (asked.end != FieldEnd::kAccepted) return LandingResultsEnd::kStartOver;
  r.actualLandingMass = actual;

  // After a successful maximum mass the speeds' charts cover the
  // conditions; should they fail anyway, the failure is shown rather than
  // speeds that were never computed.
  const LandingSpeedsResult speeds = RunLandingSpeedsChain(c, r.actualLandingMass, data, shell.protocol, calc);
  // On this path both masses are already stored but the speeds are not, so calcError has to be
  // looked at before the speeds are used.
  if (speeds.calcError != kCalcOk) return ShowFailure(shell, speeds.calcError);
  r.approachSpeed = speeds.approachSpeed;
  r.maxBrakingSpeed = speeds.maxBrakingSpeed;

  // Both labels are padded to 42 characters so that the numbers stand under each other.
  WriteSpeed(ui, 18, " Скорость захода на посадку               ", r.approachSpeed);
  WriteSpeed(ui, 19, " Максимальная скорость начала торможения  ", r.maxBrakingSpeed);
  WriteCentred(ui, Cp(" ( Закрылки 40 гр., предкрылки 35 гр.)"), 21, kNoteAttr);
  return LandingResultsEnd::kKeyPrompt;
}
