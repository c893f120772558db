#pragma once
// The runway-state pick list of the takeoff and landing screens.
#include "shell/field_ask.h"

// Opens the list on the held state (on "Сухая" when it is not 1..7) and
// stores the state the list is left on (Enter or Esc alike: kAccepted);
// kFilled when F2 or F3 filled the held conditions instead.
FieldAnswer PickRunwayState(const InputScreen& screen, RunwayState& runwayState);
