// The table task of the batch program: its fields, what makes a table
// request invalid, and the answer's grid with failed cells as null.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "batch/batch_answer.h"
#include "batch/batch_chains.h"
#include "batch/batch_request.h"
#include "platform/text/cp866.h"

namespace {

// Both pieces together give five columns, two rows and one paragraph, so the answer test gets
// grids of one block with two rows of five cells. The first piece ends with a comma and the second
// does not, so whatever follows must bring its own.
constexpr const char* kKinds =
    R"("columnKind":"temperature","columnValues":[10,20,30,40,50],"rowKind":"wind","rowValues":[0,-5],)"
    R"("paragraphKind":"pressure","paragraphValues":[760])";

// `more` is pasted just before the closing brace: it must be empty or begin with a comma, or the
// line is no longer valid JSON.
std::string Table(const std::string& more) { return std::string(R"({"task":"table",)") + kKinds + more + "}"; }

TEST(BatchTableRequest, TakesTheKindTitleAndThreeParameters) {
  const ParsedRequest parsed = ParseBatchRequest(Table(R"(,"kind":"landing","title":"Пулково 28Л")"));
  // An assertion rather than an expectation, since the next line dereferences the request; on
  // failure it prints the parser's own error.
  ASSERT_TRUE(parsed.request) << parsed.error;
  const BatchRequest& r = *parsed.request;
  EXPECT_EQ(r.task, BatchTask::kTable);
  EXPECT_EQ(r.table.kind, TakeoffOrLanding::kLanding);
  EXPECT_EQ(r.table.request.tableTitle, Cp("Пулково 28Л"));
  EXPECT_EQ(r.table.request.columnParameter.kind, TableParameterKind::kTemperature);
  EXPECT_EQ(r.table.request.columnParameter.values, (std::vector<double>{10, 20, 30, 40, 50}));
  EXPECT_EQ(r.table.request.rowParameter.kind, TableParameterKind::kWind);
  EXPECT_EQ(r.table.request.rowParameter.name, Cp("Ветер"));
  EXPECT_EQ(r.table.request.paragraphParameter.values, (std::vector<double>{760}));
  EXPECT_EQ(r.conditions.depthCode, 0);  // a landing: no air conditioning in the depth code
  // No kind is given in this request, so the value also shows that a table is a takeoff table by
  // default, with the 100 for air conditioning in its depth code.
  EXPECT_EQ(ParseBatchRequest(Table("")).request->conditions.depthCode, 100);  // a takeoff table
}

// Each case pairs a request line with the whole error text expected for it. The short lines such
// as the one with "heat" also lack other fields, so they show that a bad value is reported ahead
// of a missing field.
TEST(BatchTableRequest, RefusesWhatTheDialogueWouldRefuse) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"({"task":"table","columnKind":"temperature","columnValues":[1,2,3,4,5],"rowKind":"wind","rowValues":[0]})",
       R"(field "paragraphKind" is missing: a table takes three different kinds)"},
      {R"({"task":"table","columnKind":"wind","columnValues":[1,2,3,4,5],"rowKind":"wind","rowValues":[0],)"
       R"("paragraphKind":"pressure","paragraphValues":[760]})",
       R"(fields "columnKind" and "rowKind" give the same kind: a table takes three different kinds)"},
      {R"({"task":"table","columnKind":"temperature","columnValues":[1,2,3,4],"rowKind":"wind","rowValues":[0],)"
       R"("paragraphKind":"pressure","paragraphValues":[760]})",
       R"(field "columnValues" must hold 5 to 15 numbers, got 4)"},
      {R"({"task":"table","columnKind":"temperature","columnValues":[1,2,3,4,5],"rowKind":"wind","rowValues":[0],)"
       R"("paragraphKind":"pressure","paragraphValues":[1,2,3,4,5,6,7,8]})",
       R"(field "paragraphValues" must hold 1 to 7 numbers, got 8)"},
      {R"({"task":"table","columnKind":"temperature","columnValues":[1,2,3,4,5],"rowKind":"friction","rowValues":[0.5],)"
       R"("paragraphKind":"pressure","paragraphValues":[760],"runwayState":3})",
       R"(field "rowKind" is "friction", but the masses do not depend on it on a runway of category 2 (only 6 and 9: )"
       R"(thin slush or wet snow, thin dry snow))"},
      {Table(R"(,"kind":"noise")"), R"(field "kind" must be "takeoff" or "landing", got "noise")"},
      {Table(R"(,"title":"abcdefghijklmnopqrstu")"), R"(field "title" must be at most 20 characters, got "abcdefghijklmnopqrstu")"},
      // A title holds no control character: it is a line of the printed file.
      {Table(R"(,"title":"a\u0000b")"), R"(field "title" must hold no control characters, got "a\u0000b")"},
      {Table(R"(,"title":"line\r\nbreak")"), R"(field "title" must hold no control characters, got "line\r\nbreak")"},
      {Table(R"(,"title":"esc\u001b[2J")"), R"(field "title" must hold no control characters, got "esc\u001b[2J")"},
      {Table(R"(,"title":"del\u007f")"), "field \"title\" must hold no control characters, got \"del\x7F\""},
      {Table(R"(,"title":"c1\u0085")"), "field \"title\" must hold no control characters, got \"c1\xC2\x85\""},
      {R"({"task":"table","columnKind":"heat"})",
       R"(field "columnKind" must be "temperature", "friction", "wind" or "pressure", got "heat")"},
      {R"({"task":"table","columnValues":5})", R"(field "columnValues" must be an array of numbers, got 5)"},
      {R"({"task":"table","columnValues":[1,[2]]})",
       R"(field "columnValues" must be an array of numbers, got an element that is an array)"},
      {R"({"task":"table","rowValues":[1,null]})", R"(field "rowValues" must be an array of numbers, got an element null)"},
      {R"({"task":"table","rowValues":{"a":1}})", R"(field "rowValues" must be an array of numbers, got an object)"},
  };
  // Every refusal names its field: the one the message names, the later of two.
  const char* const fields[] = {"paragraphKind", "rowKind",    "columnValues", "paragraphValues",
                                "rowKind",       "kind",       "title",        "title",
                                "title",         "title",      "title",        "title",
                                "columnKind",
                                "columnValues",  "columnValues", "rowValues",  "rowValues"};
  // `fields` is read with the index of `cases`, so a case added without its field would read past
  // the end of the array; the assertion stops the test before that.
  ASSERT_EQ(std::size(fields), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const auto& [line, error] = cases[i];
    // Adds the request line to any failure below; as the checks are expectations, the remaining
    // cases still run.
    SCOPED_TRACE(line);
    const ParsedRequest parsed = ParseBatchRequest(line);
    EXPECT_FALSE(parsed.request);
    // The text is compared byte for byte, with the value echoed as JSON: U+0000 comes back as an
    // escape, while DEL and U+0085 come back as their raw UTF-8 bytes.
    EXPECT_EQ(parsed.error, error);
    EXPECT_EQ(parsed.field, fields[i]);
  }
  // Friction is a table parameter on thin slush: the request is sound.
  EXPECT_TRUE(ParseBatchRequest(
                  R"({"task":"table","columnKind":"temperature","columnValues":[1,2,3,4,5],"rowKind":"friction",)"
                  R"("rowValues":[0.5],"paragraphKind":"pressure","paragraphValues":[760],"runwayState":6})")
                  .request);
}

TEST(BatchTableAnswer, FailedCellsAreNullWithTheirCodes) {
  Calculations calc;
  // The mass is filled in even when the code is an error: at 50 degrees and calm it would be 150.
  // The null in the answer and the 999.9 in the file must therefore come from the code, not from
  // the mass.
  calc.runwayLimitedTakeoffMass = [](const NomogramSource&, ProtocolSink&, const RunwayLimitedInputs& in) {
    RunwayLimitedResult r;
    r.calcError = in.airTemperature == 50 ? kCalcTemperatureTooHigh : kCalcOk;
    r.maxMass = 200 - in.airTemperature + in.headWind;
    return r;
  };
  calc.takeoffSpeeds = [](const NomogramSource&, ProtocolSink&, const TakeoffSpeedsInputs& in) {
    const double mass = in.actualTakeoffMass;
    TakeoffSpeedsResult s;
    s.calcError = mass == 170 ? kCalcOutsideNomogram : kCalcOk;  // 30 degrees, calm
    s.speedV1 = mass + 100;
    return s;
  };
  const BatchRequest request = *ParseBatchRequest(Table(R"(,"title":"T")")).request;
  const nlohmann::json answer = nlohmann::json::parse(AnswerJson(RunBatchTask(request, NomogramSource{}, calc)));
  EXPECT_EQ(answer["task"], "table");
  EXPECT_EQ(answer["kind"], "takeoff");
  EXPECT_EQ(answer["columnKind"], "temperature");
  EXPECT_EQ(answer["rowValues"], nlohmann::json::parse("[0,-5]"));
  // The nesting is paragraph, row, column. Wind 0 gives 200 - 10 = 190 in the first cell, and wind
  // -5 gives 185 below it.
  EXPECT_EQ(answer["mass"], nlohmann::json::parse("[[[190,180,170,160,null],[185,175,165,155,null]]]"));
  // A cell is null here for either failure: 30 degrees in calm keeps its mass of 170 but has no
  // speed, and 50 degrees has neither.
  EXPECT_EQ(answer["speed"], nlohmann::json::parse("[[[290,280,null,260,null],[285,275,265,255,null]]]"));
  EXPECT_EQ(answer["calcErrors"], nlohmann::json::parse("[[[0,0,7,0,5],[0,0,0,0,5]]]"));
  const auto& file = answer["file"];
  // The first four terms add up to 10, which is why the calm row is looked for at index 10.
  ASSERT_EQ(file.size(), 4u + 2 + 3 + 1 + 4 + 1 + 1);  // the header, the conditions and units, the table, the nines
  EXPECT_EQ(file[0], "*** T ***  ПАРАМЕТРЫ ВЗЛЕТА  ИЛ-86  (М макс / V1)");
  EXPECT_EQ(file[10], "│   0│190.0│180.0│170.0│160.0│999.9│");
  EXPECT_EQ(file[11], "│    │  290│  280│  999│  260│  999│");
  // Unlike the answers to single takeoff and landing tasks, a table's answer carries no protocol,
  // though both calculations are handed a sink.
  EXPECT_FALSE(answer.contains("protocol"));
}

}  // namespace
