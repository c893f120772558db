#pragma once
// The conditions a request takes from its airfield's own sources: "runway"
// names a runway of the runway list, "metar" gives the weather report as
// received. They fill the request's fields that it does not give itself,
// as the screens fill the held conditions, and the answer carries what was
// decoded, each value with its group.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "chains/held_conditions.h"
#include "runways/runway_list.h"

// The runway list of the run: read once at the start, from --runways FILE
// or where the programs look for it.
struct BatchRunways {
  std::optional<RunwayListResult> list;  // nullopt: no file found
  std::vector<std::string> placesLooked;  // where it was looked for, when not given
};

// The list as the run finds it: the file given, or the places looked in.
BatchRunways FindBatchRunways(const std::optional<std::string>& givenFile);

// Where a request's condition came from: nowhere (its initial value), the
// request itself, its runway of the runway list, or its weather report.
enum class RequestFieldSource : std::uint8_t { kInitial, kRequest, kRunwayList, kReport };
using RequestFieldSources = std::array<RequestFieldSource, kConditionFieldCount>;

// "initial", "request", "runwayList", "report": the answer's names.
std::string_view RequestFieldSourceName(RequestFieldSource source);

struct SourcedFields {
  // The values for the request's own fields, by their names, in the field
  // catalogue's order; only for fields the request does not give.
  std::vector<std::pair<std::string_view, double>> fields;
  std::string decodedJson;  // the answer's "decoded" object
  // Of every field a source can fill, where it came from (the rest initial).
  RequestFieldSources sources{};
  std::string runwayName;  // the runway as the list names it ("ZZZZ 24L"), when one is given
  std::string error;        // what the request cannot be computed for; empty when filled
  std::string field;        // "runway" or "metar", with an error
};

// given tells whether the request gives a field itself. request is the
// request as parsed, for the values it gives. A value the sources leave to
// the crew (a variable wind's direction, ice on the runway, a QNH without
// the elevation) is an error unless the request gives the field: the
// initial value would otherwise pass for the report's.
SourcedFields SourcedRequestFields(const std::optional<std::string>& runway, const std::optional<std::string>& metar,
                                   const BatchRunways& runways, const std::function<bool(std::string_view)>& given,
                                   const HeldConditions& request, double requestDepth);
