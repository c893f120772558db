#include "sources/report_check.h"

#include <gtest/gtest.h>

#include "sources/conditions_fill.h"

namespace {

Runway Runway06R() {
  Runway r;
  r.icao = "ZZZZ";
  r.designator = "06R";
  r.heading = 62;
  r.variation = 9.5;
  r.length = 3500;
  r.elevation = 185;
  return r;
}

std::optional<ReportRefusal> RefusalOf(const std::string& line, const Runway* runway) {
  return ReportRefusalOf(DecodeWeatherReport(line, ReportContextOf(runway)), runway);
}

}  // namespace

// A report that must fill nothing: of another airfield, closed, with
// pressures that disagree or runway groups that contradict each other.
TEST(ReportCheck, RefusedReports) {
  const Runway runway = Runway06R();
  const std::string body = " 241200Z 24004MPS 9999 M02/M04 ";
  struct Case {
    std::string line;
    bool runwayChosen;
    std::optional<ReportRefusalKind> refusal;
    const char* first;
    const char* second;
  };
  using K = ReportRefusalKind;
  const Case cases[] = {
      {"METAR ZZZZ" + body + "Q1013", true, std::nullopt, "", ""},
      {"metar zzzz" + body + "q1013", true, std::nullopt, "", ""},
      {"METAR UUEE" + body + "Q1013", true, K::kOtherAirfield, "UUEE", "ZZZZ"},
      {"METAR UUEE" + body + "Q1013", false, std::nullopt, "", ""},  // no runway: the box shows the station
      {"241200Z 24004MPS 9999 M02/M04 Q1013", true, K::kNoStation, "", "ZZZZ"},
      {"METAR ZZZZ" + body + "Q1013 R/SNOCLO", true, K::kClosed, "R/SNOCLO", ""},
      {"METAR ZZZZ" + body + "Q1013 SNOCLO", false, K::kClosed, "SNOCLO", ""},
      {"METAR ZZZZ" + body + "Q1013 R24L/SNOCLO", true, K::kClosed, "R24L/SNOCLO", ""},
      {"METAR ZZZZ" + body + "Q1013 R06L/SNOCLO", true, std::nullopt, "", ""},
      // 744 mm Hg is 991.9 hPa.
      {"METAR ZZZZ" + body + "Q1013 RMK QFE744/0992", true, std::nullopt, "", ""},
      {"METAR ZZZZ" + body + "Q1013 RMK QFE744/0994", true, K::kQfeFormsDisagree, "QFE744/0994", ""},
      // 1013 hPa at 185 m is 990.9 hPa at the airfield: 1 hPa from QFE744.
      {"METAR ZZZZ" + body + "Q1013 RMK QFE744", true, std::nullopt, "", ""},
      {"METAR ZZZZ" + body + "Q1018 RMK QFE744", true, K::kQfeAndQnhDisagree, "QFE744", "Q1018"},
      {"METAR ZZZZ" + body + "Q1018 RMK QFE744", false, std::nullopt, "", ""},  // no elevation to compare at
      {"METAR ZZZZ" + body + "Q1013 R06R/290245 R24L/190050", true, K::kContradictoryGroups, "R06R/290245",
       "R24L/190050"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const std::optional<ReportRefusal> refusal = RefusalOf(c.line, c.runwayChosen ? &runway : nullptr);
    ASSERT_EQ(refusal.has_value(), c.refusal.has_value());
    if (!refusal) continue;
    EXPECT_EQ(refusal->kind, *c.refusal);
    EXPECT_EQ(refusal->first, c.first);
    EXPECT_EQ(refusal->second, c.second);
    EXPECT_FALSE(ReportRefusalTextUtf8(*refusal).empty());
  }
  // The texts name both codes and say "closed".
  EXPECT_EQ(ReportRefusalTextEnglish(*RefusalOf("METAR UUEE" + body + "Q1013", &runway)),
            "the report is of UUEE, the runway of ZZZZ");
  EXPECT_NE(ReportRefusalTextUtf8(*RefusalOf("METAR ZZZZ" + body + "SNOCLO", &runway)).find("закрыт"),
            std::string::npos);
  EXPECT_NE(ReportRefusalTextUtf8(*RefusalOf("METAR ZZZZ" + body + "R24L/SNOCLO", &runway)).find("ВПП закрыта"),
            std::string::npos);
}

TEST(ReportCheck, ReciprocalDesignators) {
  const std::pair<const char*, const char*> cases[] = {
      {"06R", "24L"}, {"24L", "06R"}, {"18", "36"}, {"36", "18"}, {"09C", "27C"}, {"01", "19"},
      {"37", ""},     {"6R", ""},     {"06X", ""},  {"", ""},
  };
  for (const auto& [designator, other] : cases) EXPECT_EQ(ReciprocalDesignator(designator), other) << designator;
}

// Every value the screen will refuse or the calculation limits, at the
// mean wind and at the gust, before Enter.
TEST(ReportCheck, WarningsBeforeEnter) {
  const Runway runway = Runway06R();  // heading 62, variation 9.5 east
  struct Case {
    const char* wind;
    const char* state;
    std::vector<std::pair<ReportWarningKind, bool>> warnings;  // kind, at the gust
  };
  using K = ReportWarningKind;
  const Case cases[] = {
      {"07205MPS", "R06R/190050", {}},
      {"25012MPS", "R06R/190050", {{K::kTailWind, false}}},                      // 11.9 from behind
      {"25004G08MPS", "R06R/190050", {{K::kTailWind, true}}},                    // the gust only
      {"07225MPS", "R06R/190050", {{K::kOutsideField, false}, {K::kHeadWind, false}}},  // 25 m/s: beyond 20 either way
      {"16210MPS", "R06R/190050", {}},                                           // 10 across a dry runway: within
      {"16210MPS", "R06R/590230", {{K::kCrossWind, false}}},                     // over the limit on slush at 0.30
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wind);
    const std::string line = std::string("METAR ZZZZ 241200Z ") + c.wind + " 9999 M02/M04 Q1013 " + c.state;
    const DecodedReport report = DecodeWeatherReport(line, ReportContextOf(&runway));
    const FilledConditions filled = ConditionsFromReport(report, &runway);
    const HeldConditions held;
    const std::vector<ReportWarning> warnings = ReportWarningsOf({report, filled, &runway, held});
    ASSERT_EQ(warnings.size(), c.warnings.size());
    for (std::size_t i = 0; i < warnings.size(); ++i) {
      EXPECT_EQ(warnings[i].kind, c.warnings[i].first);
      EXPECT_EQ(warnings[i].atGust, c.warnings[i].second);
      EXPECT_FALSE(ReportWarningTextUtf8(warnings[i]).empty());
    }
  }
}
