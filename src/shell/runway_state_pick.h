#pragma once
// The runway-state pick list of the takeoff and landing screens.
#include <string>

#include "platform/screen/text_ui.h"

// Opens the list on the held state (on "Сухая" when it is not 1..7), stores
// the state the list is left on (Enter or Esc alike) and returns its name.
std::string PickRunwayState(TextUi& ui, int& runwayState);
