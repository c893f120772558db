#pragma once
// The runway-state group of a weather report, read on its own: the eight
// figures RDRD/ERCReReBRBR (or DRDR ERCReReBRBR in the older form without
// the R and the slash), CLRD with the friction, and SNOCLO.
#include <optional>
#include <string>
#include <string_view>

#include "weather/weather_report.h"

// kRunwayClosed: R24/SNOCLO, the runway named in state.runway.
enum class RunwayGroupForm { kNotRunwayState, kRunwayState, kCannotDecode, kAirfieldClosed, kRunwayClosed };

struct ParsedRunwayGroup {
  RunwayGroupForm form = RunwayGroupForm::kNotRunwayState;
  ReportRunwayState state;  // for kRunwayState (runwayState not yet mapped)
  bool twoDigitForm = false;  // the older form, whose "24" means 24 or 24L
  std::string figures;        // what the group says of the runway: the part after the designator
};

// group is upper case. A group of neither form is kNotRunwayState (the
// caller tries the other forms); one that starts as a runway-state group
// and then breaks its form is kCannotDecode.
ParsedRunwayGroup ParseRunwayStateGroup(std::string_view group);
