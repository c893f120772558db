// The answer writer on any results and protocol lines: the answer is one
// line of valid JSON; every finite number reads back as the same double, a
// number that is not finite is written null (never "nan" or "inf"); the
// protocol lines read back as their UTF-8.
#include <fuzzer/FuzzedDataProvider.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

#include "batch/batch_answer.h"
#include "fuzz_support.h"
#include "platform/text/cp866.h"

namespace {

constexpr std::string_view kNames[] = {"maxMass", "massLimitReason", "speedV1", "noiseEnsured", "noiseLevel",
                                        "approachSpeed", "maxNoiseMass"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  BatchAnswer answer;
  answer.task = static_cast<BatchTask>(in.ConsumeIntegralInRange<int>(0, 3));
  answer.calcError = in.ConsumeIntegral<CalcError>();
  if (in.ConsumeBool()) answer.fault = "сбой: угол закрылков";
  const auto results = in.ConsumeIntegralInRange<std::size_t>(0, std::size(kNames));
  for (std::size_t i = 0; i < results; ++i) {
    AnswerValue v{kNames[i], 0};
    v.kind = static_cast<AnswerValue::Kind>(in.ConsumeIntegralInRange<int>(0, 2));
    const auto raw = in.ConsumeIntegral<std::uint64_t>();
    std::memcpy(&v.value, &raw, sizeof v.value);  // any bit pattern: NaNs, infinities, subnormals
    // The chains give whole numbers and flags as small finite values.
    if (v.kind != AnswerValue::kReal) v.value = std::isfinite(v.value) ? std::trunc(std::fmod(v.value, 1e6)) : 0;
    answer.results.push_back(v);
  }
  while (in.remaining_bytes() > 0 && answer.protocol.size() < 16)
    answer.protocol.push_back(in.ConsumeRandomLengthString(100));

  const std::string json = AnswerJson(answer);
  FUZZ_CHECK(json.find('\n') == std::string::npos, json);
  nlohmann::json parsed;
  try {
    parsed = nlohmann::json::parse(json);
  } catch (const nlohmann::json::exception&) {
    FuzzFailure("the answer is not JSON", json);
  }
  for (const AnswerValue& v : answer.results) {
    const nlohmann::json& written = parsed.at(std::string(v.name));
    if (!std::isfinite(v.value)) {
      FUZZ_CHECK(written.is_null(), json);
    } else if (v.kind == AnswerValue::kBool) {
      FUZZ_CHECK(written.is_boolean() && written.get<bool>() == (v.value != 0), json);
    } else {
      FUZZ_CHECK(written.is_number() && written.get<double>() == v.value, json);
    }
  }
  const nlohmann::json& protocol = parsed.at("protocol");
  FUZZ_CHECK(protocol.size() == answer.protocol.size(), json);
  for (std::size_t i = 0; i < answer.protocol.size(); ++i)
    FUZZ_CHECK(protocol[i].get<std::string>() == Utf8FromCp866(answer.protocol[i]), json);
  return 0;
}
