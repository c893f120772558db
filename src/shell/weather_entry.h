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

// A line of the box (CP866); a warning is drawn in the warning colour.
struct ReportBoxLine {
  std::string text;
  bool warning = false;
};

// What the box shows of a decoded report: why it is refused (nothing is
// taken then), the values and what the fields will offer, what the report
// does not say, the warnings, the groups left out.
struct ReportBoxInput {
  const DecodedReport& report;
  const FilledConditions& filled;
  const Runway* runway;  // nullptr: none chosen
  const HeldConditions& held;
  bool windAsComponents;
};

std::vector<ReportBoxLine> DecodedReportLines(const ReportBoxInput& input);
