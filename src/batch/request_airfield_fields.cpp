// The airfield table task's own fields: the airfield, the rows of
// temperature, the columns of head wind, the flap settings, the speeds page.
#include <cmath>

#include "batch/request_fields.h"
#include "chains/chains.h"
#include "chains/envelope.h"

namespace {

// The reference points into the state, so a setter that writes through it changes the request
// itself, not a copy.
SheetRequest& Sheet(ParseState& state) { return state.request.airfieldTable.request; }

// Shared by both ends of the temperature range. A refused value leaves the target as it was. The
// two ends are not compared here, since either may come first in the line.
FieldProblem SetTemperature(double& target, const RequestJson& value) {
  const std::optional<double> number = FiniteNumber(value);
  if (!number) return "must be a number";
  target = *number;
  return {};
}

}  // namespace

FieldProblem SetAirfield(ParseState& state, const RequestJson& value) {
  if (!value.is_string()) return "must be a string";
  state.request.airfieldTable.airfield = value.get<std::string>();
  return {};
}

FieldProblem SetTemperatureFrom(ParseState& state, const RequestJson& value) {
  return SetTemperature(Sheet(state).temperatures.from, value);
}

FieldProblem SetTemperatureTo(ParseState& state, const RequestJson& value) {
  // Marked before the value is looked at, so the flag means that the field was named, even if its
  // value is then refused.
  state.request.airfieldTable.temperatureToGiven = true;
  return SetTemperature(Sheet(state).temperatures.to, value);
}

FieldProblem SetTemperatureStep(ParseState& state, const RequestJson& value) {
  const std::optional<double> number = FiniteNumber(value);
  // Zero is refused along with negative steps, while a fraction such as 0.5 passes.
  if (!number || !(*number > 0)) return "must be a number above 0";
  Sheet(state).temperatures.step = *number;
  return {};
}

// RequestEvents::Nested calls this with an empty array at the opening bracket; a plain value given
// instead arrives here as itself and is refused. Clearing makes the elements that follow replace
// what the list held, not extend it.
FieldProblem StartHeadWinds(ParseState& state, const RequestJson& value) {
  if (!value.is_array()) return std::string(kValuesProblem);
  Sheet(state).headWinds.clear();
  return {};
}

FieldProblem AddHeadWind(ParseState& state, const RequestJson& value) {
  const std::optional<double> number = FiniteNumber(value);
  if (!number) return std::string(kValuesProblem);
  // Tested before the push, so the list stops at kMostSheetColumns and the first wind beyond it is
  // refused.
  if (Sheet(state).headWinds.size() == kMostSheetColumns)
    return "must hold at most " + std::to_string(kMostSheetColumns) + " winds";
  Sheet(state).headWinds.push_back(*number);
  return {};
}

FieldProblem StartFlaps(ParseState& state, const RequestJson& value) {
  if (!value.is_array()) return "must be an array of flap settings (15, 20, 25, 30)";
  Sheet(state).flapAngles.clear();
  return {};
}

FieldProblem AddFlaps(ParseState& state, const RequestJson& value) {
  const std::optional<double> number = FiniteNumber(value);
  // The range tests must stand before the cast: converting a double that does not fit the byte is
  // undefined, and && stops before it. 15.0 passes, 15.5 fails the trunc test and 300 fails the
  // upper bound.
  const bool setting = number && *number == std::trunc(*number) && *number >= 0 && *number <= 255 &&
                       IsTakeoffFlapSetting(static_cast<std::uint8_t>(*number));
  if (!setting) return "must be an array of flap settings (15, 20, 25, 30)";
  if (Sheet(state).flapAngles.size() == 4) return "must hold at most 4 flap settings";
  Sheet(state).flapAngles.push_back(static_cast<std::uint8_t>(*number));
  return {};
}

FieldProblem SetSpeedsPage(ParseState& state, const RequestJson& value) {
  if (!value.is_boolean()) return "must be false or true";
  Sheet(state).speedsPage = value.get<bool>();
  return {};
}

// The states whose corrections the sheet gives, and their depths, in two
// arrays of one length (checked when the whole request is read).
FieldProblem StartCorrectionStates(ParseState& state, const RequestJson& value) {
  if (!value.is_array()) return "must be an array of runway states (1 to 7, not 4 or 5)";
  // Set when the array opens, so an empty array counts as given too.
  state.request.airfieldTable.correctionStatesGiven = true;
  Sheet(state).stateCorrections.clear();
  return {};
}

FieldProblem AddCorrectionState(ParseState& state, const RequestJson& value) {
  const std::optional<double> number = FiniteNumber(value);
  const bool whole = number && *number == std::trunc(*number) && *number >= 1 && *number <= kRunwayStateCount;
  // The cast is reached only when `whole` holds, so an absent number is not dereferenced and 2.5
  // is not cut down to state 2.
  if (!whole || TakeoffStateForbidden(static_cast<RunwayState>(*number)))
    return "must be an array of runway states (1 to 7, not 4 or 5)";
  if (Sheet(state).stateCorrections.size() == 4) return "must hold at most 4 states";
  // The 0 holds the place of the depth, which comes in an array of its own.
  Sheet(state).stateCorrections.push_back({static_cast<RunwayState>(*number), 0});
  return {};
}

// Depths go to a separate list because their array may come before that of the states, when there
// is no entry yet to put them in.
FieldProblem StartCorrectionDepths(ParseState& state, const RequestJson& value) {
  if (!value.is_array()) return std::string(kValuesProblem);
  state.request.airfieldTable.correctionDepths.clear();
  state.request.airfieldTable.correctionDepthsGiven = true;
  return {};
}

FieldProblem AddCorrectionDepth(ParseState& state, const RequestJson& value) {
  const std::optional<double> number = FiniteNumber(value);
  if (!number || !InRange(kPrecipitationDepthRange, *number))
    return "must be an array of depths, mm (" + RangeText(kPrecipitationDepthRange) + ")";
  state.request.airfieldTable.correctionDepths.push_back(*number);
  return {};
}
