// The batch program's airfield table: the same cells and file as the sheet
// computed directly for the list's runways, and the refusals of its fields.
#include <gtest/gtest.h>

#include "batch/batch_chains.h"
#include "batch/batch_request.h"
#include "platform/text/cp866.h"
#include "chains/runway_rules.h"
#include "sources/runway_conditions.h"
#include "tables/airfield_sheet_file.h"

namespace {

// Sends airfield table requests as JSON lines through ParseBatchRequest and RunBatchTask, and
// checks the answers against other routes to the same numbers. One test compares the file with
// sheets computed directly, another compares a cell with a takeoff request, and the rest cover the
// correction columns and the refusals. The parser takes the runway list by pointer to resolve
// runway and airfield names, so the tests load it first and keep it alive through the run. A
// refused request is told apart by the field it names.
BatchRunways ExampleList() { return {LoadRunwayList(PERFCALC_EXAMPLE_RUNWAYS), {}}; }

TEST(AirfieldSheetBatch, TheAnswerHoldsTheSheetsCellsForEveryRunwayOfTheAirfield) {
  const BatchRunways runways = ExampleList();
  const ParsedRequest parsed = ParseBatchRequest(
      R"({"task":"airfieldTable","airfield":"zzzz","airfieldPressure":745,"temperatureFrom":0,"temperatureStep":10,)"
      R"("headWinds":[0,10],"flaps":[20],"dataFile":")" PERFCALC_BUNDLED_DATA R"("})",
      false, &runways);
  // A fatal check, since the request is dereferenced below and an empty optional must end the test
  // here, with the parser's reason shown.
  ASSERT_TRUE(parsed.request) << parsed.error;
  NomogramSource data;
  data.path = PERFCALC_BUNDLED_DATA;
  const BatchAnswer answer = RunBatchTask(*parsed.request, data, Calculations{});
  ASSERT_TRUE(answer.airfieldTable);
  const BatchAirfieldTableAnswer& table = *answer.airfieldTable;
  ASSERT_EQ(table.sheets.size(), 3u);

  // The direct run starts from the parsed conditions and the request echoed in the answer, so both
  // sides share one set of inputs and can differ only in how the batch program picks runways and
  // runs the sheet.
  HeldConditions base = parsed.request->conditions;
  const RunwayList& list = std::get<RunwayList>(*runways.list);
  std::vector<SheetRunway> direct;
  // The request spells the code in lower case and this lookup in capitals, so equal files also
  // show that case does not matter.
  for (const Runway* r : RunwaysOfAirfield(list, "ZZZZ")) direct.push_back({RunwayPrintedName(*r), ConditionsOnRunway(*r, base)});
  const SheetRun run = ComputeAirfieldSheets(table.request, direct, data, Calculations{});
  EXPECT_EQ(table.fileLines, AirfieldSheetLines(table.request, run.sheets));
  // No upper temperature is asked. The rows step by 10 from 0, and 40 is dropped because the limit
  // at this pressure lies below it.
  EXPECT_EQ(table.sheets[0].temperatures, (std::vector<double>{0, 10, 20, 30}));  // to the limit at 745 mm Hg
  EXPECT_EQ(table.request.dataFileName, "kf86v.dat");
}

// The value of a result in a takeoff answer.
double ResultOf(const BatchAnswer& answer, std::string_view name) {
  for (const AnswerValue& value : answer.results)
    if (value.name == name) return value.value;
  // ASSERT macros cannot be used in a function that returns a value, so a missing name is recorded
  // as a failure and the caller goes on with 0.
  ADD_FAILURE() << "no " << name;
  return 0;
}

TEST(AirfieldSheetBatch, ACellIsTheTakeoffRequestOfTheSameConditionsOnSlush) {
  const BatchRunways runways = ExampleList();
  // One fragment goes into both requests, so the two cannot drift apart. Only temperature and wind
  // are spelled separately: the sheet takes them as a range and a list, the takeoff as single
  // numbers.
  const std::string conditions = R"("runway":"ZZZZ 06R","airfieldPressure":745,"runwayState":6,)"
                                 R"("precipitationDepth":3.5,"frictionCoefficient":0.4,"flapAngle":30,)"
                                 R"("dataFile":")" PERFCALC_BUNDLED_DATA R"(")";
  const ParsedRequest sheet = ParseBatchRequest(
      R"({"task":"airfieldTable","temperatureFrom":20,"temperatureTo":20,"headWinds":[0],"flaps":[30],)" +
          conditions + "}",
      false, &runways);
  const ParsedRequest takeoff = ParseBatchRequest(
      R"({"task":"takeoff","airTemperature":20,"headWind":0,"crossWind":0,)" + conditions + "}", false, &runways);
  ASSERT_TRUE(sheet.request && takeoff.request) << sheet.error << takeoff.error;
  NomogramSource data;
  data.path = PERFCALC_BUNDLED_DATA;
  const BatchAnswer sheetAnswer = RunBatchTask(*sheet.request, data, Calculations{});
  const BatchAnswer takeoffAnswer = RunBatchTask(*takeoff.request, data, Calculations{});
  ASSERT_EQ(takeoffAnswer.calcError, kCalcOk);
  // One flap angle, one temperature and one wind leave a single cell, at block 0, row 0, column 0.
  const SheetCell& cell = sheetAnswer.airfieldTable->sheets.at(0).At(0, 0, 0);
  // Exact equality is meant: a tolerance would hide a sheet that takes a different path from the
  // takeoff task.
  EXPECT_EQ(cell.mass, ResultOf(takeoffAnswer, "actualTakeoffMass"));
  EXPECT_EQ(cell.speedV1, ResultOf(takeoffAnswer, "speedV1"));
  // The 3.5 mm asked for is expected as 3 in the heading. The lines are CP866 bytes, so the UTF-8
  // literal is converted before the search.
  EXPECT_NE(sheetAnswer.airfieldTable->fileLines.at(2).find(Cp866FromUtf8("осадки 3 мм")), std::string::npos);
}

TEST(AirfieldSheetBatch, TheCorrectionsAreForTheStatesAsked) {
  const BatchRunways runways = ExampleList();
  const ParsedRequest parsed = ParseBatchRequest(
      R"({"task":"airfieldTable","runway":"ZZZZ 15","temperatureFrom":10,"temperatureTo":10,"headWinds":[0],)"
      R"("flaps":[30],"correctionStates":[7,3],"correctionDepths":[10,0],"dataFile":")" PERFCALC_BUNDLED_DATA R"("})",
      false, &runways);
  ASSERT_TRUE(parsed.request) << parsed.error;
  NomogramSource data;
  data.path = PERFCALC_BUNDLED_DATA;
  const BatchAnswer answer = RunBatchTask(*parsed.request, data, Calculations{});
  // States and depths pair up by position: 7 with 10 mm, 3 with 0. The order asked is kept, not
  // sorted by number, so dry snow comes first.
  const std::vector<SheetStateCorrection>& states = answer.airfieldTable->request.stateCorrections;
  ASSERT_EQ(states.size(), 2u);
  EXPECT_EQ(states[0].state, RunwayState::kDrySnow);
  EXPECT_EQ(states[0].depth, 10);
  EXPECT_EQ(answer.airfieldTable->sheets.at(0).blocks.at(0).corrections.at(0).perState.size(), 2u);
  bool printed = false;
  // The whole file is searched, so the test does not depend on which line the corrections are
  // printed on.
  for (const std::string& line : answer.airfieldTable->fileLines)
    printed = printed || line.find(RunwayStateName(RunwayState::kDrySnow) + Cp866FromUtf8(" 10 мм")) != std::string::npos;
  EXPECT_TRUE(printed);
}

TEST(AirfieldSheetBatch, RefusesARequestItCannotMakeASheetOf) {
  const BatchRunways runways = ExampleList();
  struct Case {
    const char* fields;
    const char* field;
  };
  // Each entry is expected to be blamed on one field. For corrections, a missing depth list is
  // blamed on the states, while a list of the wrong length or a depth out of range is blamed on
  // the depths.
  const Case cases[] = {
      {R"("flaps":[30])", "runway"},                            // neither runway nor airfield
      {R"("airfield":"ZZZZ","runway":"ZZZZ 06R")", "airfield"},  // both
      {R"("airfield":"ZZZY")", "airfield"},                      // nothing of that code
      {R"("runway":"ZZZZ 06R","metar":"ZZZZ 291200Z 00000KT CAVOK 10/05 Q1013")", "metar"},
      {R"("runway":"ZZZZ 06R","flaps":[30,10])", "flaps"},
      {R"("runway":"ZZZZ 06R","temperatureStep":0)", "temperatureStep"},
      {R"("runway":"ZZZZ 06R","temperatureStep":0.01)", "temperatureStep"},  // thousands of rows
      {R"("runway":"ZZZZ 06R","speedsPage":1)", "speedsPage"},
      {R"("runway":"ZZZZ 06R","correctionStates":[4],"correctionDepths":[0])", "correctionStates"},  // forbids a takeoff
      {R"("runway":"ZZZZ 06R","correctionStates":[3])", "correctionStates"},  // without its depth
      {R"("runway":"ZZZZ 06R","correctionStates":[3,6],"correctionDepths":[0])", "correctionDepths"},
      {R"("runway":"ZZZZ 06R","correctionStates":[6],"correctionDepths":[120])", "correctionDepths"},
  };
  for (const Case& test : cases) {
    const ParsedRequest parsed =
        ParseBatchRequest(std::string(R"({"task":"airfieldTable",)") + test.fields + "}", false, &runways);
    EXPECT_FALSE(parsed.request) << test.fields;
    // The field is compared as well, since a request refused for some other reason would pass the
    // check above.
    EXPECT_EQ(parsed.field, test.field) << test.fields << ": " << parsed.error;
  }
  // The same runway is accepted as a base in the cases above, so here the refusal comes from
  // having no list loaded.
  const BatchRunways none;
  EXPECT_EQ(ParseBatchRequest(R"({"task":"airfieldTable","runway":"ZZZZ 06R"})", false, &none).field, "runway");
}

}  // namespace
