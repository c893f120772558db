/*
 * Asks for the conditions of a noise calculation field by field, from row 3 down. The answers are
 * kept in shell.held, while the return value tells only how the screen was left. The order of the
 * fields matters: the temperature band is worked out from the pressure altitude, and the
 * receiver's distance range from the conditions held by then.
 */
#include "shell/noise_input.h"

#include "shell/screen_colours.h"
#include "nomogram/atmosphere.h"
#include "platform/text/cp866.h"
#include "shell/condition_fields.h"
#include "shell/field_ask.h"
#include "shell/source_key_line.h"
#include "chains/envelope.h"

namespace {

constexpr auto kStartOver = NoiseInputEnd::kStartOver;

}  // namespace

NoiseInputEnd RunNoiseInput(Shell& shell) {
  TextUi& ui = shell.ui;
  HeldConditions& c = shell.held;
  // This one flag selects the envelope task, the title, the temperature band and whether the last
  // field is asked.
  const bool setLevel = shell.menuChoice == 4;
  const InputScreen screen{shell, SourceKeys::kReportOnly, setLevel ? EnvelopeTask::kNoiseLimit : EnvelopeTask::kNoise};
  using F = ConditionField;

  ClearScreen(ui);
  DrawFramedBox(ui, 1, 1, 80, 25, kFrameAttr, kFrameAttr,
                Cp(setLevel ? " Взлет Ил-86 при установленном уровне шума "
                            : " Шум на местности, создаваемый Ил-86 на взлете "));
  DrawSourceKeyLine(ui, screen.sourceKeys);

  // The answer is kept because only in this field does Esc mean the menu; the later fields treat
  // every refusal alike.
  const PressureAnswer pressure = AskAirfieldPressure(screen, 3);
  if (pressure == PressureAnswer::kEscaped) return NoiseInputEnd::kMenu;
  if (pressure != PressureAnswer::kAccepted) return kStartOver;  // F3 filled, or the airfield too high

  // The field's hint names the band as the note beside it does, in whole
  // degrees; Enter takes the band's half-degree margin as well.
  const FieldRange band = NoiseTemperatureBand(setLevel, c.pressureAltitude);
  const BoundsNote bandNote{"(расчет возможен от ", 3, 2, 0, " град.)"};
  WriteBoundsNote(shell, 44, 4, bandNote, band.lowest, band.highest);
  if (!Accepted(AskConditionWithHint(screen, F::kAirTemperature, 4, BoundsHintText(bandNote, band))))
    return kStartOver;

  WriteNote(shell, 43, 5, " (попутный со знаком минус) ");
  // A tail wind of 3 is therefore entered as -3.
  if (!Accepted(AskCondition(screen, F::kHeadWind, 5))) return kStartOver;

  if (AskTakeoffFlapAngle(screen, 43, 6) != FlapAnswer::kAccepted) return kStartOver;

  if (!Accepted(AskCondition(screen, F::kNoiseTakeoffMass, 7))) return kStartOver;
  WriteNote(shell, 4, 8, " Удаление приемника шума:");

  // Taken here and not at the top of the function, because RangeOf is given the held conditions,
  // which the fields above may have changed.
  const FieldRange distance = RangeOf(F::kReceiverDistance, screen.task, c);
  WriteBoundsNote(shell, 44, 9, {"( от ", 4, 5, 0, " м )"}, distance.lowest, distance.highest);
  if (!Accepted(AskCondition(screen, F::kReceiverDistance, 9))) return kStartOver;

  WriteBoundsNote(shell, 44, 10, {"( от ", 1, 4, 0, " м )"}, kReceiverOffsetRange.lowest,
                  kReceiverOffsetRange.highest);
  if (!Accepted(AskCondition(screen, F::kReceiverOffset, 10))) return kStartOver;

  if (setLevel) {
    // Set again on every visit, so a level typed earlier is not offered again. Item 3 does not
    // come here and leaves the held level alone.
    c.setNoiseLevel = kOfferedNoiseLevel;
    if (!Accepted(AskCondition(screen, F::kSetNoiseLevel, 11))) return kStartOver;
  }
  return NoiseInputEnd::kCalculate;
}
