#include "shell/noise_input.h"

#include "shell/screen_colours.h"
#include "nomogram/atmosphere.h"
#include "platform/text/cp866.h"
#include "shell/condition_fields.h"
#include "shell/field_ask.h"
#include "chains/envelope.h"

namespace {

constexpr auto kStartOver = NoiseInputEnd::kStartOver;

}  // namespace

NoiseInputEnd RunNoiseInput(Shell& shell) {
  TextUi& ui = shell.ui;
  HeldConditions& c = shell.held;
  const InputScreen screen{shell, SourceKeys::kReportOnly};
  const bool setLevel = shell.menuChoice == 4;

  ClearScreen(ui);
  DrawFramedBox(ui, 1, 1, 80, 25, kFrameAttr, kFrameAttr,
                Cp(setLevel ? " Взлет Ил-86 при установленном уровне шума "
                            : " Шум на местности, создаваемый Ил-86 на взлете "));

  const PressureAnswer pressure = AskAirfieldPressure(screen, 3);
  if (pressure == PressureAnswer::kEscaped) return NoiseInputEnd::kMenu;
  if (pressure != PressureAnswer::kAccepted) return kStartOver;  // F3 filled, or the airfield too high

  const FieldRange band = NoiseTemperatureBand(setLevel, c.pressureAltitude);
  WriteBoundsNote(shell, 44, 4, {"(расчет возможен от ", 3, 2, 0, " град.)"}, band.lowest, band.highest);
  if (!Accepted(AskReal(screen, " Температура на аэродроме, град.С ", 4, 4, 0,
                        NoiseTemperatureRange(setLevel, c.pressureAltitude), c.airTemperature)))
    return kStartOver;

  WriteNote(shell, 43, 5, " (попутный со знаком минус) ");
  if (!Accepted(AskReal(screen, " Скорость встречного ветра, м/с   ", 5, 4, 0, kTakeoffHeadWindRange, c.headWind)))
    return kStartOver;

  if (AskTakeoffFlapAngle(screen, 43, 6) != FlapAnswer::kAccepted) return kStartOver;

  if (!Accepted(AskReal(screen, " Взлетная масса, т                ", 7, 4, 0, kNoiseTakeoffMassRange, c.noiseTakeoffMass)))
    return kStartOver;
  WriteNote(shell, 4, 8, " Удаление приемника шума:");

  const FieldRange distance = ReceiverDistanceRange(setLevel);
  WriteBoundsNote(shell, 44, 9, {"( от ", 4, 5, 0, " м )"}, distance.lowest, distance.highest);
  if (!Accepted(AskReal(screen, " - продольное от точки старта,м   ", 9, 5, 0, distance, c.receiverDistance)))
    return kStartOver;

  WriteBoundsNote(shell, 44, 10, {"( от ", 1, 4, 0, " м )"}, kReceiverOffsetRange.lowest,
                  kReceiverOffsetRange.highest);
  if (!Accepted(AskReal(screen, " - боковое от траектории,м        ", 10, 4, 0, kReceiverOffsetRange, c.receiverOffset)))
    return kStartOver;

  if (setLevel) {
    c.setNoiseLevel = kOfferedNoiseLevel;
    if (!Accepted(AskReal(screen, " Установленный уровень шума, ДБА  ", 11, 5, 0, kSetNoiseLevelRange, c.setNoiseLevel)))
      return kStartOver;
  }
  return NoiseInputEnd::kCalculate;
}
