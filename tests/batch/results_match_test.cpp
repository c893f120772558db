// The replay's quick check of a journal's results: exactly the writer's text
// of the results computed now is the same, and any other text is left to the
// full comparison, never taken as the same.
#include "batch/results_match.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "journal/journal_line.h"

namespace {

const std::vector<AnswerValue> kValues = {
    {"maxMass", 197.1516553187913},
    {"massLimitReason", 3, AnswerValue::kInteger},
    {"correctedAsda", 2650},
    {"noiseEnsured", 1, AnswerValue::kBool},
};

TEST(ResultsMatch, TheWritersOwnTextIsTheSame) {
  const AnswerResults now{kCalcOk, {}, &kValues};
  EXPECT_TRUE(ResultsTextIs(ResultsJson(now), now)) << ResultsJson(now);
  const std::vector<AnswerValue> none;
  EXPECT_TRUE(ResultsTextIs(R"({"calcError":0})", {kCalcOk, {}, &none}));
  const std::vector<AnswerValue> special = {{"a", -0.0}, {"b", std::numeric_limits<double>::infinity()}};
  EXPECT_TRUE(ResultsTextIs(ResultsJson({kCalcOk, {}, &special}), {kCalcOk, {}, &special}));
}

TEST(ResultsMatch, AnyOtherTextIsNotTheSame) {
  const AnswerResults now{kCalcOk, {}, &kValues};
  const std::string tail = R"(,"massLimitReason":3,"correctedAsda":2650,"noiseEnsured":true})";
  const std::string head = R"({"calcError":0,"maxMass":197.1516553187913)";
  const std::string cases[] = {
      R"({"calcError":0,"maxMass":197.15165531879133)" + tail,  // the next number up
      R"({"calcError":0,"maxMass":null)" + tail,
      R"({"calcError":1,"maxMass":197.1516553187913)" + tail,
      head + R"(,"massLimitReason":3.0,"correctedAsda":2650,"noiseEnsured":true})",
      head + R"(,"massLimitReason":3,"correctedAsda":-2650,"noiseEnsured":true})",
      head + R"(,"massLimitReason":3,"correctedAsda":2650,"noiseEnsured":1})",
      head + R"(,"correctedAsda":2650,"massLimitReason":3,"noiseEnsured":true})",  // another order
      head + R"(,"massLimitReason":3,"correctedAsda":2650})",                      // one missing
      head + tail.substr(0, tail.size() - 1) + R"(,"speedV1":270})",              // one more
      head + R"(,"massLimitReason":3,"correctedAsda":2650,"noiseEnsured":true)",   // unended
      R"({"maxMass":197.1516553187913,"calcError":0)" + tail,
      R"({"calcError": 0,"maxMass":197.1516553187913)" + tail,  // blanks: for the full comparison
      head + tail + " ",
      "",
  };
  for (const std::string& text : cases) EXPECT_FALSE(ResultsTextIs(text, now)) << text;
  const std::vector<AnswerValue> zero = {{"a", 0.0}};
  EXPECT_FALSE(ResultsTextIs(R"({"calcError":0,"a":-0})", {kCalcOk, {}, &zero}));
}

// A failure's message and a flap fault are compared in full by the caller.
TEST(ResultsMatch, AMessageOrAFaultIsLeftToTheFullComparison) {
  const AnswerResults failed{kCalcOutsideNomogram, {}, &kValues};
  EXPECT_FALSE(ResultsTextIs(ResultsJson(failed), failed));
  const AnswerResults fault{kCalcOk, "fault", &kValues};
  EXPECT_FALSE(ResultsTextIs(ResultsJson(fault), fault));
}

}  // namespace
