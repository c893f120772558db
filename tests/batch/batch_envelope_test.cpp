// Requests outside what the input screens accept: one per field and per
// check of combinations, each a bad line naming that field (or, for the
// obstacle too close, the takeoff's code 12); the same request moved just
// inside is computed. And a table with one value outside: the nines in
// exactly that value's cells.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "batch/request_handler.h"
#include "batch_fixture.h"

namespace {

using Json = nlohmann::json;

// One row of the table. The members point to string literals, so a row owns nothing and stays
// valid for the whole run.
struct EnvelopeCase {
  // The inside of a JSON object without its braces; WithData adds them together with the data
  // file.
  const char* outside;  // request fields, without the data file
  // This need not be a field written in the request: for a limit broken by several values together
  // it is the one the answer is expected to blame.
  const char* field;    // the field named
  // Usually one step from the refused value, but some rows change a second field too, so that no
  // other limit is met on the way.
  const char* inside;   // the same request within the envelope
};

// Some limits depend on other fields: a clearway of 1250 passes with the default runway, but with
// runway 1300 and stopway 900 it passes at 650 and fails at 651. Wind given by heading is judged
// by its components: heading 90, direction 270, speed 6 is a tailwind of 6, beyond the -5 allowed
// at takeoff, while speed 5 is just accepted. The field named is then windDirection, in whatever
// order the fields stand, or windSpeed when no direction is given. A new row needs both requests
// complete enough to break no other limit.
const EnvelopeCase kCases[] = {
    {R"("task":"takeoff","runwayLength":1299)", "runwayLength", R"("task":"takeoff","runwayLength":1300)"},
    {R"("task":"landing","runwayLength":4001)", "runwayLength", R"("task":"landing","runwayLength":4000)"},
    {R"("task":"takeoff","stopwayLength":1001)", "stopwayLength", R"("task":"takeoff","stopwayLength":1000)"},
    {R"("task":"takeoff","clearwayLength":150)", "clearwayLength", R"("task":"takeoff","clearwayLength":200)"},
    {R"("task":"takeoff","clearwayLength":1251)", "clearwayLength", R"("task":"takeoff","clearwayLength":1250)"},
    {R"("task":"takeoff","stopwayLength":900,"runwayLength":1300,"clearwayLength":651)", "clearwayLength",
     R"("task":"takeoff","stopwayLength":900,"runwayLength":1300,"clearwayLength":650)"},
    {R"("task":"takeoff","airfieldPressure":788)", "airfieldPressure", R"("task":"takeoff","airfieldPressure":787)"},
    {R"("task":"noise","airfieldPressure":673)", "airfieldPressure", R"("task":"noise","airfieldPressure":674)"},
    {R"("task":"landing","airfieldPressure":760,"pressureAltitude":1001)", "pressureAltitude",
     R"("task":"landing","airfieldPressure":760,"pressureAltitude":999)"},
    {R"("task":"takeoff","airTemperature":40.01)", "airTemperature", R"("task":"takeoff","airTemperature":40)"},
    {R"("task":"takeoff","airTemperature":-45.5)", "airTemperature", R"("task":"takeoff","airTemperature":-45)"},
    {R"("task":"landing","airfieldPressure":730,"airTemperature":44)", "airTemperature",
     R"("task":"landing","airfieldPressure":730,"airTemperature":43.99)"},
    {R"("task":"noise","airTemperature":35.6)", "airTemperature", R"("task":"noise","airTemperature":35.5)"},
    {R"("task":"noiseLimit","airTemperature":4.4)", "airTemperature", R"("task":"noiseLimit","airTemperature":4.5)"},
    {R"("task":"takeoff","headWind":-5.5)", "headWind", R"("task":"takeoff","headWind":-5)"},
    {R"("task":"takeoff","headWind":21)", "headWind", R"("task":"takeoff","headWind":20)"},
    {R"("task":"landing","headWind":31)", "headWind", R"("task":"landing","headWind":30)"},
    {R"("task":"noise","headWind":-6)", "headWind", R"("task":"noise","headWind":-5)"},
    {R"("task":"takeoff","crossWind":-15.5)", "crossWind", R"("task":"takeoff","crossWind":-15)"},
    // A component derived from the heading form: the request's own field is named.
    {R"("task":"takeoff","runwayHeading":90,"windDirection":270,"windSpeed":6)", "windDirection",
     R"("task":"takeoff","runwayHeading":90,"windDirection":270,"windSpeed":5)"},
    {R"("task":"landing","runwayHeading":0,"windSpeed":16,"windDirection":90)", "windDirection",
     R"("task":"landing","runwayHeading":0,"windDirection":90,"windSpeed":15)"},
    {R"("task":"landing","windSpeed":16,"runwayHeading":0,"windDirection":90)", "windDirection",
     R"("task":"landing","windSpeed":15,"runwayHeading":0,"windDirection":90)"},
    {R"("task":"takeoff","runwayHeading":180,"windSpeed":6)", "windSpeed",
     R"("task":"takeoff","runwayHeading":180,"windSpeed":5)"},
    {R"("task":"takeoff","runwayHeading":361,"windDirection":0,"windSpeed":0)", "runwayHeading",
     R"("task":"takeoff","runwayHeading":360,"windDirection":0,"windSpeed":0)"},
    {R"("task":"takeoff","runwayHeading":0,"windDirection":-1,"windSpeed":0)", "windDirection",
     R"("task":"takeoff","runwayHeading":0,"windDirection":0,"windSpeed":0)"},
    {R"("task":"takeoff","runwayState":4)", "runwayState", R"("task":"takeoff","runwayState":3)"},
    // A category given is named when it forbids; a state that forbids is
    // named itself, with the category it gives.
    {R"("task":"takeoff","runwayCategory":8)", "runwayCategory", R"("task":"takeoff","runwayCategory":7)"},
    {R"("task":"takeoff","runwayState":5,"runwayCategory":4)", "runwayState",
     R"("task":"takeoff","runwayState":6,"runwayCategory":6)"},
    {R"("task":"takeoff","runwayState":6,"precipitationDepth":13)", "runwayState",
     R"("task":"takeoff","runwayState":6,"precipitationDepth":12)"},
    {R"("task":"landing","runwayState":7,"precipitationDepth":51)", "runwayState",
     R"("task":"landing","runwayState":7,"precipitationDepth":50)"},
    {R"("task":"landing","runwayState":6,"precipitationDepth":100)", "precipitationDepth",
     R"("task":"landing","runwayState":6,"precipitationDepth":12)"},
    {R"("task":"takeoff","runwayState":2,"frictionCoefficient":0.29)", "frictionCoefficient",
     R"("task":"takeoff","runwayState":2,"frictionCoefficient":0.3)"},
    {R"("task":"takeoff","frictionCoefficient":1.1)", "frictionCoefficient",
     R"("task":"takeoff","frictionCoefficient":1)"},
    {R"("task":"landing","runwayState":3,"frictionCoefficient":0.3,"crossWind":6)", "crossWind",
     R"("task":"landing","runwayState":3,"frictionCoefficient":0.3,"crossWind":5)"},
    {R"("task":"takeoff","runwaySlope":2.1)", "runwaySlope", R"("task":"takeoff","runwaySlope":2)"},
    {R"("task":"takeoff","flapAngle":22)", "flapAngle", R"("task":"takeoff","flapAngle":20)"},
    {R"("task":"noiseLimit","flapAngle":28)", "flapAngle", R"("task":"noiseLimit","flapAngle":25)"},
    {R"("task":"takeoff","obstaclePresent":1,"obstacleHeight":351)", "obstacleHeight",
     R"("task":"takeoff","obstaclePresent":1,"obstacleHeight":350,"obstacleDistance":6625)"},
    {R"("task":"takeoff","obstaclePresent":1,"obstacleDistance":16001)", "obstacleDistance",
     R"("task":"takeoff","obstaclePresent":1,"obstacleDistance":16000)"},
    {R"("task":"noise","noiseTakeoffMass":221)", "noiseTakeoffMass", R"("task":"noise","noiseTakeoffMass":220)"},
    {R"("task":"noise","receiverDistance":1000)", "receiverDistance", R"("task":"noise","receiverDistance":2000)"},
    {R"("task":"noiseLimit","receiverDistance":11000)", "receiverDistance",
     R"("task":"noiseLimit","receiverDistance":10000)"},
    {R"("task":"noise","receiverDistance":50000,"receiverOffset":5000)", "receiverDistance",
     R"("task":"noise","receiverDistance":11000,"receiverOffset":1000)"},
    {R"("task":"noiseLimit","setNoiseLevel":121)", "setNoiseLevel", R"("task":"noiseLimit","setNoiseLevel":120)"},
    {R"("task":"landing","actualLandingMass":50)", "actualLandingMass", R"("task":"landing","actualLandingMass":120)"},
    {R"("task":"takeoff","actualTakeoffMass":34)", "actualTakeoffMass", R"("task":"takeoff","actualTakeoffMass":35)"},
    {R"("task":"table","kind":"landing","columnKind":"temperature","columnValues":[0,1,2,3,4],"rowKind":"wind",)"
     R"("rowValues":[0],"paragraphKind":"friction","paragraphValues":[0.5],"runwayState":6,"runwayLength":900)",
     "runwayLength",
     R"("task":"table","kind":"landing","columnKind":"temperature","columnValues":[0,1,2,3,4],"rowKind":"wind",)"
     R"("rowValues":[0],"paragraphKind":"friction","paragraphValues":[0.5],"runwayState":6,"runwayLength":1300)"},
};

// fields must not be empty, since a comma follows it directly. Dumping the path through the JSON
// library quotes it and escapes backslashes, so a path of any platform gives a valid request:
// "task":"noise" becomes {"task":"noise","dataFile":"..."}.
std::string WithData(const std::string& fields, const std::string& path) {
  return "{" + fields + R"(,"dataFile":)" + Json(path).dump() + "}";
}

TEST(BatchEnvelope, EachFieldAndCheckOutsideIsABadLineNamingTheField) {
  // One handler serves all the rows, so a refused line must leave it able to answer the next
  // request.
  BatchHandler handler;
  const std::string path = PERFCALC_BUNDLED_DATA;
  for (const EnvelopeCase& c : kCases) {
    // The empty input name and the line number 4 are what the caller knows of the line; the 4 must
    // come back both in the "line" field and at the start of the error text.
    const LineAnswer outside = HandleRequestLine(handler, WithData(c.outside, path), {"", 4});
    EXPECT_TRUE(outside.error) << c.outside << " -> " << outside.json;
    const Json answer = Json::parse(outside.json);
    // value() with a default turns a missing field into a failed comparison that prints the
    // request, where at() would throw and end the loop.
    EXPECT_EQ(answer.value("field", ""), c.field) << c.outside << " -> " << outside.json;
    EXPECT_EQ(answer.value("line", 0), 4);
    const std::string error = answer.at("error").get<std::string>();
    // The closing quote and the space after the name make the match exact, so a longer field name
    // with the same beginning does not pass.
    const std::string named = std::string("line 4: field \"") + c.field + "\" ";
    // Two wordings are accepted: the field "is" something not allowed, or it "gives" something not
    // allowed.
    EXPECT_TRUE(error.starts_with(named + "is ") || error.starts_with(named + "gives ")) << outside.json;
    // The accepted neighbour shows that the refusal came from the limit itself and not from
    // something else in the request, such as a misspelt field or an unreadable data file.
    const LineAnswer inside = HandleRequestLine(handler, WithData(c.inside, path), {"", 4});
    EXPECT_FALSE(inside.error) << c.inside << " -> " << inside.json;
  }
}

// Height 100 and distance 2749 are each within their own ranges, so no field is at fault and the
// line is not a bad one: the takeoff is answered with a code. The limit lies in the pair, between
// 2749 and 2750 for this height.
TEST(BatchEnvelope, TheObstacleTooCloseIsTheTakeoffsCode12) {
  BatchHandler handler;
  const std::string path = PERFCALC_BUNDLED_DATA;
  // Ends at the colon so that each request below only appends its distance.
  const std::string obstacle = R"("task":"takeoff","obstaclePresent":1,"obstacleHeight":100,"obstacleDistance":)";
  const Json tooClose = Json::parse(HandleRequestLine(handler, WithData(obstacle + "2749", path), {"", 1}).json);
  EXPECT_EQ(tooClose.at("calcError"), 12);
  EXPECT_EQ(tooClose.at("message"), "Мешает препятствие");
  // A refused takeoff leaves maxMass out altogether; it is not written as null as in the cells of
  // a table.
  EXPECT_FALSE(tooClose.contains("maxMass"));
  const Json justFar = Json::parse(HandleRequestLine(handler, WithData(obstacle + "2750", path), {"", 1}).json);
  EXPECT_TRUE(justFar.contains("maxMass")) << justFar.dump();
}

// A table of 5 temperatures by 2 pressures, one pressure outside 526..787
// and one temperature above the limit: the nines in exactly those cells,
// with the checks' codes; the cells inside as a single takeoff gives them.
TEST(BatchEnvelope, ATableValueOutsideGivesTheNinesInExactlyItsCells) {
  BatchHandler handler;
  const std::string path = PERFCALC_BUNDLED_DATA;
  const LineAnswer table = HandleRequestLine(
      handler,
      WithData(R"("task":"table","columnKind":"temperature","columnValues":[-10,0,10,20,41],"rowKind":"pressure",)"
               R"("rowValues":[760,900],"paragraphKind":"wind","paragraphValues":[0])",
               path),
      {"", 1});
  // Stops here on a refused request, because the at() calls below would throw on an answer without
  // the table's arrays.
  ASSERT_FALSE(table.error) << table.json;
  const Json answer = Json::parse(table.json);
  // The arrays are indexed by paragraph, row and column. The single wind value makes one
  // paragraph, so at(0) is the whole table.
  const Json& mass = answer.at("mass").at(0);
  const Json& codes = answer.at("calcErrors").at(0);
  // Of the ten cells four are computed: 760 with -10, 0, 10 and 20. The other six lie in the row
  // of 900 or the column of 41.
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < 5; ++column) {
      const bool pressureOutside = row == 1, temperatureOutside = column == 4;
      // The order of the two conditions matters for one cell: 900 with 41 is outside on both
      // counts and must carry the pressure's code 4, not the temperature's 5.
      const int code = pressureOutside ? 4 : temperatureOutside ? 5 : 0;
      EXPECT_EQ(codes.at(row).at(column), code) << row << " " << column;
      // In JSON the nines appear as null, so a cell has either a mass and code 0 or a null and a
      // code.
      EXPECT_EQ(mass.at(row).at(column).is_null(), code != 0) << row << " " << column;
    }
  }
  // Only the temperature is given here, so the match also requires the defaults for pressure and
  // wind to agree with the table's 760 and 0. Turning the protocol off must not change the mass.
  const Json single = Json::parse(
      HandleRequestLine(handler, WithData(R"("task":"takeoff","airTemperature":20,"protocol":false)", path), {"", 1})
          .json);
  // Row 0, column 3 is 760 with 20 degrees. The comparison is exact, without a tolerance: a table
  // cell and a single takeoff must give the same number to the last digit.
  EXPECT_EQ(mass.at(0).at(3), single.at("maxMass"));
}

}  // namespace
