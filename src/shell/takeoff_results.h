#pragma once
// The takeoff calculation and its results: the maximum mass by the start
// conditions and by the obstacle with what limits it, the actual mass from
// the user, the takeoff speeds.
#include "shell/shell_context.h"

enum class TakeoffResultsEnd {
  kKeyPrompt,  // results or a failure are shown: the key prompt follows
  kStartOver,  // Esc at the actual mass
};

// Throws ProgramHalt after the obstacle calculation's internal flap fault.
TakeoffResultsEnd RunTakeoffResults(Shell& shell);
