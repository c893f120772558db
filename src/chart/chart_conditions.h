#pragma once
// The one line that says for which conditions a chart was computed (the
// saved picture carries it): takeoff or landing (and on which airfield),
// the runway's length, the pressure, the runway's state and the flaps.
#include <cstddef>
#include <string>

#include "chains/held_conditions.h"
#include "chart/chart_plot.h"

// CP866, at most kChartConditionsMost characters for the conditions the
// screens accept in their whole units.
inline constexpr std::size_t kChartConditionsMost = 80;
std::string ChartConditionsLine(const HeldConditions& held, TakeoffOrLanding kind, bool alternateAirfield);
