#include "shell/noise_input.h"

#include "shell/screen_colours.h"
#include "nomogram/atmosphere.h"
#include "platform/text/cp866.h"
#include "shell/condition_fields.h"
#include "shell/field_ask.h"

namespace {

constexpr auto kStartOver = NoiseInputEnd::kStartOver;

// The temperatures the noise nomograms cover, about the standard
// temperature of the airfield; the field takes half a degree beyond either.
struct TemperatureBounds {
  double lower, upper;
};
constexpr double kTemperatureMargin = 0.5;

TemperatureBounds NoiseTemperatureBounds(bool setLevel, double pressureAltitude) {
  const double standard = StandardTemperature(pressureAltitude);
  return {standard - (setLevel ? 10 : 30), standard + 20};
}

// Where the receiver may stand along the track, m.
struct DistanceBounds {
  double lower, upper;
};
DistanceBounds ReceiverDistanceBounds(bool setLevel) {
  return setLevel ? DistanceBounds{5000, 10000} : DistanceBounds{2000, 11000};
}

constexpr double kOfferedNoiseLevel = 90;  // dBA, offered on every visit

}  // namespace

NoiseInputEnd RunNoiseInput(Shell& shell) {
  TextUi& ui = shell.ui;
  HeldConditions& c = shell.held;
  const bool setLevel = shell.menuChoice == 4;

  ClearScreen(ui);
  DrawFramedBox(ui, 1, 1, 80, 25, kFrameAttr, kFrameAttr,
                Cp(setLevel ? " Взлет Ил-86 при установленном уровне шума "
                            : " Шум на местности, создаваемый Ил-86 на взлете "));

  const PressureAnswer pressure = AskAirfieldPressure(shell, 3);
  if (pressure == PressureAnswer::kEscaped) return NoiseInputEnd::kMenu;
  if (pressure == PressureAnswer::kAltitudeTooHigh) return kStartOver;

  const TemperatureBounds temperature = NoiseTemperatureBounds(setLevel, c.pressureAltitude);
  WriteBoundsNote(shell, 44, 4, {"(расчет возможен от ", 3, 2, 0, " град.)"}, temperature.lower, temperature.upper);
  if (AskReal(shell, " Температура на аэродроме, град.С ", 4, 4, 0, temperature.lower - kTemperatureMargin,
              temperature.upper + kTemperatureMargin, c.airTemperature))
    return kStartOver;

  WriteNote(shell, 43, 5, " (попутный со знаком минус) ");
  if (AskReal(shell, " Скорость встречного ветра, м/с   ", 5, 4, 0, -5, 20, c.headWind)) return kStartOver;

  if (AskTakeoffFlapAngle(shell, 43, 6) != FlapAnswer::kAccepted) return kStartOver;

  if (AskReal(shell, " Взлетная масса, т                ", 7, 4, 0, 160, 220, c.noiseTakeoffMass)) return kStartOver;
  WriteNote(shell, 4, 8, " Удаление приемника шума:");

  const DistanceBounds distance = ReceiverDistanceBounds(setLevel);
  WriteBoundsNote(shell, 44, 9, {"( от ", 4, 5, 0, " м )"}, distance.lower, distance.upper);
  if (AskReal(shell, " - продольное от точки старта,м   ", 9, 5, 0, distance.lower, distance.upper,
              c.receiverDistance))
    return kStartOver;

  WriteNote(shell, 44, 10, "( от 0 до 1000 м )");
  if (AskReal(shell, " - боковое от траектории,м        ", 10, 4, 0, 0, 1000, c.receiverOffset)) return kStartOver;

  if (setLevel) {
    c.setNoiseLevel = kOfferedNoiseLevel;
    if (AskReal(shell, " Установленный уровень шума, ДБА  ", 11, 5, 0, 70, 120, c.setNoiseLevel)) return kStartOver;
  }
  return NoiseInputEnd::kCalculate;
}
