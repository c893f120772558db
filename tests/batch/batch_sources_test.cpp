// Requests that take their conditions from the runway list and a weather
// report, against the same requests with the conditions typed out.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "batch/request_handler.h"

namespace {

// The example list's 24L: heading 242, 3500 m, stopway and clearway 150 m,
// slope 0.2 %, an obstacle 60 m high 7400 m out; the airfield at 185 m,
// variation 9.5 degrees east.
constexpr const char* kReport =
    "METAR ZZZZ 251200Z 23006MPS 9999 BKN020 M02/M05 Q1008 R24L/190050 NOSIG";
// What the report and the runway give, as typed: 230 true is 220.5
// magnetic, offered as 220; 1008 hPa at 185 m is 739.6 mm Hg, offered as
// 739 (down: never a pressure higher than reported); damp (state 2), depth 0, friction 0.50.
constexpr const char* kTyped =
    R"("runwayHeading":242,"runwayLength":3500,"stopwayLength":150,"clearwayLength":150,"runwaySlope":0.2,)"
    R"("obstaclePresent":1,"obstacleHeight":60,"obstacleDistance":7400,"windDirection":220,"windSpeed":6,)"
    R"("airTemperature":-2,"airfieldPressure":739,"runwayState":2,"precipitationDepth":0,"frictionCoefficient":0.5)";

BatchHandler HandlerWithExampleList() {
  BatchHandler handler;
  handler.runways = FindBatchRunways(std::string(PERFCALC_EXAMPLE_RUNWAYS));
  return handler;
}

std::string Request(const std::string& fields) {
  return R"({"dataFile":")" + std::string(PERFCALC_BUNDLED_DATA) + R"(",)" + fields + "}";
}

std::string Sourced(const std::string& task, const std::string& more = "") {
  return Request(R"("task":")" + task + R"(","runway":"zzzz 24l","metar":")" + kReport + "\"" + more);
}

LineAnswer Answer(BatchHandler& handler, const std::string& line) { return HandleRequestLine(handler, line, {"", 1}); }

// The answer without its "decoded" object, which is put last.
std::string WithoutDecoded(const std::string& json) {
  const std::size_t at = json.find(",\"decoded\":");
  EXPECT_NE(at, std::string::npos) << json;
  return at == std::string::npos ? json : json.substr(0, at) + "}";
}

}  // namespace

TEST(BatchSources, ByRunwayAndReportAsTypedOut) {
  BatchHandler handler = HandlerWithExampleList();
  for (const char* task : {"takeoff", "landing", "noise", "noiseLimit"}) {
    SCOPED_TRACE(task);
    const LineAnswer sourced = Answer(handler, Sourced(task));
    const LineAnswer typed = Answer(handler, Request(R"("task":")" + std::string(task) + "\"," + kTyped));
    EXPECT_EQ(sourced.error, typed.error);
    EXPECT_EQ(typed.error, std::string_view(task) == "noiseLimit") << typed.json;
    if (typed.error) {
      // The filled conditions meet the same checks as typed ones: -2 C is
      // below what the set-noise-level screen accepts at this pressure.
      EXPECT_EQ(sourced.json, typed.json);
      EXPECT_NE(typed.json.find("\"field\":\"airTemperature\""), std::string::npos) << typed.json;
      continue;
    }
    EXPECT_EQ(WithoutDecoded(sourced.json), typed.json);
    EXPECT_NE(typed.json.find("\"calcError\":"), std::string::npos);
  }
  // The fields the request gives win over the sources'.
  const std::string own = R"(,"airTemperature":10,"runwayLength":3000,"runwayState":1)";
  std::string typed = kTyped;
  for (auto [from, to] : {std::pair{"\"airTemperature\":-2", "\"airTemperature\":10"},
                          std::pair{"\"runwayLength\":3500", "\"runwayLength\":3000"},
                          std::pair{"\"runwayState\":2", "\"runwayState\":1"}})
    typed.replace(typed.find(from), std::string(from).size(), to);
  EXPECT_EQ(WithoutDecoded(Answer(handler, Sourced("takeoff", own)).json),
            Answer(handler, Request(R"("task":"takeoff",)" + typed)).json);

  // Wind components given keep the wind the request's: no heading form is
  // filled beside them.
  std::string components = kTyped;
  components.erase(components.find("\"runwayHeading\":242,"), std::string("\"runwayHeading\":242,").size());
  components.replace(components.find("\"windDirection\":220,\"windSpeed\":6"),
                     std::string("\"windDirection\":220,\"windSpeed\":6").size(), "\"headWind\":4,\"crossWind\":3");
  EXPECT_EQ(WithoutDecoded(Answer(handler, Sourced("landing", R"(,"headWind":4,"crossWind":3)")).json),
            Answer(handler, Request(R"("task":"landing",)" + components)).json);
}

TEST(BatchSources, TheAnswerCarriesWhatWasDecodedWithItsGroups) {
  BatchHandler handler = HandlerWithExampleList();
  const nlohmann::json answer = nlohmann::json::parse(Answer(handler, Sourced("takeoff")).json);
  const nlohmann::json& decoded = answer.at("decoded");
  EXPECT_EQ(decoded.at("runway").at("designator"), "24L");
  EXPECT_EQ(decoded.at("runway").at("elevation"), 185);
  EXPECT_EQ(decoded.at("runway").at("obstacle").at("distance"), 7400);
  EXPECT_EQ(decoded.at("wind").at("group"), "23006MPS");
  EXPECT_EQ(decoded.at("wind").at("directionTrue"), 230);
  EXPECT_EQ(decoded.at("wind").at("directionMagnetic"), 220.5);  // not rounded: the conditions are
  EXPECT_EQ(decoded.at("temperature").at("group"), "M02/M05");
  EXPECT_EQ(decoded.at("temperature").at("celsius"), -2);
  EXPECT_EQ(decoded.at("pressure").at("group"), "Q1008");
  EXPECT_NEAR(decoded.at("pressure").at("mmHg").get<double>(), 739.6, 0.05);
  EXPECT_EQ(decoded.at("runwayState").at("group"), "R24L/190050");
  EXPECT_EQ(decoded.at("runwayState").at("runwayState"), 2);
  EXPECT_EQ(decoded.at("runwayState").at("frictionCoefficient"), 0.5);
  std::vector<std::string> noted;
  for (const auto& note : decoded.at("notes")) noted.push_back(note.at("group"));
  for (const char* group : {"251200Z", "9999", "BKN020", "NOSIG"})
    EXPECT_NE(std::find(noted.begin(), noted.end(), group), noted.end()) << group;
  // Where each condition came from.
  const nlohmann::json& sources = decoded.at("sources");
  EXPECT_EQ(sources.at("runwayLength"), "runwayList");
  EXPECT_EQ(sources.at("airfieldPressure"), "report");
  EXPECT_EQ(sources.at("windSpeed"), "report");
  EXPECT_EQ(sources.at("headWind"), "report");  // derived from the report's direction and speed
  EXPECT_EQ(sources.at("frictionCoefficient"), "report");
  EXPECT_TRUE(decoded.at("warnings").empty());
  const nlohmann::json typedState = nlohmann::json::parse(
      Answer(handler, Sourced("takeoff", R"(,"runwayState":1)")).json);
  EXPECT_EQ(typedState.at("decoded").at("sources").at("runwayState"), "request");
  // No group for the runway: the state is not the report's.
  const nlohmann::json noGroup = nlohmann::json::parse(Answer(
      handler, Request(R"("task":"takeoff","runway":"ZZZZ 24L","metar":"ZZZZ 23006MPS M02/M05 Q1008")")).json);
  EXPECT_EQ(noGroup.at("decoded").at("sources").at("runwayState"), "initial");
  // A tail wind beyond the limit at the gust is warned of; at the mean the
  // envelope still refuses it as typed.
  const LineAnswer gust = Answer(
      handler, Request(R"("task":"takeoff","runway":"ZZZZ 24L","metar":"ZZZZ 07003G09MPS M02/M05 Q1008")"));
  ASSERT_FALSE(gust.error) << gust.json;
  const nlohmann::json gustJson = nlohmann::json::parse(gust.json);
  const nlohmann::json& warnings = gustJson.at("decoded").at("warnings");
  ASSERT_EQ(warnings.size(), 1u) << gust.json;
  EXPECT_EQ(warnings[0].at("field"), "headWind");
  EXPECT_EQ(warnings[0].at("atGust"), true);
  const LineAnswer mean = Answer(
      handler, Request(R"("task":"takeoff","runway":"ZZZZ 24L","metar":"ZZZZ 07008MPS M02/M05 Q1008")"));
  EXPECT_TRUE(mean.error) << mean.json;

  // A runway alone: only the runway's part.
  const nlohmann::json byRunway =
      nlohmann::json::parse(Answer(handler, Request(R"("task":"takeoff","runway":"ZZZZ 15")")).json);
  EXPECT_EQ(byRunway.at("decoded").at("runway").at("length"), 2600);
  EXPECT_FALSE(byRunway.at("decoded").contains("notes"));
}

TEST(BatchSources, WhatCannotBeTakenIsAnErrorNamingIt) {
  BatchHandler handler = HandlerWithExampleList();
  struct Case {
    std::string fields;
    const char* field;
    const char* says;  // a part of the message
  };
  const Case cases[] = {
      {R"("runway":"ZZZZ 33")", "runway", "\"ZZZZ 33\" is not in the runway list"},
      {R"("runway":24)", "runway", "must be a string"},
      {R"("metar":"ZZZZ 23006MPS M02/M05 Q10X8")", "metar", "\"Q10X8\""},
      {R"("metar":"ZZZZ 251200Z NIL")", "metar", "NIL"},
      // Left to the crew by the report, and not given by the request.
      {R"("runway":"ZZZZ 24L","metar":"ZZZZ VRB02MPS")", "metar", "variable"},
      {R"("metar":"ZZZZ 23006MPS")", "metar", "needs a \"runway\""},
      {R"("metar":"ZZZZ Q1008")", "metar", "give airfieldPressure"},
      {R"("runway":"ZZZZ 24L","metar":"ZZZZ R24L/790050")", "metar", "give runwayState"},
      {R"("runway":"ZZZZ 24L","metar":"ZZZZ R24L/5902//")", "metar", "give frictionCoefficient"},
      // Not the airfield's, closed, pressures or runway groups that disagree.
      {R"("runway":"ZZZZ 24L","metar":"UUEE 23006MPS M02/M05 Q1008")", "metar", "the report is of UUEE, the runway of ZZZZ"},
      {R"("runway":"ZZZZ 24L","metar":"ZZZZ 23006MPS M02/M05 Q1008 R/SNOCLO")", "metar", "closed"},
      {R"("runway":"ZZZZ 24L","metar":"ZZZZ 23006MPS M02/M05 Q1008 R06R/SNOCLO")", "metar", "runway is closed"},
      {R"("runway":"ZZZZ 24L","metar":"ZZZZ 23006MPS M02/M05 Q1018 RMK QFE739")", "metar", "disagree"},
      {R"("runway":"ZZZZ 24L","metar":"ZZZZ 23006MPS M02/M05 Q1008 R24L/190050 R06R/290245")", "metar",
       "contradict"},
      // What the report does not say, unless the request gives it.
      {R"("runway":"ZZZZ 24L","metar":"ZZZZ 23006MPS 9999")", "metar",
       "the temperature is not in the report: give airTemperature"},
      {R"("runway":"ZZZZ 24L","metar":"ZZZZ /////MPS M02/M05 Q1008")", "metar", "the wind is not observed"},
      {R"("runway":"ZZZZ 24L","metar":"ZZZZ 23006MPS ///// Q1008")", "metar", "the temperature is not observed"},
      // A control character of the report is escaped in the message.
      {R"("metar":"ZZZZ 24\u001b[31m")", "metar", "the group \"24\\u001b[31m\" cannot decode"},
      // A tail wind beyond the limit from the report: the report is named, not the component.
      {R"("runway":"ZZZZ 24L","metar":"ZZZZ 06010MPS 15/05 Q1013")", "metar", "field \"metar\" gives headWind -9.78"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    const LineAnswer answer = Answer(handler, Request(R"("task":"takeoff",)" + c.fields));
    ASSERT_TRUE(answer.error) << answer.json;
    const nlohmann::json json = nlohmann::json::parse(answer.json);
    EXPECT_EQ(json.at("field"), c.field);
    EXPECT_NE(json.at("error").get<std::string>().find(c.says), std::string::npos) << json.at("error");
  }
  // The length is counted in characters, and a report too long names no
  // group: 256 characters of two bytes each are read, 257 are not.
  std::string cyrillic;
  for (int i = 0; i < 251; ++i) cyrillic += "Ж";
  const std::string longest = "ZZZZ " + cyrillic;  // 256 characters, 507 bytes
  const nlohmann::json read = nlohmann::json::parse(
      Answer(handler, Request(R"("task":"takeoff","metar":")" + longest + "\"")).json);
  EXPECT_NE(read.at("error").get<std::string>().find("the group \"ЖЖЖ"), std::string::npos) << read;
  const nlohmann::json tooLong = nlohmann::json::parse(
      Answer(handler, Request(R"("task":"takeoff","metar":")" + longest + "Ж\"")).json);
  EXPECT_EQ(tooLong.at("error"), "line 1: field \"metar\": report longer than 256 characters");

  // Given by the request, the same values are no error.
  for (const char* fields :
       {R"("runway":"ZZZZ 24L","metar":"ZZZZ VRB02MPS M02/M05 Q1008","windDirection":200)",
        R"("metar":"ZZZZ 23006MPS M02/M05 QFE740","headWind":3,"crossWind":5)",
        R"("metar":"ZZZZ 00000MPS M02/M05 QFE740")",
        R"("metar":"ZZZZ 00000MPS M02/M05 Q1008","airfieldPressure":740)",
        R"("runway":"ZZZZ 24L","metar":"ZZZZ 23006MPS M02/M05 Q1008 R24L/790050","runwayState":3)",
        R"("runway":"ZZZZ 24L","metar":"ZZZZ 23006MPS M02/M05 Q1008 R24L/5902//","frictionCoefficient":0.5)",
        R"("runway":"ZZZZ 24L","metar":"ZZZZ 23006MPS","airTemperature":-2,"airfieldPressure":739)"})
    EXPECT_FALSE(Answer(handler, Request(R"("task":"takeoff",)" + std::string(fields))).error) << fields;

  // No list, or a list that failed to load: the answer says where and why.
  BatchHandler none;
  none.runways.placesLooked = {"runways.toml", "/home/u/.config/perfcalc/runways.toml"};
  const nlohmann::json missing =
      nlohmann::json::parse(Answer(none, Request(R"("task":"takeoff","runway":"ZZZZ 24L")")).json);
  EXPECT_EQ(missing.at("error"),
            "line 1: field \"runway\": no runway list: runways.toml was looked for in runways.toml and "
            "/home/u/.config/perfcalc/runways.toml");
  BatchHandler broken;
  broken.runways.list = RunwayListError{.file = "runways.toml", .line = 7, .key = "airfield[1].runway[2].length",
                                        .kind = RunwayListErrorKind::kOutOfRange,
                                        .problem = RunwayListProblem::kOutOfRange, .value = 5000, .lowest = 1300,
                                        .highest = 4000, .text = "", .firstLine = 0,
                                        .errnoValue = 0};
  const nlohmann::json refused =
      nlohmann::json::parse(Answer(broken, Request(R"("task":"takeoff","runway":"ZZZZ 24L")")).json);
  EXPECT_NE(refused.at("error").get<std::string>().find("runways.toml:7: airfield[1].runway[2].length"),
            std::string::npos);
}

// "metar": "latest": the newest report of the runway's airfield in the
// reports file beside the runway list; refused when it has none.
TEST(BatchSources, TheLatestReportFromTheFileBesideTheList) {
  const std::string dir = testing::TempDir() + "/latest_report";
  std::filesystem::create_directories(dir);
  std::filesystem::copy_file(PERFCALC_EXAMPLE_RUNWAYS, dir + "/runways.toml",
                             std::filesystem::copy_options::overwrite_existing);
  const std::time_t now = std::time(nullptr);
  std::tm t{};
  gmtime_r(&now, &t);
  char stamp[16];
  std::snprintf(stamp, sizeof stamp, "%02d%02d%02dZ", t.tm_mday, t.tm_hour, t.tm_min);
  std::ofstream(dir + "/metar.txt") << "METAR UUEE " << stamp << " 00000MPS 9999 05/01 Q1010\n"
                                    << "METAR ZZZZ " << stamp << " 23006MPS 9999 BKN020 M02/M05 Q1008 R24L/190050\n";
  BatchHandler handler;
  handler.runways = FindBatchRunways(dir + "/runways.toml");
  const LineAnswer latest = Answer(handler, Request(R"("task":"takeoff","runway":"ZZZZ 24L","metar":"latest")"));
  ASSERT_FALSE(latest.error) << latest.json;
  const nlohmann::json decoded = nlohmann::json::parse(latest.json).at("decoded");
  EXPECT_EQ(decoded.at("wind").at("group"), "23006MPS");
  EXPECT_LE(decoded.at("reportAgeMinutes").get<int>(), 1);
  // The same answer as the report given itself.
  const LineAnswer given = Answer(handler, Request(std::string(R"("task":"takeoff","runway":"ZZZZ 24L","metar":"METAR ZZZZ )") +
                                                   stamp + R"( 23006MPS 9999 BKN020 M02/M05 Q1008 R24L/190050")"));
  EXPECT_EQ(WithoutDecoded(latest.json), WithoutDecoded(given.json));

  std::ofstream(dir + "/metar.txt") << "METAR UUEE " << stamp << " 00000MPS 9999 05/01 Q1010\n";
  const LineAnswer none = Answer(handler, Request(R"("task":"takeoff","runway":"ZZZZ 15","metar":"latest")"));
  ASSERT_TRUE(none.error);
  EXPECT_NE(none.json.find("no report of ZZZZ in"), std::string::npos) << none.json;
  const LineAnswer noRunway = Answer(handler, Request(R"("task":"takeoff","metar":"latest")"));
  ASSERT_TRUE(noRunway.error);
  EXPECT_NE(noRunway.json.find("needs a \\\"runway\\\""), std::string::npos) << noRunway.json;
  std::filesystem::remove_all(dir);
}

// The journal line of a request by runway and report says where each
// condition came from as the answer does: the runway list, the report, the
// request (typed, or its initial value).
TEST(BatchSources, TheJournalLineNamesEachConditionsSource) {
  BatchHandler handler = HandlerWithExampleList();
  handler.record.journalPath = "unused";  // the line is taken from the answer
  const LineAnswer answer = Answer(handler, Sourced("takeoff", R"(,"flapAngle":20)"));
  ASSERT_FALSE(answer.journalLine.empty()) << answer.json;
  const nlohmann::json sources = nlohmann::json::parse(answer.journalLine).at("sources");
  const std::pair<const char*, const char*> expected[] = {
      {"runwayLength", "runway"},      {"runwaySlope", "runway"},      {"obstacleHeight", "runway"},
      {"airfieldPressure", "metar"},   {"windSpeed", "metar"},         {"runwayHeading", "runway"},
      {"frictionCoefficient", "metar"}, {"flapAngle", "request"},      {"noiseTakeoffMass", "request"},
  };
  for (const auto& [field, origin] : expected) EXPECT_EQ(sources.at("fields").at(field), origin) << field;
  EXPECT_EQ(sources.at("runway"), "ZZZZ 24L");
  EXPECT_EQ(sources.at("metar"), kReport);
  // A wind typed over the report's is the request's.
  const LineAnswer typedWind = Answer(handler, Sourced("takeoff", R"(,"windDirection":200,"windSpeed":3)"));
  const nlohmann::json typedSources = nlohmann::json::parse(typedWind.journalLine).at("sources").at("fields");
  EXPECT_EQ(typedSources.at("windDirection"), "request");
  EXPECT_EQ(typedSources.at("windSpeed"), "request");
  EXPECT_EQ(typedSources.at("airTemperature"), "metar");
  // and so are the components derived from it, in the answer too.
  const nlohmann::json decoded = nlohmann::json::parse(typedWind.json).at("decoded").at("sources");
  EXPECT_EQ(decoded.at("headWind"), "request");
  EXPECT_EQ(decoded.at("crossWind"), "request");
}
