#include "batch/batch_request.h"

#include <array>
#include <cmath>
#include <vector>

#include "nomogram/atmosphere.h"
#include "shell/runway_state.h"

namespace {

constexpr std::string_view kTaskChoices = R"("takeoff", "landing", "noise" or "noiseLimit")";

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

std::optional<double> FiniteNumber(const RequestJson& value) {
  if (!value.is_number()) return std::nullopt;
  const double number = value.get<double>();
  if (!std::isfinite(number)) return std::nullopt;
  return number;
}

// A whole number within [lowest, highest]; 30 and 30.0 are both whole.
std::optional<int> WholeNumber(const RequestJson& value, int lowest, int highest) {
  const std::optional<double> number = FiniteNumber(value);
  if (!number || std::trunc(*number) != *number || *number < lowest || *number > highest) return std::nullopt;
  return static_cast<int>(*number);
}

FieldProblem WholeNumberProblem(int lowest, int highest) {
  return "must be a whole number from " + std::to_string(lowest) + " to " + std::to_string(highest);
}

template <double BatchRequest::*field>
FieldProblem SetReal(ParseState& state, const RequestJson& value) {
  const std::optional<double> number = FiniteNumber(value);
  if (!number) return "must be a number";
  state.request.*field = *number;
  return {};
}

template <std::optional<double> BatchRequest::*field>
FieldProblem SetOptionalReal(ParseState& state, const RequestJson& value) {
  const std::optional<double> number = FiniteNumber(value);
  if (!number) return "must be a number";
  state.request.*field = *number;
  return {};
}

template <std::uint8_t BatchRequest::*field>
FieldProblem SetByte(ParseState& state, const RequestJson& value) {
  const std::optional<int> number = WholeNumber(value, 0, 255);
  if (!number) return WholeNumberProblem(0, 255);
  state.request.*field = static_cast<std::uint8_t>(*number);
  return {};
}

// A yes/no condition: 0 or 1 as the screens take it, or false or true.
template <bool BatchRequest::*field>
FieldProblem SetFlag(ParseState& state, const RequestJson& value) {
  if (value.is_boolean()) {
    state.request.*field = value.get<bool>();
    return {};
  }
  const std::optional<int> number = WholeNumber(value, 0, 1);
  if (!number) return "must be 0 or 1 (or false or true)";
  state.request.*field = *number == 1;
  return {};
}

FieldProblem SetTask(ParseState& state, const RequestJson& value) {
  constexpr std::array tasks{BatchTask::kTakeoff, BatchTask::kLanding, BatchTask::kNoise, BatchTask::kNoiseLimit};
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
  return "must be " + std::string(kTaskChoices);
}

FieldProblem SetRunwayState(ParseState& state, const RequestJson& value) {
  const std::optional<int> number = WholeNumber(value, 1, kRunwayStateCount);
  if (!number) return WholeNumberProblem(1, kRunwayStateCount);
  state.request.runwayState = *number;
  return {};
}

FieldProblem SetRunwayCategory(ParseState& state, const RequestJson& value) {
  const std::optional<int> number = WholeNumber(value, 0, 11);
  if (!number) return WholeNumberProblem(0, 11);
  state.request.runwayCategory = static_cast<RunwayCategory>(*number);
  state.runwayCategoryGiven = true;
  return {};
}

FieldProblem SetDepthCode(ParseState& state, const RequestJson& value) {
  FieldProblem problem = SetByte<&BatchRequest::depthCode>(state, value);
  if (problem.empty()) state.depthCodeGiven = true;
  return problem;
}

FieldProblem SetPressureAltitude(ParseState& state, const RequestJson& value) {
  FieldProblem problem = SetReal<&BatchRequest::pressureAltitude>(state, value);
  if (problem.empty()) state.pressureAltitudeGiven = true;
  return problem;
}

// The path is handed to the operating system as a C string: a NUL inside
// would silently cut it and open some other file.
FieldProblem SetDataFile(ParseState& state, const RequestJson& value) {
  if (!value.is_string()) return "must be a string (a file path)";
  const auto& path = value.get_ref<const std::string&>();
  if (path.empty() || path.find('\0') != std::string::npos) return "must be a file path, not empty and without NUL";
  state.request.dataFile = path;
  return {};
}

struct FieldRule {
  std::string_view name;
  FieldProblem (*set)(ParseState&, const RequestJson&);
};

constexpr std::array kFieldRules{
    FieldRule{"task", SetTask},
    FieldRule{"runwayLength", SetReal<&BatchRequest::runwayLength>},
    FieldRule{"stopwayLength", SetReal<&BatchRequest::stopwayLength>},
    FieldRule{"clearwayLength", SetReal<&BatchRequest::clearwayLength>},
    FieldRule{"airfieldPressure", SetReal<&BatchRequest::airfieldPressure>},
    FieldRule{"airTemperature", SetReal<&BatchRequest::airTemperature>},
    FieldRule{"headWind", SetReal<&BatchRequest::headWind>},
    FieldRule{"crossWind", SetReal<&BatchRequest::crossWind>},
    FieldRule{"runwayState", SetRunwayState},
    FieldRule{"precipitationDepth", SetReal<&BatchRequest::precipitationDepth>},
    FieldRule{"frictionCoefficient", SetReal<&BatchRequest::frictionCoefficient>},
    FieldRule{"airConditioningOn", SetFlag<&BatchRequest::airConditioningOn>},
    FieldRule{"runwaySlope", SetReal<&BatchRequest::runwaySlope>},
    FieldRule{"flapAngle", SetByte<&BatchRequest::flapAngle>},
    FieldRule{"obstaclePresent", SetFlag<&BatchRequest::obstaclePresent>},
    FieldRule{"obstacleHeight", SetReal<&BatchRequest::obstacleHeight>},
    FieldRule{"obstacleDistance", SetReal<&BatchRequest::obstacleDistance>},
    FieldRule{"noiseTakeoffMass", SetReal<&BatchRequest::noiseTakeoffMass>},
    FieldRule{"receiverDistance", SetReal<&BatchRequest::receiverDistance>},
    FieldRule{"receiverOffset", SetReal<&BatchRequest::receiverOffset>},
    FieldRule{"setNoiseLevel", SetReal<&BatchRequest::setNoiseLevel>},
    FieldRule{"alternateAirfield", SetFlag<&BatchRequest::alternateAirfield>},
    FieldRule{"actualTakeoffMass", SetOptionalReal<&BatchRequest::actualTakeoffMass>},
    FieldRule{"actualLandingMass", SetOptionalReal<&BatchRequest::actualLandingMass>},
    FieldRule{"pressureAltitude", SetPressureAltitude},
    FieldRule{"runwayCategory", SetRunwayCategory},
    FieldRule{"depthCode", SetDepthCode},
    FieldRule{"dataFile", SetDataFile},
};

const FieldRule* FindFieldRule(std::string_view name) {
  for (const FieldRule& rule : kFieldRules)
    if (rule.name == name) return &rule;
  return nullptr;
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// The offending value as it would be written back, cut short when long.
std::string ShownValue(const RequestJson& value) {
  constexpr std::size_t kLongest = 40;
  std::string shown = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (shown.size() > kLongest) shown = shown.substr(0, kLongest) + "...";
  return shown;
}

std::string_view KindOfJson(const RequestJson& value) {
  if (value.is_array()) return "an array";
  if (value.is_string()) return "a string";
  if (value.is_boolean()) return "a boolean";
  if (value.is_null()) return "null";
  return "a number";
}

// Parses the text; reports the first key that a top-level object repeats
// (the parser would otherwise keep the last value without a word).
ParsedRequest ParseJsonObject(std::string_view line, RequestJson& object) {
  std::vector<std::string> keys;
  std::string repeated;
  auto watchKeys = [&](int depth, RequestJson::parse_event_t event, RequestJson& parsed) {
    if (depth == 1 && event == RequestJson::parse_event_t::key && repeated.empty()) {
      const auto& key = parsed.get_ref<const std::string&>();
      for (const std::string& seen : keys)
        if (seen == key) repeated = key;
      keys.push_back(key);
    }
    return true;
  };
  try {
    object = RequestJson::parse(line.begin(), line.end(), watchKeys);
  } catch (const RequestJson::parse_error& error) {
    return {std::nullopt, "not valid JSON (syntax error at column " + std::to_string(error.byte) + ")"};
  } catch (const RequestJson::out_of_range&) {
    return {std::nullopt, "not valid JSON for this program (a number too large for a double)"};
  }
  if (!object.is_object()) return {std::nullopt, "a request must be a JSON object, got " + std::string(KindOfJson(object))};
  if (!repeated.empty()) return {std::nullopt, "field " + Quoted(repeated) + " is given twice"};
  return {};
}

}  // namespace

std::string_view TaskName(BatchTask task) {
  switch (task) {
    case BatchTask::kTakeoff: return "takeoff";
    case BatchTask::kLanding: return "landing";
    case BatchTask::kNoise: return "noise";
    case BatchTask::kNoiseLimit: return "noiseLimit";
  }
  return "takeoff";
}

std::optional<std::uint8_t> DerivedDepthCode(BatchTask task, int runwayState, double precipitationDepth,
                                             bool airConditioningOn) {
  const bool depthAsked = runwayState >= 5 && runwayState <= 7;
  double code = depthAsked ? std::trunc(precipitationDepth) : 0.0;
  if (task == BatchTask::kTakeoff && airConditioningOn) code += 100;
  if (!(code >= 0 && code <= 255)) return std::nullopt;
  return static_cast<std::uint8_t>(code);
}

ParsedRequest ParseBatchRequest(std::string_view line) {
  RequestJson object;
  if (ParsedRequest failed = ParseJsonObject(line, object); !failed.error.empty()) return failed;

  ParseState state;
  for (const auto& [name, value] : object.items()) {
    const FieldRule* rule = FindFieldRule(name);
    if (rule == nullptr) return {std::nullopt, "unknown field " + Quoted(name)};
    if (FieldProblem problem = rule->set(state, value); !problem.empty())
      return {std::nullopt, "field " + Quoted(name) + " " + problem + ", got " + ShownValue(value)};
  }
  if (!state.taskGiven) return {std::nullopt, "field \"task\" is missing: it must be " + std::string(kTaskChoices)};

  BatchRequest& request = state.request;
  if (!state.pressureAltitudeGiven) request.pressureAltitude = PressureAltitude(request.airfieldPressure);
  if (!state.runwayCategoryGiven)
    request.runwayCategory = DeriveRunwayCategory(request.runwayState, request.precipitationDepth);
  const bool usesDepthCode = request.task == BatchTask::kTakeoff || request.task == BatchTask::kLanding;
  if (!state.depthCodeGiven && usesDepthCode) {
    const std::optional<std::uint8_t> code = DerivedDepthCode(request.task, request.runwayState,
                                                              request.precipitationDepth, request.airConditioningOn);
    if (!code)
      return {std::nullopt,
              "field \"precipitationDepth\" gives a depth code outside 0 to 255 (whole millimetres, plus 100 on a "
              "takeoff with the air conditioning on); give \"depthCode\" to set it, got " +
                  ShownValue(object.at("precipitationDepth"))};
    request.depthCode = *code;
  }
  return {std::move(request), {}};
}
