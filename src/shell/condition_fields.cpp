/*
 * Asks the airfield conditions at the rows the screen gives and writes beside the fields what the
 * answers imply. Each field goes through AskCondition, which puts an accepted value into
 * shell.held; the code here reads it back from there, derives the barometric altitude or the wind
 * components, and holds those too. Order matters: the temperature note is worked out from the held
 * pressure altitude, so the pressure has to be asked first. A broken limit gives a message and an
 * answer of its own, while the values already stored stay held.
 */
#include "shell/condition_fields.h"

#include <cmath>
#include <cstdint>

#include "nomogram/atmosphere.h"
#include "platform/text/cp866.h"
#include "platform/text/fixed_format.h"
#include "shell/field_ask.h"
#include "shell/screen_message.h"
#include "chains/derived_conditions.h"
#include "chains/envelope.h"
#include "chains/runway_rules.h"
#include "chains/wind_components.h"

namespace {

constexpr int kNoteColumn = 44;      // where the altitude and temperature notes stand
constexpr int kWindNoteColumn = 46;  // where the wind notes stand
constexpr int kWindMessageRow = 12;

// A wind field not accepted.
WindAnswer WindAnswerOf(FieldAnswer notAccepted) {
  // Only for answers that are not kAccepted: everything except kFilled comes out as kEscaped, so
  // an accepted field passed here would look like Esc.
  return notAccepted == FieldAnswer::kFilled ? WindAnswer::kFilled : WindAnswer::kEscaped;
}

}  // namespace

// The parameters run column, row, while MoveCursor takes the row first; keep the swap when
// changing either.
void WriteBoundsNote(Shell& shell, int column, int row, const BoundsNote& note, double lower, double upper) {
  TextUi& ui = shell.ui;
  MoveCursor(ui, row, column);
  WriteText(ui, Cp(note.beforeUtf8));
  WriteNumber(ui, lower, note.lowerWidth, 0);
  WriteText(ui, Cp(" до "));
  WriteNumber(ui, upper, note.upperWidth, note.upperDecimals);
  WriteText(ui, Cp(note.afterUtf8));
}

// Fixed pads on the left to the width, which suits the note's columns but not a hint, so the
// leading spaces go: bounds 3 and 33 in widths of 4 give "3..33". Digits and dots need no
// conversion to CP866.
std::string BoundsHintText(const BoundsNote& note, const FieldRange& bounds) {
  const auto trimmed = [](std::string text) { return text.erase(0, text.find_first_not_of(' ')); };
  return trimmed(Fixed(bounds.lowest, note.lowerWidth, 0)) + ".." +
         trimmed(Fixed(bounds.highest, note.upperWidth, note.upperDecimals));
}

PressureAnswer AskAirfieldPressure(const InputScreen& screen, int row) {
  HeldConditions& c = screen.shell.held;
  TextUi& ui = screen.shell.ui;
  const FieldAnswer pressure = AskCondition(screen, ConditionField::kAirfieldPressure, row);
  if (pressure == FieldAnswer::kEscaped) return PressureAnswer::kEscaped;
  if (pressure == FieldAnswer::kFilled) return PressureAnswer::kFilled;
  // Runs only after the pressure is accepted, since until then the held conditions still carry the
  // previous one. Of the derived values only the altitude is kept.
  c.pressureAltitude = DeriveConditions(c, TakeoffOrLandingOf(screen.task), c.precipitationDepth).pressureAltitude;
  MoveCursor(ui, row, kNoteColumn);
  WriteText(ui, Cp("Барометрическая высота а/д "));
  WriteNumber(ui, c.pressureAltitude, 4, 0);
  WriteText(ui, Cp(" м"));
  // Tested after the note is written, so the altitude that caused the refusal stands on the screen
  // above the message. The pressure and the altitude both remain held.
  if (AirfieldTooHigh(c.pressureAltitude)) {
    ShowScreenMessage(ui, " Большая высота аэродрома. Нажмите любую клавишу ", row + 1);
    return PressureAnswer::kAltitudeTooHigh;
  }
  return PressureAnswer::kAccepted;
}

// temperatureBase enters only the upper bound of the note; what the field accepts comes from
// RangeOf inside AskCondition. The note is written first, so it is already visible while the value
// is typed.
FieldAnswer AskAirTemperature(const InputScreen& screen, int row, double temperatureBase) {
  HeldConditions& c = screen.shell.held;
  // The note shows the limit as the flight manual gives it, to a tenth.
  WriteBoundsNote(screen.shell, kNoteColumn, row, {" (допустимая от ", 3, 4, 1, " град.)"},
                  RangeOf(ConditionField::kAirTemperature, screen.task, c).lowest,
                  MaxAirTemperature(c.pressureAltitude, temperatureBase));
  return AskCondition(screen, ConditionField::kAirTemperature, row);
}

WindAnswer AskWindByDirection(const InputScreen& screen, int row) {
  HeldConditions& c = screen.shell.held;
  TextUi& ui = screen.shell.ui;
  // An accepted direction is held at once, so Esc at the speed below leaves the new direction in
  // place with the old speed and the old components.
  if (const FieldAnswer direction = AskCondition(screen, ConditionField::kWindDirection, row); !Accepted(direction))
    return WindAnswerOf(direction);
  if (const FieldAnswer speed = AskCondition(screen, ConditionField::kWindSpeed, row + 1); !Accepted(speed))
    return WindAnswerOf(speed);
  // The runway heading is not asked here: it must already be held, or the components are resolved
  // against the wrong runway direction.
  const WindComponents wind =
      ResolveWind({.runwayHeading = c.runwayHeading, .windDirection = c.windDirection, .windSpeed = c.windSpeed});
  c.headWind = wind.headWind;
  c.crossWind = wind.crossWind;
  MoveCursor(ui, row, kWindNoteColumn);
  // The sign of headWind tells head from tail: 3.5 is written as a head wind of 3.5, and -3.5 as a
  // tail wind of 3.5. The three labels are padded to equal length so that the numbers line up.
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
  // The messages start with a Latin H, as the direction's label does
  // (chains/field_catalogue.h).
  if (c.headWind < kTakeoffHeadWindRange.lowest) {
    ShowScreenMessage(ui, " Hедопустимый попутный ветер ", kWindMessageRow);
    return WindAnswer::kTailWindRefused;
  }
  // Reached only when the tail wind passed, so a wind beyond both limits reports the tail wind
  // alone. This is the fixed limit of the range; the one that depends on runway category and
  // friction is tested by CrossWindBeyondLimit.
  if (c.crossWind > kCrossWindRange.highest) {
    ShowScreenMessage(ui, " Hедопустимый боковой ветер ", kWindMessageRow);
    return WindAnswer::kCrossWindRefused;
  }
  return WindAnswer::kAccepted;
}

// No refusal answers are needed, as the editor checks each component against its range. Esc at the
// cross wind leaves the head wind just accepted in the held conditions.
FieldAnswer AskWindComponents(const InputScreen& screen, int row) {
  WriteNote(screen.shell, kWindNoteColumn, row, " ( попутный со знаком минус ) ");
  if (const FieldAnswer head = AskCondition(screen, ConditionField::kHeadWind, row); !Accepted(head)) return head;
  return AskCondition(screen, ConditionField::kCrossWind, row + 1);
}

bool CrossWindBeyondLimit(Shell& shell, int messageRow) {
  HeldConditions& c = shell.held;
  if (!CrossWindBeyond(c)) return false;
  ShowScreenMessage(shell.ui, " Недопустимый боковой ветер ", messageRow);
  return true;
}

FlapAnswer AskTakeoffFlapAngle(const InputScreen& screen, int noteColumn, int row) {
  Shell& shell = screen.shell;
  HeldConditions& c = shell.held;
  WriteNote(shell, noteColumn, row, " ( 30, 25, 20 или 15 градусов )");
  const FieldAnswer angle = AskCondition(screen, ConditionField::kFlapAngle, row);
  if (angle == FieldAnswer::kEscaped) return FlapAnswer::kEscaped;
  if (angle == FieldAnswer::kFilled) return FlapAnswer::kFilled;
  // The settings have gaps that a lowest and a highest bound cannot express: 22 lies between 20
  // and 25 yet is none of the angles noted. Hence this second test after the field has accepted
  // the number.
  if (!IsTakeoffFlapSetting(c.flapAngle)) {
    ShowScreenMessage(shell.ui, " Такой угол отклонения закрылков не предусмотрен РЛЭ ", row + 1);
    return FlapAnswer::kRefused;
  }
  return FlapAnswer::kAccepted;
}
