#pragma once
// Runway surface states of the pick list and the runway-condition category
// derived from the state and the depth of precipitation.
#include <string>

#include "nomogram/calc_types.h"

inline constexpr int kRunwayStateCount = 7;

// The name of state 1..7 (UTF-8), "" for any other number.
const char* RunwayStateNameUtf8(int runwayState);

// The name of state 1..7 in CP866, as the screen and the files show it.
std::string RunwayStateName(int runwayState);

// The category 0..11 of a state and the depth as entered (mm, compared as a
// real: exactly 3, 12 or 50 mm still gives the lower category). The depth
// matters only for states 5, 6 and 7. A state outside 1..7 is treated as dry.
RunwayCategory DeriveRunwayCategory(int runwayState, double depth);
