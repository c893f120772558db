#pragma once
// The noise input screen of menu items 3 (the expected ground noise of a
// takeoff) and 4 (a takeoff at a set noise level), the same in both
// programs: the airfield, weather, flaps and mass of the takeoff and where
// the noise receiver stands; item 4 also asks the set noise level.
#include "shell/shell_context.h"

enum class NoiseInputEnd {
  kMenu,       // Esc in the first field
  kStartOver,  // Esc in a later field, a message, or F2 or F3 having filled values
  kCalculate,  // every field accepted
};

// shell.menuChoice (3 or 4) selects the variant.
NoiseInputEnd RunNoiseInput(Shell& shell);
