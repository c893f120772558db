/*
 * Collects calculation results as a list of named values and writes that list into a JSON object.
 * The Add...Values functions append to the caller's list, and AddAnswerResults later writes it in
 * the same order after the code and texts. Each value travels as a double, and its kind decides
 * the JSON form it takes at the end.
 */
#include "journal/answer_values.h"

#include "chains/calc_error_text.h"

// The code is written even on success, while message and fault appear only when they have text. A
// null list ends the answer there, so a failed calculation can be reported without values.
void AddAnswerResults(JsonObjectText& object, const AnswerResults& results) {
  AddInteger(object, "calcError", results.calcError);
  if (const std::string_view message = CalcErrorText(results.calcError); !message.empty())
    AddString(object, "message", message);
  if (!results.fault.empty()) AddString(object, "fault", results.fault);
  if (results.values == nullptr) return;
  for (const AnswerValue& result : *results.values) {
    switch (result.kind) {
      case AnswerValue::kReal: AddNumber(object, result.name, result.value); break;
      // The cast drops any fraction, so this kind suits only values that were whole before they
      // became doubles.
      case AnswerValue::kInteger: AddInteger(object, result.name, static_cast<long long>(result.value)); break;
      case AnswerValue::kBool: AddBool(object, result.name, result.value != 0); break;
    }
  }
}

// The four runway values are added whatever the chain's code.
void AddTakeoffMassValues(AnswerValues& values, const TakeoffMassChain& mass) {
  values.push_back({"maxMass", mass.runway.maxMass});
  values.push_back({"massLimitReason", static_cast<double>(mass.runway.massLimitReason), AnswerValue::kInteger});
  values.push_back({"correctedAsda", mass.runway.correctedAsda});
  values.push_back({"packedX", mass.runway.packedX});
  // A later step's failure leaves out the two masses below, so a reader must treat them as
  // optional.
  if (mass.calcError != kCalcOk) return;
  values.push_back({"obstacleLimitedMass", mass.obstacleLimitedMass});
  values.push_back({"startLimitedMass", mass.startLimitedMass});
}

void AddTakeoffSpeedValues(AnswerValues& values, const TakeoffSpeedsResult& speeds) {
  values.push_back({"speedV1", speeds.speedV1});
  values.push_back({"speedVR", speeds.speedVR});
  values.push_back({"speedV2", speeds.speedV2});
  values.push_back({"speedV4", speeds.speedV4});
}

void AddLandingSpeedValues(AnswerValues& values, const LandingSpeedsResult& speeds) {
  values.push_back({"approachSpeed", speeds.approachSpeed});
  values.push_back({"maxBrakingSpeed", speeds.maxBrakingSpeed});
}

void AddExpectedNoiseValues(AnswerValues& values, const ExpectedNoiseResult& noise) {
  values.push_back({"flyoverHeight", noise.flyoverHeight});
  values.push_back({"noiseLevel", noise.noiseLevel});
}

void AddNoiseLimitValues(AnswerValues& values, const NoiseLimitedResult& limit) {
  // The flag is carried as 1.0 or 0.0 and becomes a JSON boolean again through the kBool case in
  // AddAnswerResults.
  values.push_back({"noiseEnsured", limit.noiseEnsured ? 1.0 : 0.0, AnswerValue::kBool});
  values.push_back({"engineMode", limit.engineMode});
  values.push_back({"rotorSpeed", limit.rotorSpeed});
  values.push_back({"noiseLevel", limit.noiseLevel});
  values.push_back({"throttleHeight", limit.throttleHeight});
  values.push_back({"maxNoiseMass", limit.maxNoiseMass});
}
