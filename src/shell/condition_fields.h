#pragma once
// The airfield conditions every input screen asks the same way: the pressure
// with the barometric altitude beside it, the air temperature with its
// allowed range beside it, the wind by direction and speed or as
// components, the flap angle. Each says what happened; the screen decides
// where that leads (the menu, the screen again). kFilled: F2 or F3 filled
// the held conditions at one of the fields (field_ask.h).
#include <string>

#include "chains/envelope.h"
#include "shell/field_ask.h"
#include "shell/shell_context.h"

// Written beside a field: before, the lower bound (width lowerWidth, no
// decimals), " до ", the upper bound (upperWidth:upperDecimals), after.
struct BoundsNote {
  const char* beforeUtf8;
  int lowerWidth;
  int upperWidth;
  int upperDecimals;
  const char* afterUtf8;
};
void WriteBoundsNote(Shell& shell, int column, int row, const BoundsNote& note, double lower, double upper);
// The bounds as the note writes them, for the field's range hint
// ("3..33", CP866).
std::string BoundsHintText(const BoundsNote& note, const FieldRange& bounds);

enum class PressureAnswer {
  kAccepted,
  kEscaped,
  kFilled,
  kAltitudeTooHigh,  // the message has been shown on the next row
};
// The airfield pressure at row; the barometric altitude it gives is held
// and written beside the field.
PressureAnswer AskAirfieldPressure(const InputScreen& screen, int row);

// The air temperature at row, from the lowest allowed up to the highest the
// altitude allows for temperatureBase at sea level, the range written
// beside.
FieldAnswer AskAirTemperature(const InputScreen& screen, int row, double temperatureBase);

enum class WindAnswer {
  kAccepted,
  kEscaped,
  kFilled,
  kTailWindRefused,   // the message has been shown
  kCrossWindRefused,  // the message has been shown
};
// The wind by direction (row) and speed (row + 1): the head and cross
// components are derived, held and written beside the two fields.
WindAnswer AskWindByDirection(const InputScreen& screen, int row);

// The wind as its head (row) and cross (row + 1) components; the field
// ranges are the limits.
FieldAnswer AskWindComponents(const InputScreen& screen, int row);

// The cross wind against the limit of the runway category and friction
// held now, the limit held; true, the message shown at messageRow, when it
// is beyond it.
bool CrossWindBeyondLimit(Shell& shell, int messageRow);

enum class FlapAnswer {
  kAccepted,
  kEscaped,
  kFilled,
  kRefused,  // an angle the flight manual has no takeoff for: message shown
};
// The takeoff flap angle at row, its settings noted at noteColumn; kept even
// when refused, to be corrected.
FlapAnswer AskTakeoffFlapAngle(const InputScreen& screen, int noteColumn, int row);
