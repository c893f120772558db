#include "shell/condition_fields.h"

#include <cmath>
#include <cstdint>

#include "nomogram/atmosphere.h"
#include "platform/text/cp866.h"
#include "shell/field_ask.h"
#include "shell/screen_message.h"
#include "chains/envelope.h"
#include "chains/runway_rules.h"
#include "chains/wind_components.h"

namespace {

constexpr int kNoteColumn = 44;      // where the altitude and temperature notes stand
constexpr int kWindNoteColumn = 46;  // where the wind notes stand
constexpr int kWindMessageRow = 12;

}  // namespace

void WriteBoundsNote(Shell& shell, int column, int row, const BoundsNote& note, double lower, double upper) {
  TextUi& ui = shell.ui;
  MoveCursor(ui, row, column);
  WriteText(ui, Cp(note.beforeUtf8));
  WriteNumber(ui, lower, note.lowerWidth, 0);
  WriteText(ui, Cp(" до "));
  WriteNumber(ui, upper, note.upperWidth, note.upperDecimals);
  WriteText(ui, Cp(note.afterUtf8));
}

PressureAnswer AskAirfieldPressure(Shell& shell, int row) {
  HeldConditions& c = shell.held;
  TextUi& ui = shell.ui;
  if (AskReal(shell, " Давление на аэродроме,мм.рт.ст.  ", row, 4, 0, kAirfieldPressureRange, c.airfieldPressure))
    return PressureAnswer::kEscaped;
  c.pressureAltitude = PressureAltitude(c.airfieldPressure);
  MoveCursor(ui, row, kNoteColumn);
  WriteText(ui, Cp("Барометрическая высота а/д "));
  WriteNumber(ui, c.pressureAltitude, 4, 0);
  WriteText(ui, Cp(" м"));
  if (AirfieldTooHigh(c.pressureAltitude)) {
    ShowScreenMessage(ui, " Большая высота аэродрома. Нажмите любую клавишу ", row + 1);
    return PressureAnswer::kAltitudeTooHigh;
  }
  return PressureAnswer::kAccepted;
}

bool AskAirTemperature(Shell& shell, int row, double temperatureBase) {
  HeldConditions& c = shell.held;
  const FieldRange range = AirTemperatureRange(c.pressureAltitude, temperatureBase);
  // The note shows the limit as the flight manual gives it, to a tenth.
  WriteBoundsNote(shell, kNoteColumn, row, {" (допустимая от ", 3, 4, 1, " град.)"}, range.lowest,
                  MaxAirTemperature(c.pressureAltitude, temperatureBase));
  return AskReal(shell, " Температура на аэродроме, град.С ", row, 4, 0, range, c.airTemperature);
}

WindAnswer AskWindByDirection(Shell& shell, int row) {
  HeldConditions& c = shell.held;
  TextUi& ui = shell.ui;
  // The first letter is a Latin H, not the Cyrillic one: the screens keep
  // their texts byte for byte as crews have always seen them, look-alike
  // letters included (a protocol or screen capture compared with an older
  // one must match).
  if (AskReal(shell, " Hаправление ветра, град.         ", row, 4, 0, kDirectionRange, c.windDirection))
    return WindAnswer::kEscaped;
  if (AskReal(shell, " Скорость ветра, м/с              ", row + 1, 4, 0, kWindSpeedRange, c.windSpeed))
    return WindAnswer::kEscaped;
  const WindComponents wind = ResolveWind(c.runwayHeading, c.windDirection, c.windSpeed);
  c.headWind = wind.headWind;
  c.crossWind = wind.crossWind;
  MoveCursor(ui, row, kWindNoteColumn);
  if (c.headWind >= 0) {
    WriteText(ui, Cp(" встречная "));
    WriteNumber(ui, c.headWind, 4, 1);
  } else {
    WriteText(ui, Cp(" попутная  "));
    WriteNumber(ui, -c.headWind, 4, 1);
  }
  WriteText(ui, Cp(" м/с"));
  MoveCursor(ui, row + 1, kWindNoteColumn);
  WriteText(ui, Cp(" боковая   "));
  WriteNumber(ui, c.crossWind, 4, 1);
  WriteText(ui, Cp(" м/с"));
  if (c.headWind < kTakeoffHeadWindRange.lowest) {  // the messages start with a Latin H, as above
    ShowScreenMessage(ui, " Hедопустимый попутный ветер ", kWindMessageRow);
    return WindAnswer::kTailWindRefused;
  }
  if (c.crossWind > kCrossWindRange.highest) {
    ShowScreenMessage(ui, " Hедопустимый боковой ветер ", kWindMessageRow);
    return WindAnswer::kCrossWindRefused;
  }
  return WindAnswer::kAccepted;
}

bool AskWindComponents(Shell& shell, int row, const FieldRange& headWindRange) {
  HeldConditions& c = shell.held;
  WriteNote(shell, kWindNoteColumn, row, " ( попутный со знаком минус ) ");
  if (AskReal(shell, " Скорость встречного ветра, м/с   ", row, 4, 0, headWindRange, c.headWind)) return true;
  return AskReal(shell, " Скорость бокового ветра, м/с     ", row + 1, 4, 0, kCrossWindRange, c.crossWind);
}

bool CrossWindBeyondLimit(Shell& shell, int messageRow) {
  HeldConditions& c = shell.held;
  if (!CrossWindBeyond(c)) return false;
  ShowScreenMessage(shell.ui, " Недопустимый боковой ветер ", messageRow);
  return true;
}

FlapAnswer AskTakeoffFlapAngle(Shell& shell, int noteColumn, int row) {
  HeldConditions& c = shell.held;
  WriteNote(shell, noteColumn, row, " ( 30, 25, 20 или 15 градусов )");
  long flapAngle = c.flapAngle;
  if (AskInteger(shell, " Угол отклонения закрылков,гр.    ", row, 4, kFlapAngleRange, flapAngle)) return FlapAnswer::kEscaped;
  c.flapAngle = static_cast<std::uint8_t>(flapAngle);
  if (!IsTakeoffFlapSetting(c.flapAngle)) {
    ShowScreenMessage(shell.ui, " Такой угол отклонения закрылков не предусмотрен РЛЭ ", row + 1);
    return FlapAnswer::kRefused;
  }
  return FlapAnswer::kAccepted;
}
