#pragma once
// The results of a calculation as an answer gives them: its code, the
// failure's text, a flap fault, then each result under its name. The batch
// program's answer and the journal's line write them with this one writer,
// so a journalled result reads exactly as the answer to the same request.
#include <cstdint>
#include <string_view>
#include <vector>

#include "chains/chains.h"
#include "journal/json_text.h"
#include "nomogram/calc_types.h"

struct AnswerValue {
  enum Kind : std::uint8_t { kReal, kInteger, kBool };
  std::string_view name;
  double value;
  Kind kind = kReal;
};

struct AnswerResults {
  CalcError calcError = kCalcOk;
  std::string_view fault;  // UTF-8 text of an internal flap fault, else empty
  const std::vector<AnswerValue>* values = nullptr;
};

// "calcError", "message" (when the code has a text), "fault" (when there is
// one), then every value.
void AddAnswerResults(JsonObjectText& object, const AnswerResults& results);

// The values of each step as the answer names them, for the batch program
// and the screens alike. The takeoff mass: the runway-limited mass and what
// it hands on, and when the whole mass chain succeeded the obstacle-limited
// and start-limited masses (the chain's runway step must have succeeded).
using AnswerValues = std::vector<AnswerValue>;
void AddTakeoffMassValues(AnswerValues& values, const TakeoffMassChain& mass);
void AddTakeoffSpeedValues(AnswerValues& values, const TakeoffSpeedsResult& speeds);
void AddLandingSpeedValues(AnswerValues& values, const LandingSpeedsResult& speeds);
void AddExpectedNoiseValues(AnswerValues& values, const ExpectedNoiseResult& noise);
void AddNoiseLimitValues(AnswerValues& values, const NoiseLimitedResult& limit);
