// Whole lines through the request handler and the real calculations.
#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "journal/json_text.h"
#include "batch/line_reader.h"
#include "batch/request_handler.h"
#include "batch_fixture.h"
#include "chains/wind_components.h"

namespace {

nlohmann::json Answer(BatchHandler& handler, const std::string& line, bool expectError = false) {
  const LineAnswer answer = HandleRequestLine(handler, line, {"", 7});
  EXPECT_EQ(answer.error, expectError) << line << " -> " << answer.json;
  return nlohmann::json::parse(answer.json);
}

std::string WithData(const std::string& fields, const std::string& path) {
  return "{" + fields + R"(,"dataFile":)" + nlohmann::json(path).dump() + "}";
}

TEST(RequestHandler, EveryTaskOnAHandComputableFile) {
  BatchHandler handler;
  const std::string path = AllTasksFixture().Source().path;

  // 3000 m runway, 200 m stopway, 400 m clearway, friction 0.6, air
  // conditioning off: 185 t by parameter R on this file.
  const nlohmann::json takeoff = Answer(
      handler, WithData(R"("task":"takeoff","runwayLength":3000,"stopwayLength":200,"clearwayLength":400,)"
                        R"("frictionCoefficient":0.6,"airConditioningOn":0)",
                        path));
  EXPECT_EQ(takeoff.at("task"), "takeoff");
  EXPECT_EQ(takeoff.at("calcError"), 0);
  EXPECT_FALSE(takeoff.contains("message"));
  EXPECT_EQ(takeoff.at("maxMass"), 185.0);
  EXPECT_EQ(takeoff.at("massLimitReason"), 4);
  EXPECT_EQ(takeoff.at("obstacleLimitedMass"), 300);
  EXPECT_EQ(takeoff.at("startLimitedMass"), 185.0);
  EXPECT_EQ(takeoff.at("actualTakeoffMass"), 185.0);
  // 0.8 is not exact in the file's number format.
  EXPECT_NEAR(takeoff.at("speedVR"), 90 + 0.8 * 185, 1e-9);
  EXPECT_NEAR(takeoff.at("speedV2"), 100 + 0.8 * 185, 1e-9);
  EXPECT_EQ(takeoff.at("speedV4"), 120 + 185);
  EXPECT_TRUE(takeoff.at("speedV1").is_number());
  const auto& protocol = takeoff.at("protocol");
  ASSERT_FALSE(protocol.empty());
  EXPECT_EQ(protocol.front(), " ПРОМЕЖУТОЧНЫЕ РЕЗУЛЬТАТЫ РАСЧЕТА ВПХ ИЛ-86 ");
  EXPECT_NE(std::find(protocol.begin(), protocol.end(), "СКВ выключена"), protocol.end());

  // 3000 m, friction 0.5, 15 C at 760 mm Hg: 170 t by the landing distance.
  const nlohmann::json landing =
      Answer(handler, WithData(R"("task":"landing","runwayLength":3000,"frictionCoefficient":0.5)", path));
  EXPECT_EQ(landing.at("calcError"), 0);
  EXPECT_EQ(landing.at("maxLandingMass"), 170.0);
  EXPECT_EQ(landing.at("actualLandingMass"), 170.0);
  EXPECT_EQ(landing.at("approachSpeed"), 100 + 170 / 2);
  EXPECT_TRUE(landing.at("maxBrakingSpeed").is_number());

  // Sea level, 15 C, calm air, flaps 30, 190 t, the receiver 7680 m out on
  // the track: the aircraft passes 2 (190 - 160) + 30 + 7680/16 = 570 m over
  // it, the noise is 110 - 570/16 dBA, and a set level of 92 dBA is just kept.
  const nlohmann::json noise = Answer(
      handler, WithData(R"("task":"noise","noiseTakeoffMass":190,"receiverDistance":7680)", path));
  EXPECT_EQ(noise.at("calcError"), 0);
  EXPECT_EQ(noise.at("flyoverHeight"), 570.0);
  EXPECT_EQ(noise.at("noiseLevel"), 110 - 570.0 / 16);
  EXPECT_TRUE(noise.at("protocol").empty());
  const nlohmann::json noiseLimit = Answer(
      handler,
      WithData(R"("task":"noiseLimit","noiseTakeoffMass":190,"receiverDistance":7680,"setNoiseLevel":92)", path));
  EXPECT_EQ(noiseLimit.at("calcError"), 0);
  EXPECT_EQ(noiseLimit.at("noiseEnsured"), true);
  EXPECT_NEAR(noiseLimit.at("noiseLevel"), 92, 1e-9);
  EXPECT_NEAR(noiseLimit.at("maxNoiseMass"), (5 * 92 - 251) / 1.1, 1e-9);

  // A failure: the code, its text, the protocol so far and no results. The
  // obstacle too close is the takeoff screen's own code, before any step.
  const nlohmann::json tooClose = Answer(
      handler,
      WithData(R"("task":"takeoff","obstaclePresent":1,"obstacleHeight":100,"obstacleDistance":2700)", path));
  EXPECT_EQ(tooClose.at("calcError"), 12);
  EXPECT_EQ(tooClose.at("message"), "Мешает препятствие");
  EXPECT_FALSE(tooClose.contains("maxMass"));
  EXPECT_TRUE(tooClose.at("protocol").empty());
  // Too warm for the takeoff screen: a bad line naming the field.
  const nlohmann::json tooWarm = Answer(handler, WithData(R"("task":"takeoff","airTemperature":41)", path), true);
  EXPECT_EQ(tooWarm.at("field"), "airTemperature");
  EXPECT_EQ(tooWarm.at("error"), R"(line 7: field "airTemperature" is 41, outside the accepted -45..40)");
}

TEST(RequestHandler, DataFileFailuresAnswerTheRequestAndTheRunGoesOn) {
  BatchHandler handler;
  const std::string dir = MakeTempDir();
  const std::string path = dir + "/kf86v.dat";

  const nlohmann::json missing = Answer(handler, WithData(R"("task":"landing")", path));
  EXPECT_EQ(missing.at("task"), "landing");
  EXPECT_EQ(missing.at("fatal"), 2);
  EXPECT_EQ(missing.at("file"), path);
  EXPECT_FALSE(missing.contains("calcError"));

  NomogramFixture(100).WriteTo(path);  // appears, too short for a takeoff
  const nlohmann::json shortFile = Answer(handler, WithData(R"("task":"takeoff")", path));
  EXPECT_EQ(shortFile.at("fatal"), 100);
  EXPECT_NE(shortFile.at("message").get<std::string>().find(path), std::string::npos);

  // An input the calculation refuses before it reads a record is answered
  // even from the short file.
  EXPECT_EQ(Answer(handler, WithData(R"("task":"takeoff","obstaclePresent":1,"obstacleDistance":2000)", path))
                .at("calcError"),
            12);

  AllTasksFixture().WriteTo(path);  // replaced by a full file
  EXPECT_EQ(Answer(handler, WithData(R"("task":"landing","runwayLength":3000)", path)).at("calcError"), 0);
}

TEST(RequestHandler, BadLinesAndBlankLines) {
  BatchHandler handler;
  const nlohmann::json bad = Answer(handler, R"({"task":"takeoff","flapAngle":"30"})", true);
  EXPECT_EQ(bad, (nlohmann::json{{"error", R"(line 7: field "flapAngle" must be a whole number from 0 to 255, got "30")"},
                                 {"line", 7},
                                 {"field", "flapAngle"}}));
  const LineAnswer named = HandleRequestLine(handler, R"({"task":"noise","noiseLevel":1})", {"a.jsonl", 3});
  EXPECT_EQ(named.json,
            R"({"error":"a.jsonl line 3: unknown field \"noiseLevel\"","line":3,"input":"a.jsonl","field":"noiseLevel"})");

  const LineAnswer blank = HandleRequestLine(handler, " \t\r", {"", 8});
  EXPECT_TRUE(blank.json.empty());
  EXPECT_FALSE(blank.error);
}

// Leading byte-order marks, however many, are skipped: the line is answered
// as without them, and a line of marks and blanks only gets no answer.
TEST(RequestHandler, LeadingByteOrderMarksAreSkipped) {
  const std::string path = AllTasksFixture().Source().path;
  const std::string bom = "\xEF\xBB\xBF";
  const std::string noise = WithData(R"("task":"noise","id":"n")", path);
  struct Case {
    std::string line;
    std::string start;  // of the answer; empty for no answer
  };
  const Case cases[] = {
      {bom + noise, R"({"id":"n","task":"noise","calcError":0,)"},
      {bom + bom + noise, R"({"id":"n","task":"noise","calcError":0,)"},
      {bom + bom + bom + noise, R"({"id":"n","task":"noise","calcError":0,)"},
      {bom + bom + R"({"task":"noise","id":5,"flapAngle":"x"})", R"({"id":5,"error":"line 7: field \"flapAngle\")"},
      {bom + bom + R"({"task":"noise","id":5,)", R"({"id":5,"error":"line 7: not valid JSON)"},
      {bom + " " + bom + noise, R"({"error":"line 7: not valid JSON)"},
      {bom, ""},
      {bom + bom, ""},
      {bom + " \t", ""},
      {bom + bom + "  ", ""},
  };
  BatchHandler handler;
  for (const Case& c : cases) {
    const LineAnswer answer = HandleRequestLine(handler, c.line, {"", 7});
    EXPECT_TRUE(answer.json.starts_with(c.start)) << c.line << "\n  gave: " << answer.json;
    EXPECT_EQ(answer.json.empty(), c.start.empty()) << c.line << "\n  gave: " << answer.json;
  }
}

// A line too long keeps the id its first MiB holds whole: a string, object
// or array closed by its last byte, not a number that may go on past it.
TEST(RequestHandler, ALineTooLongKeepsAnIdItsStartHoldsWhole) {
  const std::string filler(kLongestLine, 'x');
  const std::string closedAtTheEnd = R"({"task":"noise","id":")" + filler.substr(0, kLongestLine - 23) + "\"";
  ASSERT_EQ(closedAtTheEnd.size(), kLongestLine);
  const std::pair<std::string, std::string> cases[] = {
      {closedAtTheEnd, closedAtTheEnd.substr(21)},
      {R"({"id":{"a":[1]})", R"({"a":[1]})"},
      {R"({"id":"r", "task":"noi)", R"("r")"},
      {R"({"task":"noise","id":123)", ""},  // 1234... in the rest of the line
  };
  for (const auto& [start, id] : cases) {
    const PreparedLine prepared = ParseLongLine(start, {"", 4});
    const std::string answerStart = id.empty() ? R"({"error":)" : R"({"id":)" + id + R"(,"error":)";
    EXPECT_TRUE(prepared.answer.json.starts_with(answerStart)) << start.substr(0, 40) << " -> "
                                                               << prepared.answer.json.substr(0, 60);
  }
}

// The id goes first, as the request wrote it, whatever the answer.
TEST(RequestHandler, TheIdComesFirstInEveryKindOfAnswer) {
  BatchHandler handler;
  const std::string path = AllTasksFixture().Source().path;
  const std::string missing = MakeTempDir() + "/none.dat";
  struct Case {
    std::string line;
    std::string start;  // of the answer
  };
  const Case cases[] = {
      {WithData(R"("id":{"run": [1,"x"]},"task":"noise")", path), R"({"id":{"run": [1,"x"]},"task":"noise","calcError":0,)"},
      {WithData(R"("task":"noise","id":"r-17")", missing), R"({"id":"r-17","task":"noise","fatal":2,)"},
      {R"({"id":3.50,"task":"takeoff","flapAngle":"30"})", R"({"id":3.50,"error":"line 7: field \"flapAngle\")"},
      {R"({"id":null,"task":"glide"})", R"({"id":null,"error":"line 7: field \"task\")"},
      {R"({"task":"noise"})", R"({"task":"noise",)"},
  };
  for (const Case& c : cases) {
    const LineAnswer answer = HandleRequestLine(handler, c.line, {"", 7});
    EXPECT_TRUE(answer.json.starts_with(c.start)) << c.line << "\n  gave: " << answer.json;
    EXPECT_TRUE(nlohmann::json::accept(answer.json)) << answer.json;
  }
}

// Without the protocol an answer is the same but for the protocol; the run's
// default gives way to what a request says.
TEST(RequestHandler, TheProtocolIsLeftOutWhenAskedTo) {
  const std::string path = AllTasksFixture().Source().path;
  const std::string takeoff = R"("task":"takeoff","runwayLength":3000,"clearwayLength":400,"frictionCoefficient":0.6)";
  BatchHandler handler;
  nlohmann::json full = Answer(handler, WithData(takeoff, path));
  ASSERT_FALSE(full.at("protocol").empty());
  const nlohmann::json without = Answer(handler, WithData(takeoff + R"(,"protocol":false)", path));
  EXPECT_FALSE(without.contains("protocol"));
  full.erase("protocol");
  EXPECT_EQ(without, full);
  EXPECT_EQ(Answer(handler, WithData(R"("task":"noise","protocol":true)", path)).at("protocol"), nlohmann::json::array());

  BatchHandler quiet;
  quiet.protocol = false;
  EXPECT_FALSE(Answer(quiet, WithData(takeoff, path)).contains("protocol"));
  EXPECT_FALSE(Answer(quiet, WithData(R"("task":"landing","runwayLength":3000)", path)).contains("protocol"));
  EXPECT_FALSE(Answer(quiet, WithData(takeoff + R"(,"protocol":1)", path)).at("protocol").empty());
}

// The same conditions with the wind given either way give the same answer,
// protocol included.
TEST(RequestHandler, TheWindByHeadingEqualsTheWindByComponents) {
  BatchHandler handler;
  const std::string path = AllTasksFixture().Source().path;
  const std::string runway = R"("runwayLength":3000,"clearwayLength":400,"frictionCoefficient":0.6,"airConditioningOn":0)";
  struct Wind {
    double heading, direction, speed;
  };
  for (const Wind w : {Wind{82, 130, 9}, Wind{258, 20, 4}, Wind{0, 90, 6}, Wind{180, 0, 3}}) {
    const WindComponents components =
        ResolveWind({.runwayHeading = w.heading, .windDirection = w.direction, .windSpeed = w.speed});
    for (const char* task : {"takeoff", "landing"}) {
      const std::string common = std::string(R"("task":")") + task + R"(",)" + runway;
      const nlohmann::json byHeading = Answer(
          handler, WithData(common + R"(,"runwayHeading":)" + JsonNumber(w.heading) + R"(,"windDirection":)" +
                                JsonNumber(w.direction) + R"(,"windSpeed":)" + JsonNumber(w.speed),
                            path));
      const nlohmann::json byComponents =
          Answer(handler, WithData(common + R"(,"headWind":)" + JsonNumber(components.headWind) + R"(,"crossWind":)" +
                                       JsonNumber(components.crossWind),
                                   path));
      EXPECT_EQ(byHeading, byComponents) << task << " " << w.heading << " " << w.direction << " " << w.speed;
      EXPECT_TRUE(byHeading.contains("protocol")) << byHeading.dump();
    }
  }
}

TEST(RequestHandler, ACalculationThatThrowsFailsOnlyItsOwnLine) {
  BatchHandler handler;
  handler.calculations.noiseLimitedTakeoff = [](const NomogramSource&, const NoiseTakeoffInputs&,
                                                double) -> NoiseLimitedResult {
    throw std::out_of_range("grid row 12");
  };
  const std::string path = AllTasksFixture().Source().path;
  const nlohmann::json failed = Answer(handler, WithData(R"("task":"noiseLimit")", path), true);
  EXPECT_EQ(failed, (nlohmann::json{{"error", "line 7: the calculation failed: grid row 12"}, {"line", 7}}));
  const LineAnswer withId = HandleRequestLine(handler, WithData(R"("id":"n1","task":"noiseLimit")", path), {"", 7});
  EXPECT_TRUE(withId.json.starts_with(R"({"id":"n1","error":)")) << withId.json;
  EXPECT_EQ(Answer(handler, WithData(R"("task":"noise")", path)).at("calcError"), 0);
}

// A request that names no data file takes the first of the handler's folders
// holding it, looked at anew for every request; one that names a file takes
// that file only.
TEST(RequestHandler, DataFileSearchedForWhenTheRequestNamesNone) {
  const std::string first = MakeTempDir();
  const std::string second = MakeTempDir();
  BatchHandler handler;
  handler.dataFileFolders = {first, second};
  const std::string noise = R"({"task":"noise"})";

  nlohmann::json answer = Answer(handler, noise);
  EXPECT_EQ(answer.at("fatal"), 2);
  EXPECT_EQ(answer.at("file"), "kf86v.dat");
  EXPECT_EQ(answer.at("message"), "file kf86v.dat not found: looked for in " + first + " and " + second);

  AllTasksFixture().WriteTo(second + "/kf86v.dat");
  answer = Answer(handler, noise);
  EXPECT_EQ(answer.at("calcError"), 0);
  const nlohmann::json fromSecond = answer.at("noiseLevel");

  // A broken link in the first folder stops the search, named with where it
  // points and the place looked in.
  std::filesystem::create_symlink(first + "/nowhere", first + "/kf86v.dat");
  answer = Answer(handler, noise);
  EXPECT_EQ(answer.at("fatal"), 2);
  EXPECT_EQ(answer.at("message"), "file kf86v.dat not found: " + first + "/kf86v.dat is a link to the missing file " +
                                      first + "/nowhere; looked for in " + first);
  std::filesystem::remove(first + "/kf86v.dat");

  // A file cut short in the first folder is the one used, and refused.
  AllTasksFixture().FirstRecords(10).WriteTo(first + "/kf86v.dat");
  answer = Answer(handler, noise);
  EXPECT_EQ(answer.at("fatal"), 100);
  EXPECT_EQ(answer.at("file"), first + "/kf86v.dat");

  // Named, the file is not searched for: relative to the current directory.
  answer = Answer(handler, WithData(R"("task":"noise")", second + "/kf86v.dat"));
  EXPECT_EQ(answer.at("noiseLevel"), fromSecond);
  answer = Answer(handler, WithData(R"("task":"noise")", "kf86v-not-here.dat"));
  EXPECT_EQ(answer.at("fatal"), 2);
  EXPECT_EQ(answer.at("file"), "kf86v-not-here.dat");
}

}  // namespace
