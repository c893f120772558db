#include <gtest/gtest.h>

#include <string>

#include "batch/batch_request.h"
#include "batch/request_refusal.h"
#include "nomogram/atmosphere.h"
#include "chains/wind_components.h"

namespace {

// For lines expected to be good. A refusal is reported with the line and its error, and a default
// request is returned so that the caller's checks can go on without touching an empty optional.
BatchRequest Parsed(const std::string& line) {
  const ParsedRequest parsed = ParseBatchRequest(line);
  EXPECT_TRUE(parsed.request.has_value()) << line << " -> " << parsed.error;
  return parsed.request.value_or(BatchRequest{});
}

TEST(BatchRequest, MissingFieldsTakeTheInitialConditions) {
  const BatchRequest r = Parsed(R"({"task":"takeoff"})");
  EXPECT_EQ(r.task, BatchTask::kTakeoff);
  EXPECT_EQ(r.conditions.runwayLength, 2500);
  EXPECT_EQ(r.conditions.stopwayLength, 200);
  EXPECT_EQ(r.conditions.clearwayLength, 0);
  EXPECT_EQ(r.conditions.airfieldPressure, 760);
  EXPECT_EQ(r.conditions.airTemperature, 15);
  EXPECT_EQ(r.conditions.runwayState, RunwayState::kDry);
  EXPECT_EQ(r.conditions.frictionCoefficient, 0.7);
  EXPECT_TRUE(r.conditions.airConditioningOn);
  EXPECT_EQ(r.conditions.flapAngle, 30);
  EXPECT_FALSE(r.conditions.obstaclePresent);
  EXPECT_EQ(r.conditions.obstacleHeight, 100);
  EXPECT_EQ(r.conditions.obstacleDistance, 5000);
  EXPECT_EQ(r.conditions.noiseTakeoffMass, 210);
  EXPECT_EQ(r.conditions.receiverDistance, 10000);
  EXPECT_EQ(r.conditions.setNoiseLevel, 90);
  EXPECT_FALSE(r.alternateAirfield);
  EXPECT_FALSE(r.actualTakeoffMass.has_value());
  EXPECT_FALSE(r.actualLandingMass.has_value());
  EXPECT_EQ(r.conditions.pressureAltitude, PressureAltitude(760));
  EXPECT_EQ(r.conditions.runwayCategory, 0);
  EXPECT_EQ(r.conditions.depthCode, 100);  // dry runway, air conditioning on
  EXPECT_EQ(r.dataFile, "kf86v.dat");
}

TEST(BatchRequest, EveryFieldIsTakenByItsName) {
  const BatchRequest r = Parsed(
      R"({"task":"landing","runwayLength":3012,"stopwayLength":150,"clearwayLength":120.5,"airfieldPressure":741,)"
      R"("airTemperature":-20.5,"headWind":-3,"crossWind":-8,"runwayState":3,"precipitationDepth":2,)"
      R"("frictionCoefficient":0.45,"airConditioningOn":false,"runwaySlope":-1.5,"flapAngle":15.0,)"
      R"("obstaclePresent":true,"obstacleHeight":120,"obstacleDistance":6000,"noiseTakeoffMass":180,)"
      R"("receiverDistance":6500,"receiverOffset":450,"setNoiseLevel":85,"alternateAirfield":1,)"
      R"("actualTakeoffMass":181.3,"actualLandingMass":150.25,"dataFile":"/tmp/x/kf86v.dat"})");
  EXPECT_EQ(r.task, BatchTask::kLanding);
  EXPECT_EQ(r.conditions.runwayLength, 3012);
  EXPECT_EQ(r.conditions.stopwayLength, 150);
  EXPECT_EQ(r.conditions.clearwayLength, 120.5);
  EXPECT_EQ(r.conditions.airfieldPressure, 741);
  EXPECT_EQ(r.conditions.airTemperature, -20.5);
  EXPECT_EQ(r.conditions.headWind, -3);
  EXPECT_EQ(r.conditions.crossWind, -8);
  EXPECT_EQ(r.conditions.runwayState, RunwayState::kWet);
  EXPECT_EQ(r.precipitationDepth, 2);
  EXPECT_EQ(r.conditions.frictionCoefficient, 0.45);
  EXPECT_FALSE(r.conditions.airConditioningOn);
  EXPECT_EQ(r.conditions.runwaySlope, -1.5);
  EXPECT_EQ(r.conditions.flapAngle, 15);
  EXPECT_TRUE(r.conditions.obstaclePresent);
  EXPECT_EQ(r.conditions.obstacleHeight, 120);
  EXPECT_EQ(r.conditions.obstacleDistance, 6000);
  EXPECT_EQ(r.conditions.noiseTakeoffMass, 180);
  EXPECT_EQ(r.conditions.receiverDistance, 6500);
  EXPECT_EQ(r.conditions.receiverOffset, 450);
  EXPECT_EQ(r.conditions.setNoiseLevel, 85);
  EXPECT_TRUE(r.alternateAirfield);
  EXPECT_EQ(r.actualTakeoffMass, 181.3);
  EXPECT_EQ(r.actualLandingMass, 150.25);
  EXPECT_EQ(r.conditions.pressureAltitude, PressureAltitude(741));
  EXPECT_EQ(r.conditions.runwayCategory, 2);
  EXPECT_EQ(r.dataFile, "/tmp/x/kf86v.dat");
}

// The derived values as the input screens form them, and the overrides.
TEST(BatchRequest, DerivedValuesFollowTheScreensUnlessGiven) {
  struct Case {
    const char* line;
    int category;  // the manual's number, as a request gives it
    int depthCode;
  };
  const Case cases[] = {
      // Depth only counts for states 5 to 7; the air conditioning only on takeoff.
      {R"({"task":"takeoff","runwayState":3,"precipitationDepth":20})", 2, 100},
      {R"({"task":"landing","runwayState":7,"precipitationDepth":12.9})", 10, 12},
      {R"({"task":"takeoff","runwayState":6,"precipitationDepth":12})", 7, 112},
      {R"({"task":"takeoff","runwayState":7,"precipitationDepth":50,"airConditioningOn":1})", 10, 150},
      {R"({"task":"landing","runwayState":5,"precipitationDepth":3})", 4, 3},
      {R"({"task":"landing","runwayState":2,"precipitationDepth":40})", 1, 0},
      // Given alone, the category and the depth code are taken as given;
      // given with what they come from, they agree with it.
      {R"({"task":"takeoff","runwayCategory":9,"depthCode":7})", 9, 7},
      {R"({"task":"takeoff","runwayState":7,"precipitationDepth":40,"runwayCategory":10,"depthCode":140})", 10, 140},
  };
  for (const Case& c : cases) {
    const BatchRequest r = Parsed(c.line);
    EXPECT_EQ(r.conditions.runwayCategory, c.category) << c.line;
    EXPECT_EQ(r.conditions.depthCode, c.depthCode) << c.line;
  }
  EXPECT_EQ(Parsed(R"({"task":"noise","airfieldPressure":700,"pressureAltitude":-12.5})").conditions.pressureAltitude, -12.5);
  EXPECT_EQ(Parsed(R"({"task":"noise","airfieldPressure":700})").conditions.pressureAltitude, PressureAltitude(700));
}

// A category or a depth code given beside the state, the depth or the air
// conditioning it is derived from must be the one they give: whatever gave
// them, a runway is never computed as another.
TEST(BatchRequest, AnOverrideMustAgreeWithWhatItIsDerivedFrom) {
  struct Case {
    const char* line;
    const char* field;    // refused naming it; "" accepted
    const char* message;  // the refusal's start
  };
  const Case cases[] = {
      {R"({"task":"landing","runwayCategory":0,"runwayState":6,"precipitationDepth":30})", "runwayCategory",
       "field \"runwayCategory\" is 0, but runwayState 6 with precipitationDepth 30 gives category 8 "},
      {R"({"task":"landing","runwayCategory":2,"runwayState":1})", "runwayCategory",
       "field \"runwayCategory\" is 2, but runwayState 1 gives category 0 "},
      {R"({"task":"landing","runwayCategory":7,"runwayState":6,"precipitationDepth":5})", "", ""},
      {R"({"task":"landing","runwayCategory":0})", "", ""},
      {R"({"task":"landing","runwayCategory":8})", "runwayCategory", "field \"runwayCategory\" is 8, but the input"},
      {R"({"task":"landing","depthCode":5,"runwayState":1})", "depthCode",
       "field \"depthCode\" is 5, but runwayState 1 gives depth code 0 "},
      {R"({"task":"landing","depthCode":30,"precipitationDepth":30})", "depthCode",
       "field \"depthCode\" is 30, but runwayState 1 gives depth code 0 "},
      {R"({"task":"takeoff","depthCode":30,"runwayState":6,"precipitationDepth":3})", "depthCode",
       "field \"depthCode\" is 30, but runwayState 6 with precipitationDepth 3 and airConditioningOn 1 gives depth "
       "code 103 "},
      {R"({"task":"takeoff","depthCode":3,"runwayState":6,"precipitationDepth":3.5,"airConditioningOn":0})", "", ""},
      {R"({"task":"takeoff","depthCode":30})", "", ""},
      {R"({"task":"landing","depthCode":100,"airConditioningOn":1})", "", ""},  // counts only on a takeoff
      {R"({"task":"noise","depthCode":30,"runwayState":3})", "", ""},           // no depth code in noise
  };
  for (const Case& c : cases) {
    const ParsedRequest parsed = ParseBatchRequest(c.line);
    EXPECT_EQ(parsed.field, c.field) << c.line << " -> " << parsed.error;
    EXPECT_TRUE(parsed.error.starts_with(c.message)) << c.line << " -> " << parsed.error;
    EXPECT_EQ(parsed.request.has_value(), std::string_view(c.field).empty()) << c.line;
  }
}

// A category the state and the depth give, refused for the task: the state
// is named by its number, the category by what gave it.
TEST(BatchRequest, ARefusedCategoryOfAStateNamesEach) {
  const ParsedRequest slush = ParseBatchRequest(R"({"task":"landing","runwayState":6,"precipitationDepth":55})");
  EXPECT_EQ(slush.field, "runwayState");
  EXPECT_EQ(slush.error,
            "field \"runwayState\" is 6: the category 8 that runwayState 6 with precipitationDepth 55 gives is "
            "refused, the input screen accepts only its category not 5, 8, 11");
  const ParsedRequest flooded = ParseBatchRequest(R"({"task":"takeoff","runwayState":5,"precipitationDepth":2.5})");
  EXPECT_EQ(flooded.field, "runwayState");
  EXPECT_EQ(flooded.error, "field \"runwayState\" is 5, but the input screen accepts only not 4, 5");
}

// The wind as perfcalc takes it: the components are derived as its takeoff
// screen derives them, a part left out takes its initial value (0), and the
// runway lengths some headings bring on that screen are not applied.
TEST(BatchRequest, TheWindByHeadingDirectionAndSpeedGivesItsComponents) {
  struct Case {
    const char* line;
    double heading, direction, speed;
  };
  const Case cases[] = {
      {R"({"task":"takeoff","runwayHeading":82,"windDirection":130,"windSpeed":9})", 82, 130, 9},
      {R"({"task":"landing","windSpeed":6.5,"windDirection":200,"runwayHeading":258})", 258, 200, 6.5},
      {R"({"task":"takeoff","windSpeed":4})", 0, 0, 4},
      {R"({"task":"takeoff","runwayHeading":262,"windDirection":82,"windSpeed":5})", 262, 82, 5},
  };
  for (const Case& c : cases) {
    const BatchRequest r = Parsed(c.line);
    const WindComponents wind =
        ResolveWind({.runwayHeading = c.heading, .windDirection = c.direction, .windSpeed = c.speed});
    EXPECT_EQ(r.conditions.headWind, wind.headWind) << c.line;
    EXPECT_EQ(r.conditions.crossWind, wind.crossWind) << c.line;
    EXPECT_EQ(r.conditions.runwayHeading, c.heading) << c.line;
    EXPECT_EQ(r.conditions.runwayLength, 2500) << c.line;
    EXPECT_EQ(r.conditions.stopwayLength, 200) << c.line;
    EXPECT_EQ(r.conditions.clearwayLength, 0) << c.line;
  }
}

// Each kind of bad line: the message names what is wrong and where.
TEST(BatchRequest, BadLinesAreRefusedNamingTheField) {
  struct Case {
    const char* line;
    const char* expected;  // a part of the message
  };
  const Case cases[] = {
      {R"({"task":"takeoff")", "not valid JSON"},
      {R"({"task":"takeoff"} {"task":"landing"})", "not valid JSON"},
      {R"({"task":"takeoff","runwayLength":1e400})", "too large"},
      {R"([{"task":"takeoff"}])", "must be a JSON object, got an array"},
      {R"("takeoff")", "must be a JSON object, got a string"},
      {R"({})", R"(field "task" is missing)"},
      {R"({"runwayLength":2500})", R"(field "task" is missing)"},
      {R"({"task":"Takeoff"})", R"(field "task" must be "takeoff", "landing", "noise", "noiseLimit", "table" or "airfieldTable", got "Takeoff")"},
      {R"({"task":1})", R"(field "task" must be)"},
      {R"({"task":"takeoff","runwayLenght":2500})", R"(unknown field "runwayLenght")"},
      {R"({"task":"takeoff","headWind":1,"windSpeed":5})",
       R"(field "windSpeed" cannot be given with "headWind": the wind is given either as runwayHeading, windDirection and windSpeed or as headWind and crossWind)"},
      {R"({"task":"landing","runwayHeading":90,"windDirection":120,"crossWind":0})",
       R"(field "crossWind" cannot be given with "runwayHeading")"},
      {R"({"task":"takeoff","windSpeed":"5"})", R"(field "windSpeed" must be a number)"},
      {R"({"task":"takeoff","runwayLength":"2500"})", R"(field "runwayLength" must be a number, got "2500")"},
      {R"({"task":"takeoff","runwayLength":null})", R"(field "runwayLength" must be a number, got null)"},
      {R"({"task":"takeoff","headWind":[5]})", R"(field "headWind" must be a number, got an array)"},
      {R"({"task":"takeoff","headWind":{"value":5}})", R"(field "headWind" must be a number, got an object)"},
      {R"({"task":"takeoff","actualTakeoffMass":true})", R"(field "actualTakeoffMass" must be a number)"},
      {R"({"task":"takeoff","flapAngle":22.5})", R"(field "flapAngle" must be a whole number from 0 to 255, got 22.5)"},
      // A number as the line writes it: an integer beyond every integer
      // type, a real's own notation.
      {R"({"task":"takeoff","flapAngle":99999999999999999999})",
       R"(field "flapAngle" must be a whole number from 0 to 255, got 99999999999999999999)"},
      {R"({"task":"takeoff","flapAngle":2.250E+1})", R"(field "flapAngle" must be a whole number from 0 to 255, got 2.250E+1)"},
      {R"({"task":"takeoff","flapAngle":256})", R"(field "flapAngle" must be a whole number from 0 to 255)"},
      {R"({"task":"takeoff","flapAngle":-1})", R"(field "flapAngle")"},
      {R"({"task":"takeoff","depthCode":300})", R"(field "depthCode" must be a whole number from 0 to 255)"},
      {R"({"task":"takeoff","runwayState":0})", R"(field "runwayState" must be a whole number from 1 to 7)"},
      {R"({"task":"takeoff","runwayState":8})", R"(field "runwayState")"},
      {R"({"task":"takeoff","runwayCategory":12})", R"(field "runwayCategory" must be a whole number from 0 to 11)"},
      {R"({"task":"takeoff","obstaclePresent":2})", R"(field "obstaclePresent" must be 0 or 1 (or false or true))"},
      {R"({"task":"landing","alternateAirfield":"yes"})", R"(field "alternateAirfield" must be 0 or 1)"},
      {R"({"task":"takeoff","dataFile":7})", R"(field "dataFile" must be a string)"},
      {R"({"task":"takeoff","protocol":"no"})", R"(field "protocol" must be 0 or 1 (or false or true))"},
      {R"({"task":"takeoff","dataFile":""})", R"(field "dataFile" must be a file path)"},
      {R"({"task":"takeoff","dataFile":"kf86v.dat\u0000.txt"})", R"(field "dataFile" must be a file path)"},
      {R"({"task":"takeoff","headWind":5,"headWind":6})", R"(field "headWind" is given twice)"},
      {R"({"task":"takeoff","runwayState":6,"precipitationDepth":156})", R"(field "precipitationDepth" gives a depth code outside 0 to 255)"},
      {R"({"task":"landing","runwayState":7,"precipitationDepth":-1})", R"(field "precipitationDepth")"},
      // The first bad field in the line is the one named.
      {R"({"task":"takeoff","zeta":1,"alpha":"x"})", R"(unknown field "zeta")"},
  };
  for (const Case& c : cases) {
    const ParsedRequest parsed = ParseBatchRequest(c.line);
    EXPECT_FALSE(parsed.request.has_value()) << c.line;
    EXPECT_NE(parsed.error.find(c.expected), std::string::npos) << c.line << "\n  gave: " << parsed.error;
    // The field at fault is the one the message names first; none when the
    // line is no JSON object.
    const std::size_t quote = parsed.error.find('"');
    const bool namesField = parsed.error.starts_with("field ") || parsed.error.starts_with("unknown field ");
    const std::string named =
        namesField ? parsed.error.substr(quote + 1, parsed.error.find('"', quote + 1) - quote - 1) : "";
    EXPECT_EQ(parsed.field, named) << c.line;
  }
}

// The JSON reader alone would end the text at a NUL and take the line.
TEST(BatchRequest, ANulAnywhereMakesTheLineBad) {
  using namespace std::string_literals;
  // The s suffix keeps the NUL and what follows it; a plain literal turned into a string would end
  // there. Columns count from 1: the object takes 18 characters, so a NUL right after it is at
  // column 19, and one after "take" at column 14.
  const std::pair<std::string, const char*> cases[] = {
      {"{\"task\":\"takeoff\"}\0junk"s, "column 19"},
      {"{\"task\":\"takeoff\"}\0"s, "column 19"},
      {"{\"task\":\"take\0off\"}"s, "column 14"},
      {"\0{\"task\":\"takeoff\"}"s, "column 1"},
  };
  for (const auto& [line, column] : cases) {
    const ParsedRequest parsed = ParseBatchRequest(line);
    EXPECT_FALSE(parsed.request.has_value()) << line;
    // The whole message is compared, because the column is the only help in finding a character
    // that cannot be seen.
    EXPECT_EQ(parsed.error, "not valid JSON (a NUL character at " + std::string(column) + ")");
  }
}

// Any JSON value is an id, handed back as the line writes it; also from a
// bad line, when the line reached the id's end.
TEST(BatchRequest, TheIdIsTakenAsWritten) {
  struct Case {
    const char* line;
    const char* id;
    bool valid;
  };
  const Case cases[] = {
      {R"({"id":7,"task":"noise"})", "7", true},
      {R"({"task":"noise", "id" : -0 })", "-0", true},
      {R"({"task":"noise","id":1.50E+3})", "1.50E+3", true},
      {R"({"task":"noise","id":123456789012345678901234567890})", "123456789012345678901234567890", true},
      {R"({"task":"noise","id":"a\"b\u00e9\\ }],"})", R"("a\"b\u00e9\\ }],")", true},
      {R"({"task":"noise","id":true})", "true", true},
      {R"({"task":"noise","id":null})", "null", true},
      {R"({"task":"noise","id":false,"flapAngle":30})", "false", true},
      {R"({"task":"noise","id":{ "run" : [1, {"b":"}]"}], "n":2 },"flapAngle":30})",
       R"({ "run" : [1, {"b":"}]"}], "n":2 })", true},
      {R"({"task":"noise","id":[],"flapAngle":30})", "[]", true},
      {R"({"task":"noise","zeta":{"id":3}})", "", false},
      // Bad lines.
      {R"({"id":"r1","task":"glide"})", R"("r1")", false},
      {R"({"task":"glide","id":{"r":1}})", R"({"r":1})", false},
      {R"({"id":[1,2],"task":"takeoff",)", "[1,2]", false},
      {R"({"id":12)", "12", false},
      {R"({"id":12x})", "12", false},
      {R"({"id":{"r":1)", "", false},
      {R"({"task":"takeoff",,"id":1})", "", false},
      {R"({"id":1,"id":2,"task":"noise"})", "1", false},
      // Byte-order marks before the text, one or several, are skipped by the
      // reader and by the id's search alike; one after a blank is not a
      // leading mark.
      {"\xEF\xBB\xBF{\"runwayLength\":3000,\"id\":\"req-17\",\"task\":\"takeoff\"}", R"("req-17")", true},
      {"\xEF\xBB\xBF{\"id\":5,\"task\":\"glide\"}", "5", false},
      {"\xEF\xBB\xBF\xEF\xBB\xBF{\"task\":\"noise\",\"id\":5}", "5", true},
      {"\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF{\"task\":\"noise\",\"flapAngle\":30,\"id\":[2]}", "[2]", true},
      {"\xEF\xBB\xBF\xEF\xBB\xBF{\"task\":\"glide\",\"id\":\"g\"}", R"("g")", false},
      {"\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB{\"task\":\"noise\",\"id\":5}", "", false},
      {"\xEF\xBB\xBF \xEF\xBB\xBF{\"id\":5,\"task\":\"noise\"}", "", false},
      // Text the reader stops in: no id is better than one that is not JSON.
      {R"({"id":007,"task":"noise"})", "", false},
      {R"({"task":"noise","id":-01})", "", false},
      {R"({"task":"noise","id":1.})", "", false},
  };
  for (const Case& c : cases) {
    const ParsedRequest parsed = ParseBatchRequest(c.line);
    EXPECT_EQ(parsed.request.has_value(), c.valid) << c.line << " -> " << parsed.error;
    EXPECT_EQ(parsed.id, c.id) << c.line;
  }
  using namespace std::string_literals;
  EXPECT_EQ(ParseBatchRequest("{\"id\":\"r2\",\"task\":\"noise\"}\0"s).id, R"("r2")");
  EXPECT_EQ(ParseBatchRequest(R"({"id":1,"id":2,"task":"noise"})").field, "id");
}

// No text of the input reaches a message with its control characters: C0,
// DEL and U+0080..U+009F are written as \u00XX; other text is kept.
TEST(BatchRequest, ControlCharactersAreEscapedInMessages) {
  const std::pair<std::string, std::string> texts[] = {
      {"a\x01" "b", "a\\u0001b"},   {"\x1b[31m", "\\u001b[31m"}, {"\t\n", "\\u0009\\u000a"},
      {"x\x7f", "x\\u007f"},     {"\xc2\x9b" "2J", "\\u009b2J"}, {"Жé\xc2\xa0", "Жé\xc2\xa0"},
  };
  for (const auto& [text, escaped] : texts) EXPECT_EQ(WithControlsEscaped(text), escaped) << text;
  const ParsedRequest unknown = ParseBatchRequest(R"({"task":"noise","x\u001b]0;t\u0007":1})");
  EXPECT_EQ(unknown.error, "unknown field \"x\\u001b]0;t\\u0007\"");
}

// Messages quote the value they refuse, so without a cut a value of 500 characters would be
// repeated in full. The limit of 120 covers the whole message, with the field's name and the
// explanation.
TEST(BatchRequest, LongValuesAreCutShortInTheMessage) {
  const std::string line = R"({"task":"takeoff","runwayLength":")" + std::string(500, 'x') + R"("})";
  const ParsedRequest parsed = ParseBatchRequest(line);
  ASSERT_FALSE(parsed.request.has_value());
  EXPECT_LT(parsed.error.size(), 120u) << parsed.error;
}

}  // namespace
