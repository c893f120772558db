#pragma once
// The fields of a request line: for each its JSON name and the setter that
// checks a value and puts it into the request being filled. The fields keep
// one fixed order, in which a field's place is its bit in a set of the
// fields a line gave (at most 64).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "batch/batch_request.h"

// One field value at a time: the line is read as a stream of parse events,
// and no document is built.
using RequestJson = nlohmann::json;

inline constexpr std::string_view kTaskChoices =
    R"("takeoff", "landing", "noise", "noiseLimit", "table" or "airfieldTable")";

// The request being filled, with what the line gave of the derived values.
struct ParseState {
  BatchRequest request;
  bool taskGiven = false;
  bool pressureAltitudeGiven = false;
  bool runwayCategoryGiven = false;
  bool depthCodeGiven = false;
};

// What is wrong with a field's value; empty when it was taken.
using FieldProblem = std::string;

struct FieldRule {
  std::string_view name;
  FieldProblem (*set)(ParseState&, const RequestJson&);
  // For a field whose value is an array: takes one element (set then
  // receives the start of the array, and any other value to refuse it).
  FieldProblem (*element)(ParseState&, const RequestJson&) = nullptr;
};

// Every field a request may hold, in their fixed order.
std::span<const FieldRule> FieldRules();
// The place of "id" among them.
inline constexpr std::size_t kIdRule = 1;

// The field of that name; null when there is none.
const FieldRule* FindFieldRule(std::string_view name);
// The field's bit in a set of fields.
std::uint64_t FieldBit(const FieldRule* rule);

// The two ways to give the wind, as sets of fields: as components
// (perfcalc_wc), or as the runway heading and the wind's direction and speed
// (perfcalc).
extern const std::uint64_t kWindComponentFields;
extern const std::uint64_t kWindHeadingFields;
inline constexpr std::string_view kWindForms =
    "the wind is given either as runwayHeading, windDirection and windSpeed or as headWind and crossWind";

// A finite JSON number; none for anything else.
std::optional<double> FiniteNumber(const RequestJson& value);

// The table task's own fields (request_table_fields.cpp).
inline constexpr std::string_view kValuesProblem = "must be an array of numbers";
FieldProblem SetTableKind(ParseState& state, const RequestJson& value);
FieldProblem SetTableTitle(ParseState& state, const RequestJson& value);
FieldProblem SetColumnKind(ParseState& state, const RequestJson& value);
FieldProblem SetRowKind(ParseState& state, const RequestJson& value);
FieldProblem SetParagraphKind(ParseState& state, const RequestJson& value);
FieldProblem StartColumnValues(ParseState& state, const RequestJson& value);
FieldProblem AddColumnValue(ParseState& state, const RequestJson& value);
FieldProblem StartRowValues(ParseState& state, const RequestJson& value);
FieldProblem AddRowValue(ParseState& state, const RequestJson& value);
FieldProblem StartParagraphValues(ParseState& state, const RequestJson& value);
FieldProblem AddParagraphValue(ParseState& state, const RequestJson& value);

// The airfield table's own fields (request_airfield_fields.cpp).
FieldProblem SetAirfield(ParseState& state, const RequestJson& value);
FieldProblem SetTemperatureFrom(ParseState& state, const RequestJson& value);
FieldProblem SetTemperatureTo(ParseState& state, const RequestJson& value);
FieldProblem SetTemperatureStep(ParseState& state, const RequestJson& value);
FieldProblem StartHeadWinds(ParseState& state, const RequestJson& value);
FieldProblem AddHeadWind(ParseState& state, const RequestJson& value);
FieldProblem StartFlaps(ParseState& state, const RequestJson& value);
FieldProblem AddFlaps(ParseState& state, const RequestJson& value);
FieldProblem SetSpeedsPage(ParseState& state, const RequestJson& value);
FieldProblem StartCorrectionStates(ParseState& state, const RequestJson& value);
FieldProblem AddCorrectionState(ParseState& state, const RequestJson& value);
FieldProblem StartCorrectionDepths(ParseState& state, const RequestJson& value);
FieldProblem AddCorrectionDepth(ParseState& state, const RequestJson& value);

// The held conditions a table's kind replaces in every cell, with those whose
// check depends on it: the cells are checked one by one instead.
void AddVaried(std::vector<std::string_view>& varied, TableParameterKind kind);
