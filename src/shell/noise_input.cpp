#include "shell/noise_input.h"

#include "nomogram/atmosphere.h"
#include "platform/cp866.h"
#include "shell/field_ask.h"
#include "shell/screen_message.h"
#include "tasks/runway_rules.h"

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
  DrawFramedBox(ui, 1, 1, 80, 25, 0x1F, 0x1F,
                Cp(setLevel ? " Взлет Ил-86 при установленном уровне шума "
                            : " Шум на местности, создаваемый Ил-86 на взлете "));

  if (AskReal(shell, " Давление на аэродроме,мм.рт.ст.  ", 3, 4, 0, 526, 787, c.airfieldPressure))
    return NoiseInputEnd::kMenu;
  c.pressureAltitude = PressureAltitude(c.airfieldPressure);
  MoveCursor(ui, 44, 3);
  WriteText(ui, Cp("Барометрическая высота а/д "));
  WriteNumber(ui, c.pressureAltitude, 4, 0);
  WriteText(ui, Cp(" м"));

  const TemperatureBounds temperature = NoiseTemperatureBounds(setLevel, c.pressureAltitude);
  if (c.pressureAltitude > 1000) {
    ShowScreenMessage(ui, " Большая высота аэродрома. Нажмите любую клавишу ", 4);
    return kStartOver;
  }
  MoveCursor(ui, 44, 4);
  WriteText(ui, Cp("(расчет возможен от "));
  WriteNumber(ui, temperature.lower, 3, 0);
  WriteText(ui, Cp(" до "));
  WriteNumber(ui, temperature.upper, 2, 0);
  WriteText(ui, Cp(" град.)"));
  if (AskReal(shell, " Температура на аэродроме, град.С ", 4, 4, 0, temperature.lower - kTemperatureMargin,
              temperature.upper + kTemperatureMargin, c.airTemperature))
    return kStartOver;

  WriteNote(shell, 43, 5, " (попутный со знаком минус) ");
  if (AskReal(shell, " Скорость встречного ветра, м/с   ", 5, 4, 0, -5, 20, c.headWind)) return kStartOver;

  WriteNote(shell, 43, 6, " ( 30, 25, 20 или 15 градусов )");
  long flapAngle = c.flapAngle;
  if (AskInteger(shell, " Угол отклонения закрылков,гр.    ", 6, 4, 15, 30, flapAngle)) return kStartOver;
  c.flapAngle = static_cast<std::uint8_t>(flapAngle);  // kept even when refused below, to be corrected
  if (!IsTakeoffFlapSetting(c.flapAngle)) {
    ShowScreenMessage(ui, " Такой угол отклонения закрылков не предусмотрен РЛЭ ", 7);
    return kStartOver;
  }

  if (AskReal(shell, " Взлетная масса, т                ", 7, 4, 0, 160, 220, c.noiseTakeoffMass)) return kStartOver;
  WriteNote(shell, 4, 8, " Удаление приемника шума:");

  const DistanceBounds distance = ReceiverDistanceBounds(setLevel);
  MoveCursor(ui, 44, 9);
  WriteText(ui, Cp("( от "));
  WriteNumber(ui, distance.lower, 4, 0);
  WriteText(ui, Cp(" до "));
  WriteNumber(ui, distance.upper, 5, 0);
  WriteText(ui, Cp(" м )"));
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
