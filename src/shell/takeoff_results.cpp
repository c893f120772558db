/*
 * Computes the largest takeoff mass, shows it, asks for the actual mass and computes the speeds
 * for it. The mass chain runs first, and its whole result goes into the speeds chain together with
 * the mass the user accepted. Values are put into shell.takeoffResults as the stages succeed, and
 * the screen is written from there. A failing stage leaves its code in shell.calcError, shows the
 * message and still leads to the key prompt.
 */
#include "shell/takeoff_results.h"

#include <string>

#include "platform/text/cp866.h"
#include "platform/text/fixed_format.h"
#include "platform/screen/line_editor.h"
#include "shell/calc_error_message.h"
#include "shell/screen_colours.h"
#include "chains/chains.h"
#include "chains/envelope.h"

namespace {

const char* LimitText(MassLimitReason reason) {
  switch (reason) {
    case kLimitClimbGradient: return "Масса ограничена по градиенту набора";
    case kLimitTyreSpeed: return "Масса ограничена по путевой скорости";
    case kLimitParameterD: return "Масса ограничена по параметру \"D\" ";
    case kLimitParameterR: return "Масса ограничена по параметру \"R\" ";
    default: return nullptr;  // the structural limit is not named
  }
}

constexpr const char* kWaitingText = " Just  a  minute !  ";

// Blanks where the waiting text stood, so that a failure does not look as
// if the calculation were still running.
void ClearWaitingText(TextUi& ui) {
  // The blanks are counted after the conversion to CP866, one byte a character, so they cover
  // exactly the cells the centred text took.
  WriteCentred(ui, std::string(Cp(kWaitingText).size(), ' '), 18, kNormalAttr);
}

TakeoffResultsEnd ShowFailure(Shell& shell, CalcError calcError) {
  shell.calcError = calcError;
  ShowCalcError(shell.ui, {.menuChoice = shell.menuChoice, .code = calcError});
  return TakeoffResultsEnd::kKeyPrompt;
}

// The obstacle calculation met a flap angle it has no nomogram for; the
// screens never let one through, so this is a fault of the program: it says
// so and ends.
[[noreturn]] void HaltOnFlapFault(TextUi& ui) {
  ClearScreen(ui);
  ShowCursor(ui);
  WriteLine(ui, Cp(kObstacleFlapFaultText));
  ReadKeyPress(ui);
  throw ProgramHalt{0};
}

void WriteSpeed(TextUi& ui, int column, int row, const char* labelUtf8, double speed) {
  MoveCursor(ui, row, column);
  WriteText(ui, Cp(labelUtf8));
  WriteNumber(ui, speed, 3, 0);
  WriteLineEnd(ui);
}

}  // namespace

TakeoffResultsEnd RunTakeoffResults(Shell& shell) {
  TextUi& ui = shell.ui;
  const HeldConditions& c = shell.held;
  TakeoffResults& t = shell.takeoffResults;
  const Calculations& calc = shell.setup.calculations;
  const NomogramSource& data = shell.setup.data;

  HideCursor(ui);
  WriteCentred(ui, Cp(kWaitingText), 18, kWaitingAttr);
  UpdateScreen(ui);
  shell.protocol.Rewrite();

  const TakeoffMassChain mass = RunTakeoffMassChain(c, data, shell.protocol, calc);
  shell.takeoffMass = mass;
  shell.massLimitReason = mass.runway.massLimitReason;
  // The runway part has its own error code, apart from the chain's, so its values are stored
  // before the failure exits below. When it failed, the values of the earlier calculation stay.
  if (mass.runway.calcError == kCalcOk) {
    t.startLimitedMass = mass.runway.maxMass;
    t.correctedAsda = mass.runway.correctedAsda;
    t.packedX = mass.runway.packedX;
  }
  // Tested before the ordinary error code, because this call never returns: it throws ProgramHalt
  // after a key press.
  if (mass.obstacleFlapFault) HaltOnFlapFault(ui);
  if (mass.calcError != kCalcOk) {
    ClearWaitingText(ui);
    return ShowFailure(shell, mass.calcError);
  }
  shell.calcError = kCalcOk;
  t.obstacleLimitedMass = mass.obstacleLimitedMass;
  const bool obstacle = mass.obstacleComputed;

  ShowCursor(ui);
  WriteCentred(ui, Cp(" Результаты расчета максимальной массы "), 18, kResultHeadingAttr);
  MoveCursor(ui, 19, 3);
  WriteText(ui, Cp(" По условиям старта: "));
  WriteNumber(ui, t.startLimitedMass, 4, 1);
  WriteText(ui, Cp(" т."));
  if (obstacle) {
    WriteText(ui, Cp(" По препятствию: "));
    WriteNumber(ui, t.obstacleLimitedMass, 4, 1);
    WriteText(ui, Cp(" т."));
  }
  // The output above shows the runway part's maxMass; from here on the field holds the chain's own
  // startLimitedMass, so this line has to stay after the output.
  t.startLimitedMass = mass.startLimitedMass;
  if (const char* text = LimitText(shell.massLimitReason)) WriteCentred(ui, Cp(text), 20, kResultHeadingAttr);

  // The offered mass is both the value first put in the field and the basis of the accepted range.
  const double m10 = mass.offeredMass;
  double actual = m10;
  const FieldRange range = ActualTakeoffMassRange(m10);
  const FieldOutcome asked =
      EditReal(ui,
               {.prompt = Cp(" Фактическая: "), .row = 19, .column = 57, .width = 5, .decimals = 1,
                .lowest = range.lowest, .highest = range.highest, .promptAttr = kPromptAttr, .fieldAttr = kFieldAttr},
               actual);
  // Leaves before the assignment, so the previous actualTakeoffMass is kept.
  if (asked.end != FieldEnd::kAccepted) return TakeoffResultsEnd::kStartOver;
  t.actualTakeoffMass = actual;

  const TakeoffSpeedsResult speeds = RunTakeoffSpeedsChain(c, mass, t.actualTakeoffMass, data, shell.protocol, calc);
  shell.calcError = speeds.calcError;
  if (speeds.calcError > 0) return ShowFailure(shell, speeds.calcError);
  t.speedV1 = speeds.speedV1;
  t.speedVR = speeds.speedVR;
  t.speedV2 = speeds.speedV2;
  t.speedV4 = speeds.speedV4;

  // Row 20 may still hold the limit reason; the blanks around this heading make it wide enough to
  // cover that text.
  WriteCentred(ui, Cp("         Скорости на взлете, км/ч         "), 20, kResultHeadingAttr);
  WriteSpeed(ui, 4, 21, " Принятия решения           ", t.speedV1);
  WriteSpeed(ui, 40, 21, " Подъема передней опоры     ", t.speedVR);
  WriteSpeed(ui, 4, 22, " Безопасная взлета (V2)     ", t.speedV2);
  WriteSpeed(ui, 40, 22, " При убранной механизации   ", t.speedV4);
  return TakeoffResultsEnd::kKeyPrompt;
}
