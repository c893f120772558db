// The journal's line: complete, one JSON object a plain reader takes, the
// request in the batch program's names, each condition with its origin.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "chains/field_catalogue.h"
#include "journal/journal_line.h"

namespace {

using nlohmann::json;

// request points at held, and Line() passes on the addresses of request, origins and values, so a
// copied fixture would still read the held of the first one. A test sets the members first and
// then calls Line(), which builds the text afresh.
struct LineFixture {
  HeldConditions held;
  std::vector<AnswerValue> values{{"maxMass", 201.25}, {"massLimitReason", 2, AnswerValue::kInteger}};
  JournalRequest request{.task = "takeoff", .conditions = &held, .precipitationDepth = 2.5};
  ConditionOrigins origins;

  // The text is searched for a line break before it is parsed, because the parser takes a break
  // between members as a blank and would not notice it. Text that is not JSON makes json::parse
  // throw, which fails the test.
  json Line() {
    const std::string results = ResultsJson({kCalcOk, {}, &values});
    const CalculationLine line{.time = {1798576205, 123456789},
                               .source = {"perfcalc", "1.2.3", "/data/kf86v.dat", "ab01"},
                               .request = &request, .origins = &origins, .resultsJson = results};
    const std::string text = CalculationLineJson(line);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    return json::parse(text);
  }
};

TEST(JournalLine, CarriesTimeProgramDataFileRequestAndResults) {
  LineFixture f;
  f.held.runwayLength = 3100;
  f.held.flapAngle = 25;
  f.request.actualMass = 190.5;
  const json line = f.Line();
  EXPECT_EQ(line["time"], "2026-12-29T20:30:05.123Z");
  EXPECT_EQ(line["task"], "takeoff");
  EXPECT_EQ(line["program"], "perfcalc");
  EXPECT_EQ(line["version"], "1.2.3");
  EXPECT_EQ(line["dataFile"], (json{{"path", "/data/kf86v.dat"}, {"sha256", "ab01"}}));
  const json& request = line["request"];
  EXPECT_EQ(request["task"], "takeoff");
  EXPECT_EQ(request["runwayLength"], 3100);
  EXPECT_EQ(request["flapAngle"], 25);
  // The equality above would hold for 25.0 as well, since the JSON library compares integers and
  // doubles by value; this check shows that the angle goes out as an integer.
  EXPECT_TRUE(request["flapAngle"].is_number_integer());
  EXPECT_EQ(request["precipitationDepth"], 2.5);  // as given, not the held whole millimetres
  EXPECT_EQ(request["actualTakeoffMass"], 190.5);
  // Inside the request the data file is a bare path; its digest stands in the line's own dataFile
  // object.
  EXPECT_EQ(request["dataFile"], "/data/kf86v.dat");
  EXPECT_FALSE(request.contains("stopwayLength"));  // at its initial value
  // Written although the fixture does not set it, unlike stopwayLength, which drops out at its
  // initial value.
  EXPECT_EQ(request["protocol"], false);
  // Whole objects are compared, so an extra or missing member fails too.
  EXPECT_EQ(line["results"], (json{{"calcError", 0}, {"maxMass", 201.25}, {"massLimitReason", 2}}));
}

TEST(JournalLine, GivesTheWindInTheProgramsOneForm) {
  struct Case {
    bool components;
    std::vector<std::string> present, absent;
  };
  for (const Case& c : {Case{false, {"runwayHeading", "windDirection", "windSpeed"}, {"headWind", "crossWind"}},
                        Case{true, {"headWind", "crossWind"}, {"runwayHeading", "windDirection", "windSpeed"}}}) {
    LineFixture f;
    // Both wind forms get values, so a name missing from the request is missing because of
    // windAsComponents and not because its value was left out as initial.
    f.held.runwayHeading = 60, f.held.windDirection = 90, f.held.windSpeed = 5, f.held.headWind = 2.5;
    f.held.crossWind = 4.33;
    f.request.windAsComponents = c.components;
    const json line = f.Line();
    for (const std::string& name : c.present) {
      EXPECT_TRUE(line["request"].contains(name)) << name;  // none at its initial value
      EXPECT_TRUE(line["sources"]["fields"].contains(name)) << name;
    }
    for (const std::string& name : c.absent) EXPECT_FALSE(line["request"].contains(name)) << name;
  }
}

TEST(JournalLine, NamesWhereEachConditionCameFrom) {
  LineFixture f;
  // The origins are indexed by the number of the ConditionField, hence the cast. An entry not set
  // here comes out as typed, as stopwayLength shows below.
  f.origins.field[static_cast<std::size_t>(ConditionField::kRunwayLength)] = ConditionOrigin::kRunwayList;
  f.origins.field[static_cast<std::size_t>(ConditionField::kAirTemperature)] = ConditionOrigin::kWeatherReport;
  f.origins.runway = "ZZZZ 06R";
  f.origins.metar = "METAR ZZZZ 251200Z 23006MPS";
  // Held by value: Line() returns a temporary, and a reference to its member would dangle after
  // this statement.
  const json sources = f.Line()["sources"];
  EXPECT_EQ(sources["runway"], "ZZZZ 06R");
  EXPECT_EQ(sources["metar"], "METAR ZZZZ 251200Z 23006MPS");
  EXPECT_EQ(sources["fields"]["runwayLength"], "runway");
  EXPECT_EQ(sources["fields"]["airTemperature"], "metar");
  EXPECT_EQ(sources["fields"]["stopwayLength"], "typed");
  // Every condition has its origin, those at their initial values too.
  EXPECT_EQ(sources["fields"].size(), kConditionFieldCount - 2u);  // less the other wind form
}

TEST(JournalLine, AFailedCalculationKeepsItsCodeAndText) {
  LineFixture f;
  // There are no values, so the pointer is null, and the object carries the code, a message and
  // the fault. The message is only checked to be a string, so a new wording does not break this
  // test.
  const json results = json::parse(ResultsJson({kCalcOutsideNomogram, "flaps", nullptr}));
  EXPECT_EQ(results["calcError"], kCalcOutsideNomogram);
  EXPECT_TRUE(results["message"].is_string());
  EXPECT_EQ(results["fault"], "flaps");
}

// The screens write the results straight into the line; the batch program
// gives them as text. Both lines are the same, byte for byte.
TEST(JournalLine, ResultsInPlaceAreTheResultsAsText) {
  LineFixture f;
  f.origins.runway = "ZZZZ 06";
  f.origins.field[static_cast<std::size_t>(ConditionField::kRunwayLength)] = ConditionOrigin::kRunwayList;
  const AnswerResults cases[] = {{kCalcOk, {}, &f.values}, {kCalcOutsideNomogram, "flaps", nullptr}};
  for (const AnswerResults& results : cases) {
    const std::string text = ResultsJson(results);
    CalculationLine line{.time = {1798576205, 0},
                         .source = {"perfcalc", "1", "/d.dat", "ab"},
                         .request = &f.request,
                         .origins = &f.origins,
                         .resultsJson = text};
    const std::string fromText = CalculationLineJson(line);
    // The text is emptied before the pointer is set, so the second line can take its results only
    // from the structure. The other members stay as they were, and a difference can come from the
    // results alone.
    line.resultsJson = {};
    line.results = &results;
    EXPECT_EQ(CalculationLineJson(line), fromText);
  }
}

TEST(JournalLine, AFileWrittenCarriesItsRequestAndDigest) {
  const json line = json::parse(FileWrittenLineJson({.time = {0, 0},
                                                     .source = {"perfcalc", "1", "kf86v.dat", "cd"},
                                                     .task = "table",
                                                     .requestJson = R"({"kind":"takeoff"})",
                                                     .file = "/tmp/t.txt",
                                                     .fileSha256 = "ef"}));
  EXPECT_EQ(line["time"], "1970-01-01T00:00:00.000Z");
  EXPECT_EQ(line["task"], "table");
  // requestJson goes in as an object, not as a quoted string, which would have no member kind to
  // look up.
  EXPECT_EQ(line["request"]["kind"], "takeoff");
  // The digest is that of the written file, ef; the data file has cd, so a mix-up of the two would
  // show.
  EXPECT_EQ(line["written"], (json{{"path", "/tmp/t.txt"}, {"sha256", "ef"}}));
}

}  // namespace

// Fractions are cut, not rounded: 999999999 nanoseconds give .999, where rounding would carry into
// the next second. Times before 1970 are negative, so -1 is the last second of 1969.
TEST(JournalLine, TimeIsUtcToTheMillisecondWithEveryDigit) {
  struct Case {
    timespec time;
    const char* text;
  };
  const Case cases[] = {
      {{0, 999999999}, "1970-01-01T00:00:00.999Z"},
      {{-1, 0}, "1969-12-31T23:59:59.000Z"},
      {{-62167219200, 0}, "0000-01-01T00:00:00.000Z"},  // the first second of four digits
      {{-62167219201, 0}, "-001-12-31T23:59:59.000Z"},  // before it: as printf writes it
      {{951782400 + 86399, 1000000}, "2000-02-29T23:59:59.001Z"},  // a leap day's last second
      {{253402300799, 0}, "9999-12-31T23:59:59.000Z"},
      {{253402300800, 0}, "10000-01-01T00:00:00.000Z"},  // five digits as written in full
  };
  for (const Case& c : cases) EXPECT_EQ(IsoUtcTime(c.time), c.text) << c.text;
}
