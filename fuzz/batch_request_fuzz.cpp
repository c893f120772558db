// perfcalc_batch's request line on any bytes: a line is either a request or
// an error whose answer is valid JSON; a request holds only finite numbers
// and is answered, on the bundled data, with valid JSON in which no number
// is "nan" or "inf" and no result of a success is missing its value; no
// success is answered for conditions the input screens would refuse; and the
// id handed back, when there is one, is a JSON value of its own, the value
// of the line's first "id" (on a bad line too), and on a request the value
// the line gives its "id".
#include <nlohmann/json.hpp>

#include <cmath>
#include <memory>
#include <string>
#include <string_view>

#include "batch/batch_answer.h"
#include "batch/batch_chains.h"
#include "batch/batch_request.h"
#include "chains/envelope.h"
#include "fuzz_support.h"
#include "nomogram/atmosphere.h"

namespace {

const NomogramSource& BundledSource() {
  static const NomogramSource source = [] {
    NomogramSource s;
    s.preloaded = std::make_shared<const std::vector<double>>(BundledRecords());
    return s;
  }();
  return source;
}

void CheckFiniteConditions(const BatchRequest& r, std::string_view line) {
  const HeldConditions& c = r.conditions;
  for (double v : {c.runwayLength, c.stopwayLength, c.clearwayLength, c.airfieldPressure, c.pressureAltitude,
                   c.airTemperature, c.headWind, c.crossWind, c.frictionCoefficient, c.runwaySlope,
                   c.obstacleHeight, c.obstacleDistance, c.noiseTakeoffMass, c.receiverDistance, c.receiverOffset,
                   c.setNoiseLevel, r.precipitationDepth, r.actualTakeoffMass.value_or(0),
                   r.actualLandingMass.value_or(0)})
    FUZZ_CHECK(std::isfinite(v), line);
}

// The main ranges of the input screens, written out here rather than taken
// from the envelope's own table: a success outside them is a fault.
void CheckInsideTheScreens(const BatchRequest& r, const BatchAnswer& answer, const std::string& shown) {
  if (answer.calcError != kCalcOk || answer.refused || r.task == BatchTask::kTable) return;
  const HeldConditions& c = r.conditions;
  FUZZ_CHECK(InRange(kAirfieldPressureRange, c.airfieldPressure), shown);
  FUZZ_CHECK(!AirfieldTooHigh(c.pressureAltitude), shown);
  FUZZ_CHECK(InRange(r.task == BatchTask::kLanding ? kLandingHeadWindRange : kTakeoffHeadWindRange, c.headWind),
             shown);
  if (r.task == BatchTask::kTakeoff || r.task == BatchTask::kLanding) {
    const bool landing = r.task == BatchTask::kLanding;
    FUZZ_CHECK(InRange(kRunwayLengthRange, c.runwayLength), shown);
    FUZZ_CHECK(InRange(AirTemperatureRange(c.pressureAltitude,
                                           landing ? kLandingTemperatureBase : kTakeoffTemperatureBase),
                       c.airTemperature),
               shown);
    FUZZ_CHECK(InRange(kCrossWindRange, c.crossWind) && !CrossWindBeyond(c), shown);
    FUZZ_CHECK(InRange(kRunwaySlopeRange, c.runwaySlope) && InRange(kFrictionRange, c.frictionCoefficient), shown);
    for (const AnswerValue& v : answer.results) {
      if (v.name == "actualTakeoffMass") FUZZ_CHECK(v.value >= kLowestActualTakeoffMass, shown);
      if (v.name == "actualLandingMass") FUZZ_CHECK(v.value >= kLowestActualLandingMass, shown);
    }
  } else {
    const bool setLevel = r.task == BatchTask::kNoiseLimit;
    FUZZ_CHECK(InRange(NoiseTemperatureRange(setLevel, c.pressureAltitude), c.airTemperature), shown);
    FUZZ_CHECK(InRange(ReceiverDistanceRange(setLevel), c.receiverDistance), shown);
    FUZZ_CHECK(InRange(kReceiverOffsetRange, c.receiverOffset), shown);
    FUZZ_CHECK(InRange(kNoiseTakeoffMassRange, c.noiseTakeoffMass), shown);
  }
  const int flaps = c.flapAngle;
  if (r.task != BatchTask::kLanding) FUZZ_CHECK(flaps == 15 || flaps == 20 || flaps == 25 || flaps == 30, shown);
}

// The id's text is one JSON value; put first in an answer, it is still
// JSON and the answer's first field.
void CheckIdEcho(const std::string& id, const std::string& answer, std::string_view line) {
  if (id.empty()) return;
  FUZZ_CHECK(nlohmann::json::accept(id), std::string(line) + " -> id " + id);
  const std::string withId = WithId(answer, id);
  FUZZ_CHECK(nlohmann::json::accept(withId) && withId.starts_with("{\"id\":" + id + ","), withId);
}

// On a request the id is the value the line gives it.
void CheckIdOfRequest(const std::string& id, std::string_view line) {
  const nlohmann::json whole = nlohmann::json::parse(std::string(line), nullptr, false);
  if (!whole.is_object()) return;
  const auto given = whole.find("id");
  FUZZ_CHECK((given == whole.end()) == id.empty(), std::string(line) + " -> id " + id);
  if (given != whole.end()) FUZZ_CHECK(*given == nlohmann::json::parse(id), std::string(line) + " -> id " + id);
}

// The id is the value of the line's first "id", where the reader found it,
// on a bad line too: the line up to the end of one place of the id's text,
// closed there, is an object whose "id" is that value (the reader has read
// the members before it without a syntax error).
void CheckIdWhereTheReaderFoundIt(const std::string& id, std::string_view line) {
  if (id.empty()) return;
  const std::string_view text = WithoutByteOrderMark(line);
  const nlohmann::json value = nlohmann::json::parse(id);
  for (std::size_t at = text.find(id); at != std::string_view::npos; at = text.find(id, at + 1)) {
    const nlohmann::json upTo =
        nlohmann::json::parse(std::string(text.substr(0, at + id.size())) + "}", nullptr, false);
    if (upTo.is_object() && upTo.contains("id") && upTo.at("id") == value) return;
  }
  FuzzFailure("the id is not the value of the line's \"id\"", std::string(line) + " -> id " + id);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  const ParsedRequest parsed = ParseBatchRequest(line);
  if (!parsed.request) {
    const std::string json = ErrorJson("line 1: " + parsed.error, 1, "", parsed.field);
    nlohmann::json answer;
    try {
      answer = nlohmann::json::parse(json);
    } catch (const nlohmann::json::exception&) {
      FuzzFailure("the error answer is not JSON", json);
    }
    FUZZ_CHECK(answer.is_object() && answer.at("error").is_string(), json);
    CheckIdEcho(parsed.id, json, line);
    CheckIdWhereTheReaderFoundIt(parsed.id, line);
    return 0;
  }
  CheckFiniteConditions(*parsed.request, line);
  CheckIdOfRequest(parsed.id, WithoutByteOrderMark(line));
  CheckIdWhereTheReaderFoundIt(parsed.id, line);
  const BatchAnswer answer = RunBatchTask(*parsed.request, BundledSource(), Calculations{});
  const std::string json = AnswerJson(answer);
  nlohmann::json parsedAnswer;
  try {
    parsedAnswer = nlohmann::json::parse(json);
  } catch (const nlohmann::json::exception&) {
    FuzzFailure("the answer is not JSON", json);
  }
  CheckIdEcho(parsed.id, json, line);
  for (const std::string& protocolLine : answer.protocol) FUZZ_CHECK(!ShowsNonFinite(protocolLine), json);
  if (answer.calcError == kCalcOk)
    for (const AnswerValue& v : answer.results) FUZZ_CHECK(std::isfinite(v.value), std::string(line) + " -> " + json);
  CheckInsideTheScreens(*parsed.request, answer, std::string(line) + " -> " + json);
  return 0;
}
