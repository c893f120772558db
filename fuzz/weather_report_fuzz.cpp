// The weather report decoder on any bytes, with and without a runway and an
// elevation: it ends, every value it takes is a finite number inside the
// range its code allows and came from a group of the line, and every note
// names a group of the line.
#include <cmath>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "weather/runway_wind.h"
#include "weather/weather_report.h"

namespace {

// The group as received must stand in the line (upper or lower case alike).
void CheckFromLine(std::string_view line, const std::string& group) {
  FUZZ_CHECK(!group.empty() && line.find(group) != std::string_view::npos, group);
}

void CheckReport(std::string_view line, const DecodedReport& r) {
  const std::string text(line);
  if (r.wind) {
    const ReportWind& w = *r.wind;
    CheckFromLine(line, w.group);
    FUZZ_CHECK(std::isfinite(w.speed) && w.speed >= 0 && w.speed < 1000, text);
    if (w.directionTrue) FUZZ_CHECK(*w.directionTrue > 0 && *w.directionTrue <= 360, text);
    FUZZ_CHECK(!(w.directionTrue && (w.variable || w.calm)), text);
    if (w.calm) FUZZ_CHECK(w.speed == 0, text);
    if (w.gust) FUZZ_CHECK(std::isfinite(*w.gust) && *w.gust >= 0, text);
    if (!w.sectorGroup.empty()) CheckFromLine(line, w.sectorGroup);
    const RunwayWind onRunway = RunwayWindFromReport(w, {.headingMagnetic = 242, .variationEast = 9.5});
    if (onRunway.components)
      FUZZ_CHECK(std::isfinite(onRunway.components->headWind) && std::isfinite(onRunway.components->crossWind), text);
  }
  if (r.temperature) {
    CheckFromLine(line, r.temperature->group);
    FUZZ_CHECK(std::fabs(r.temperature->celsius) <= 99, text);
  }
  if (r.pressure) {
    CheckFromLine(line, r.pressure->group);
    FUZZ_CHECK(std::isfinite(r.pressure->mmHg) && r.pressure->mmHg >= 0, text);
  }
  if (r.runwayState) {
    const ReportRunwayState& s = *r.runwayState;
    CheckFromLine(line, s.group);
    if (s.runwayState) FUZZ_CHECK(*s.runwayState >= 1 && *s.runwayState <= 7, text);
    if (s.depth) FUZZ_CHECK(*s.depth >= 0 && *s.depth <= 400, text);
    if (s.frictionCoefficient) FUZZ_CHECK(*s.frictionCoefficient > 0 && *s.frictionCoefficient <= 0.9, text);
    if (s.brakingAction) FUZZ_CHECK(*s.brakingAction >= 1 && *s.brakingAction <= 5, text);
  }
  for (const ReportNote& n : r.notes) {
    if (n.kind == ReportNoteKind::kTooLong) continue;
    // A note of two groups ("WS R24", "1 1/2SM") names each of them.
    std::size_t start = 0;
    while (start < n.group.size()) {
      const std::size_t space = n.group.find(' ', start);
      const std::size_t end = space == std::string::npos ? n.group.size() : space;
      CheckFromLine(line, n.group.substr(start, end - start));
      start = end + 1;
    }
    FUZZ_CHECK(ReportNoteReasonUtf8(n.kind)[0] != '\0', text);
  }
  FUZZ_CHECK(r.notes.size() <= kWeatherReportMaxLength + 8, text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  CheckReport(line, DecodeWeatherReport(line, ReportContext{"24", "06", 150.0}));
  CheckReport(line, DecodeWeatherReport(line, ReportContext{"06R", "24L", std::nullopt}));
  CheckReport(line, DecodeWeatherReport(line, ReportContext{}));
  return 0;
}
