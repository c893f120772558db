#pragma once
// The landing calculation and its results: the maximum landing mass, the
// actual mass from the user, the approach speed and the highest speed at
// which braking may start.
#include "shell/shell_context.h"

enum class LandingResultsEnd {
  kKeyPrompt,  // results or a failure are shown: the key prompt follows
  kStartOver,  // Esc at the actual mass
};

LandingResultsEnd RunLandingResults(Shell& shell, bool alternateAirfield);
