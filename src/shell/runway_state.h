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

// The depth code the input screens hand to the calculations: the depth in
// whole millimetres for the states whose depth is asked (5 to 7), else 0,
// plus 100 when the air conditioning counts (takeoff with it on). Returned
// unbounded; the byte the calculations take holds 0 to 255.
double DepthCodeOf(int runwayState, double depth, bool airConditioningOn);
