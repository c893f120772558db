// The runway list on any text: an error names a line inside the text, and
// every runway of a list that was taken lies inside the ranges the list
// checks.
#include <algorithm>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "chains/envelope.h"
#include "runways/runway_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const RunwayListResult result = ParseRunwayList(text, "runways.toml");
  const std::string shown(text);
  if (const RunwayListError* e = std::get_if<RunwayListError>(&result)) {
    const long lines = std::count(text.begin(), text.end(), '\n') + 1;
    FUZZ_CHECK(e->line >= 0 && e->line <= lines, shown);
    FUZZ_CHECK(!DescribeRunwayListError(*e).empty(), shown);
    return 0;
  }
  const RunwayList& list = std::get<RunwayList>(result);
  FUZZ_CHECK(!list.runways.empty(), shown);
  for (const Runway& r : list.runways) {
    FUZZ_CHECK(InRange(kRunwayLengthRange, r.length), shown);
    FUZZ_CHECK(InRange(kStopwayLengthRange, r.stopway), shown);
    FUZZ_CHECK(r.clearway <= r.length / 2, shown);
    FUZZ_CHECK(InRange(kDirectionRange, r.heading), shown);
    FUZZ_CHECK(InRange(kRunwaySlopeRange, r.slope), shown);
    FUZZ_CHECK(FindRunway(list, r.icao + " " + r.designator) != nullptr, shown);
  }
  return 0;
}
