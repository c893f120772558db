#pragma once
// The held conditions on a runway of the list, for the calculations made
// for many runways at once (the maximum takeoff mass sheet of an airfield):
// the runway's own values put in as the screens' fill puts them.
#include <string>
#include <string_view>
#include <vector>

#include "chains/held_conditions.h"
#include "runways/runway_list.h"

// base with the runway's heading, lengths, slope and obstacle (a runway
// without one has none); the wind stays as base gives it in components, and
// the derived conditions (altitude, category, depth code) as base derived
// them: none of them depends on the runway's values.
HeldConditions ConditionsOnRunway(const Runway& runway, const HeldConditions& base);

// "ZZZZ 06R Учебный-Северный" (CP866), as a printed sheet names the runway.
std::string RunwayPrintedName(const Runway& runway);

// The runways of the airfield of that code (any case), in the list's order.
std::vector<const Runway*> RunwaysOfAirfield(const RunwayList& list, std::string_view icao);
