#pragma once
// The landing input screen: the runway, airfield and weather of a landing,
// field after field, each checked against its range, with the derived
// altitude, wind components and runway category, and the conditions the
// flight manual forbids for a landing refused by messages. Every message
// starts the screen over.
#include "shell/shell_context.h"

enum class LandingInputEnd {
  kMenu,       // Esc in the first field
  kStartOver,  // Esc in a later field, a message, or F2 or F3 having filled values
  kCalculate,  // every field accepted
};

struct LandingInput {
  LandingInputEnd end = LandingInputEnd::kStartOver;
  bool alternateAirfield = false;  // entered anew on every visit
};

LandingInput RunLandingInput(Shell& shell);
