/*
 * Holds the table that ties each request field name to the function that checks its JSON value and
 * stores it in the ParseState. The table is joined at compile time from three lists: the leading
 * rules, one rule for each catalogued condition, and the trailing rules. A rule's place in it is
 * also its bit in RequestEvents::fieldsSeen, which limits its size. FindFieldRule gives the rule
 * for a name, and the event handler then calls its setter; an empty FieldProblem means that the
 * value was taken, and other texts are worded to follow the field's name.
 */
#include "batch/request_fields.h"

#include <array>
#include <bit>
#include <cmath>
#include <initializer_list>
#include <unordered_map>
#include <utility>

#include "chains/field_catalogue.h"
#include "chains/runway_rules.h"

namespace {

// A whole number within [lowest, highest]; 30 and 30.0 are both whole.
std::optional<int> WholeNumber(const RequestJson& value, int lowest, int highest) {
  const std::optional<double> number = FiniteNumber(value);
  // The bounds are tested on the double, before the cast, because converting one that does not fit
  // an int is undefined. 2.5 fails the trunc test.
  if (!number || std::trunc(*number) != *number || *number < lowest || *number > highest) return std::nullopt;
  return static_cast<int>(*number);
}

FieldProblem WholeNumberProblem(int lowest, int highest) {
  return "must be a whole number from " + std::to_string(lowest) + " to " + std::to_string(highest);
}

// The value a field sets: a held condition, or a value of the request itself.
template <typename T>
T& Target(ParseState& state, T HeldConditions::*field) {
  return state.request.conditions.*field;
}
// The class of the member pointer picks the overload: &HeldConditions::depthCode leads into
// `conditions`, &BatchRequest::protocol into the request itself. The setters below can thus serve
// both.
template <typename T>
T& Target(ParseState& state, T BatchRequest::*field) {
  return state.request.*field;
}

// The member is a template argument, so each field gets a plain function whose address fits in a
// FieldRule. No range is checked here.
template <auto field>
FieldProblem SetReal(ParseState& state, const RequestJson& value) {
  const std::optional<double> number = FiniteNumber(value);
  if (!number) return "must be a number";
  Target(state, field) = *number;
  return {};
}

// The range 0 to 255 makes the cast to a byte exact; 256 is refused, not wrapped to 0.
template <auto field>
FieldProblem SetByte(ParseState& state, const RequestJson& value) {
  const std::optional<int> number = WholeNumber(value, 0, 255);
  if (!number) return WholeNumberProblem(0, 255);
  Target(state, field) = static_cast<std::uint8_t>(*number);
  return {};
}

// A yes/no condition: 0 or 1 as the screens take it, or false or true.
template <auto field>
FieldProblem SetFlag(ParseState& state, const RequestJson& value) {
  // Tested first because FiniteNumber does not take a JSON boolean for a number.
  if (value.is_boolean()) {
    Target(state, field) = value.get<bool>();
    return {};
  }
  const std::optional<int> number = WholeNumber(value, 0, 1);
  if (!number) return "must be 0 or 1 (or false or true)";
  Target(state, field) = *number == 1;
  return {};
}

FieldProblem SetTask(ParseState& state, const RequestJson& value) {
  // A name is accepted only for the tasks listed here, so a new BatchTask has to be added. The
  // match is exact, including case.
  constexpr std::array tasks{BatchTask::kTakeoff, BatchTask::kLanding, BatchTask::kNoise, BatchTask::kNoiseLimit,
                             BatchTask::kTable, BatchTask::kAirfieldTable};
  if (value.is_string()) {
    const auto& name = value.get_ref<const std::string&>();
    for (BatchTask task : tasks) {
      if (name == TaskName(task)) {
        state.request.task = task;
        state.taskGiven = true;
        return {};
      }
    }
  }
  // Reached both by a value that is not a string and by an unknown name; taskGiven stays as it
  // was.
  return "must be " + std::string(kTaskChoices);
}

// A condition of the field catalogue, checked as its kind asks and put into
// its held member.
template <ConditionField field>
FieldProblem SetCatalogued(ParseState& state, const RequestJson& value) {
  // The entry is a compile-time constant, so each instance of this template follows one case of
  // the switch.
  constexpr const CatalogueField& entry = CatalogueOf(field);
  std::optional<double> number;
  switch (entry.kind) {
    case FieldKind::kReal:
      number = FiniteNumber(value);
      if (!number) return "must be a number";
      break;
    case FieldKind::kWholeByte:
      number = WholeNumber(value, 0, 255);
      if (!number) return WholeNumberProblem(0, 255);
      break;
    case FieldKind::kFlag:
      if (value.is_boolean()) {
        // A flag becomes 1 or 0, so that the single write at the end can take a double for each
        // kind.
        number = value.get<bool>() ? 1 : 0;
      } else {
        number = WholeNumber(value, 0, 1);
        if (!number) return "must be 0 or 1 (or false or true)";
      }
      break;
    case FieldKind::kRunwayState: {
      // The bounds come from the catalogue and serve both the check and the refusal text, so the
      // two cannot disagree.
      const auto lowest = static_cast<int>(entry.range.lowest), highest = static_cast<int>(entry.range.highest);
      number = WholeNumber(value, lowest, highest);
      if (!number) return WholeNumberProblem(lowest, highest);
      break;
    }
  }
  // Relies on each case above having either filled `number` or returned; a case added for a new
  // kind must do the same.
  entry.held.write(state.request.conditions, *number);
  return {};
}

// The setter of a catalogued field. The depth is kept as given, for the
// category and the depth code; the held depth is its whole millimetres.
template <ConditionField field>
constexpr FieldRule CataloguedRule() {
  // Only the setter differs for the depth; its JSON name still comes from the catalogue.
  if constexpr (field == ConditionField::kPrecipitationDepth)
    return {CatalogueOf(field).jsonName, SetReal<&BatchRequest::precipitationDepth>};
  else
    return {CatalogueOf(field).jsonName, SetCatalogued<field>};
}

// Turns the indexes 0, 1, 2 and so on into ConditionField values, so the enum must run from 0
// without gaps. The rules come out in the enum's order.
template <std::size_t... field>
constexpr std::array<FieldRule, sizeof...(field)> CataloguedRules(std::index_sequence<field...>) {
  return {CataloguedRule<static_cast<ConditionField>(field)>()...};
}

FieldProblem SetRunwayCategory(ParseState& state, const RequestJson& value) {
  const std::optional<int> number = WholeNumber(value, 0, kLastRunwayCategory);
  if (!number) return WholeNumberProblem(0, kLastRunwayCategory);
  state.request.conditions.runwayCategory = static_cast<RunwayCategory>(*number);
  // The flag tells a category given as 0 from one not given at all.
  state.runwayCategoryGiven = true;
  return {};
}

// The flag is set only once SetByte has stored the code, so a refused value does not count as
// given.
FieldProblem SetDepthCode(ParseState& state, const RequestJson& value) {
  FieldProblem problem = SetByte<&HeldConditions::depthCode>(state, value);
  if (problem.empty()) state.depthCodeGiven = true;
  return problem;
}

FieldProblem SetPressureAltitude(ParseState& state, const RequestJson& value) {
  FieldProblem problem = SetReal<&HeldConditions::pressureAltitude>(state, value);
  // Zero is an altitude like any other, so the flag and not the number shows that the field was
  // given.
  if (problem.empty()) state.pressureAltitudeGiven = true;
  return problem;
}

// The id is only handed back: any JSON value will do.
FieldProblem TakeId(ParseState&, const RequestJson&) { return {}; }

// The path is handed to the operating system as a C string: a NUL inside
// would silently cut it and open some other file.
FieldProblem SetDataFile(ParseState& state, const RequestJson& value) {
  // Must come before get_ref, which throws when the value is of another type.
  if (!value.is_string()) return "must be a string (a file path)";
  const auto& path = value.get_ref<const std::string&>();
  if (path.empty() || path.find('\0') != std::string::npos) return "must be a file path, not empty and without NUL";
  state.request.dataFile = path;
  state.request.dataFileGiven = true;
  return {};
}

// The runway's name and the weather report: text, looked at once the whole
// request is read (the request's own fields win over what they give).
template <std::optional<std::string> BatchRequest::*field>
FieldProblem SetSourceText(ParseState& state, const RequestJson& value) {
  if (!value.is_string()) return "must be a string";
  state.request.*field = value.get<std::string>();
  return {};
}

// The request's own fields around the catalogue's conditions.
constexpr std::array kLeadingRules{
    FieldRule{"task", SetTask},
    FieldRule{"id", TakeId},
};
constexpr std::array kCataloguedRules = CataloguedRules(std::make_index_sequence<kConditionFieldCount>());
// A third entry marks a field that takes a list: the second is then called when the array opens
// and the third for each item. Rules with two entries have no element function, and
// RequestEvents::Nested refuses arrays for them. Places may change here, since the wind masks
// below are worked out from the names.
constexpr std::array kTrailingRules{
    FieldRule{"alternateAirfield", SetFlag<&BatchRequest::alternateAirfield>},
    FieldRule{"actualTakeoffMass", SetReal<&BatchRequest::actualTakeoffMass>},
    FieldRule{"actualLandingMass", SetReal<&BatchRequest::actualLandingMass>},
    FieldRule{"pressureAltitude", SetPressureAltitude},
    FieldRule{"runwayCategory", SetRunwayCategory},
    FieldRule{"depthCode", SetDepthCode},
    FieldRule{"dataFile", SetDataFile},
    FieldRule{"protocol", SetFlag<&BatchRequest::protocol>},
    FieldRule{"identity", SetFlag<&BatchRequest::identity>},
    FieldRule{"runway", SetSourceText<&BatchRequest::runway>},
    FieldRule{"metar", SetSourceText<&BatchRequest::metar>},
    FieldRule{"kind", SetTableKind},
    FieldRule{"title", SetTableTitle},
    FieldRule{"columnKind", SetColumnKind},
    FieldRule{"rowKind", SetRowKind},
    FieldRule{"paragraphKind", SetParagraphKind},
    FieldRule{"columnValues", StartColumnValues, AddColumnValue},
    FieldRule{"rowValues", StartRowValues, AddRowValue},
    FieldRule{"paragraphValues", StartParagraphValues, AddParagraphValue},
    FieldRule{"airfield", SetAirfield},
    FieldRule{"temperatureFrom", SetTemperatureFrom},
    FieldRule{"temperatureTo", SetTemperatureTo},
    FieldRule{"temperatureStep", SetTemperatureStep},
    FieldRule{"headWinds", StartHeadWinds, AddHeadWind},
    FieldRule{"flaps", StartFlaps, AddFlaps},
    FieldRule{"speedsPage", SetSpeedsPage},
    FieldRule{"correctionStates", StartCorrectionStates, AddCorrectionState},
    FieldRule{"correctionDepths", StartCorrectionDepths, AddCorrectionDepth},
};

template <std::size_t leading, std::size_t catalogued, std::size_t trailing>
constexpr std::array<FieldRule, leading + catalogued + trailing> Joined(const std::array<FieldRule, leading>& first,
                                                                         const std::array<FieldRule, catalogued>& middle,
                                                                         const std::array<FieldRule, trailing>& last) {
  // Starts as empty rules and is filled through one running index over the three loops. Two rules
  // lead, so catalogued rule 0 lands at place 2.
  std::array<FieldRule, leading + catalogued + trailing> all{};
  std::size_t at = 0;
  for (const FieldRule& rule : first) all[at++] = rule;
  for (const FieldRule& rule : middle) all[at++] = rule;
  for (const FieldRule& rule : last) all[at++] = rule;
  return all;
}

// One array for the whole run of the program, so pointers to its rules stay valid and can be
// compared or subtracted.
constexpr auto kFieldRules = Joined(kLeadingRules, kCataloguedRules, kTrailingRules);

// RequestEvents knows the id by this place alone; moving "id" in the leading rules without
// changing kIdRule stops the build here.
static_assert(kFieldRules[kIdRule].name == "id");
// A shift by 64 or more would be undefined.
static_assert(kFieldRules.size() <= 64, "one bit per field in RequestEvents::fieldsSeen");

// A rule at place 5 adds the value 32. A name that matches no rule adds nothing, without an error.
constexpr std::uint64_t FieldBits(std::initializer_list<std::string_view> names) {
  std::uint64_t bits = 0;
  for (std::string_view name : names)
    for (std::size_t i = 0; i < kFieldRules.size(); ++i)
      if (kFieldRules[i].name == name) bits |= std::uint64_t{1} << i;
  return bits;
}

}  // namespace

constexpr std::uint64_t kWindComponentFields = FieldBits({"headWind", "crossWind"});
constexpr std::uint64_t kWindHeadingFields = FieldBits({"runwayHeading", "windDirection", "windSpeed"});
// Catches a wind field renamed in the table but not in the lists above: its bit would be absent
// and the count too low.
static_assert(std::popcount(kWindComponentFields) == 2 && std::popcount(kWindHeadingFields) == 3);

// Integers and reals both come back as a double, so setters need not tell them apart. The string
// "30" is not converted; it gives nullopt, as do booleans, null and arrays.
std::optional<double> FiniteNumber(const RequestJson& value) {
  if (!value.is_number()) return std::nullopt;
  const double number = value.get<double>();
  if (!std::isfinite(number)) return std::nullopt;
  return number;
}

std::span<const FieldRule> FieldRules() { return kFieldRules; }

const FieldRule* FindFieldRule(std::string_view name) {
  // Built on the first call and kept; the language makes that first building safe between threads.
  // The keys are views of the names in the table, so no text is copied.
  static const std::unordered_map<std::string_view, const FieldRule*> byName = [] {
    std::unordered_map<std::string_view, const FieldRule*> map;
    for (const FieldRule& rule : kFieldRules) map.emplace(rule.name, &rule);
    return map;
  }();
  const auto found = byName.find(name);
  // Null means an unknown name; callers must test for it before using the rule or asking for its
  // bit.
  return found == byName.end() ? nullptr : found->second;
}

// `rule` must point into kFieldRules and not be null, since its distance from the start is the
// bit's place. The 64-bit 1 matters: a plain int could not be shifted to place 40.
std::uint64_t FieldBit(const FieldRule* rule) { return std::uint64_t{1} << (rule - kFieldRules.data()); }
