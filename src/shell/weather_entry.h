#pragma once
// F3 on the takeoff, landing and noise screens: the weather report. The
// crew types or pastes a METAR or SPECI; a box then shows each value
// decoded beside the group it came from, as the fields will offer it, and
// every group left out with the reason. Enter takes the values into the
// held conditions, Esc discards them. The chosen runway (F2) gives the
// designator of its runway-state group, the elevation a QNH is reduced
// by, the variation and the heading the wind is put on.
#include <string>
#include <vector>

#include "shell/shell_context.h"
#include "sources/conditions_fill.h"
#include "weather/weather_report.h"

// True when the report's values were taken.
bool RunWeatherEntry(Shell& shell);

// The box's lines (CP866) for a decoded report and what it fills.
std::vector<std::string> DecodedReportLines(const DecodedReport& report, const FilledConditions& filled,
                                            const Runway* runway, bool windAsComponents);
