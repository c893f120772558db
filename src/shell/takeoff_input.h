#pragma once
// The takeoff input screen: the airfield, runway, weather and configuration
// of a takeoff, field after field, each checked against its range, with the
// derived altitude, wind components and runway category, and the
// combinations the flight manual forbids refused by messages.
#include "shell/shell_context.h"

enum class TakeoffInputEnd {
  kMenu,       // Esc in the first field, or a message that leads to the menu
  kStartOver,  // Esc in a later field, a message that starts the screen over, or F2 or F3 having filled values
  kCalculate,  // every field accepted
  kKeyPrompt,  // the obstacle is too close: code 12 is shown, the key prompt follows
};

TakeoffInputEnd RunTakeoffInput(Shell& shell);
