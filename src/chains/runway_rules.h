#pragma once
// The runway rules every screen, the table, the chart and the batch program
// share: the surface states of the pick list and their names, the
// runway-condition category derived from the state and the depth, the depth
// code handed to the calculations, which categories forbid a takeoff or a
// landing, on which categories the friction coefficient is asked, and which
// flap settings a takeoff lists.
#include <string>

#include "landing/landing.h"
#include "chains/runway_state.h"
#include "nomogram/calc_types.h"
#include "takeoff/runway_surface.h"
#include "takeoff/takeoff.h"

// The name of state 1..7 (UTF-8), "" for any other number.
const char* RunwayStateNameUtf8(RunwayState runwayState);

// The name of state 1..7 in CP866, as the screen and the files show it.
std::string RunwayStateName(RunwayState runwayState);

// The category 0..11 of a state and the depth as entered (mm, compared as a
// real: exactly 3, 12 or 50 mm still gives the lower category). The depth
// matters only for states 5, 6 and 7. A state outside 1..7 is treated as dry.
RunwayCategory DeriveRunwayCategory(RunwayState runwayState, double depth);

// True for the states whose precipitation depth is asked (5 to 7).
bool DepthAskedFor(RunwayState runwayState);

// The depth code the input screens hand to the calculations: the depth in
// whole millimetres for the states whose depth is asked (5 to 7), else 0,
// plus 100 when the air conditioning counts (takeoff with it on). Returned
// unbounded; the byte the calculations take holds 0 to 255.
double DepthCodeOf(RunwayState runwayState, double depth, bool airConditioningOn);

// The categories that forbid a takeoff and a landing are the calculations'
// own tests: TakeoffProhibitedOn (takeoff/runway_surface.h) and
// LandingProhibitedOn (landing/landing.h). The flap settings a takeoff lists:
// IsTakeoffFlapSetting (takeoff/takeoff.h).

// Wet, damp, thin slush and thin dry snow (categories 1, 2, 6 and 9): the
// only surfaces on which the screens ask for the friction coefficient.
bool FrictionAskedOn(RunwayCategory category);
