#pragma once
// The body of a weather report read group by group: a table of recognisers,
// one for each kind of group, tried in order on the group at a position.
// A recogniser may look ahead (wind shear names its runway in the next
// group) and takes as many groups as belong together.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "weather/runway_state_group.h"
#include "weather/weather_report.h"

struct ReportGroup {
  std::string text;   // as received
  std::string upper;  // what the forms are matched against
};

// Where in the report the groups stand: the observation, the forecast that
// follows NOSIG, BECMG or TEMPO, or the remarks after RMK.
enum class ReportSection { kObservation, kTrend, kRemarks };

// The decoding so far: the report being filled, and the values gathered
// before the report takes them (the pressure chosen between QFE and QNH, the
// runway-state group chosen among all).
struct ReportDecoding {
  const std::vector<ReportGroup>& groups;
  DecodedReport& report;
  ReportSection section = ReportSection::kObservation;
  std::optional<ReportPressure> qnh{}, qfe{};
  std::vector<ParsedRunwayGroup> runwayGroups{};
};

// Takes the group at `at` (at < groups.size()) with the first recogniser of
// the table that knows it, and any groups that follow and belong to it; a
// group none of them knows is noted as not decoded. Returns how many groups
// were taken, at least one.
std::size_t TakeGroups(ReportDecoding& decoding, std::size_t at);
