/*
 * Checks how the newest report of one airfield is picked from text or a file, and how its age in
 * minutes is counted. Each test fixes its own "now" through Utc, so no result depends on the
 * machine's clock. The table in the first test covers the parsing; the later tests go through real
 * files, one written for the test and one supplied by the build as PERFCALC_EXAMPLE_REPORTS.
 */
#include "sources/latest_report.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

struct UtcTime {
  int year, month, day, hour, minute;
};

// std::tm counts years from 1900 and months from 0, so December 2026 goes in as 126 and 11. timegm
// reads the fields as UTC; mktime would shift every expected age by the local time zone.
std::time_t Utc(const UtcTime& time) {
  std::tm t{};
  t.tm_year = time.year - 1900;
  t.tm_mon = time.month - 1;
  t.tm_mday = time.day;
  t.tm_hour = time.hour;
  t.tm_min = time.minute;
  return timegm(&t);
}

}  // namespace

TEST(LatestReport, TheNewestOfTheAirfieldWithItsAge) {
  const std::time_t now = Utc({.year = 2026, .month = 12, .day = 29, .hour = 20, .minute = 40});
  struct Case {
    const char* text;
    std::optional<std::string> line;
    // In minutes before now; not compared when line is nullopt.
    int age;
  };
  // A report carries only day, hour and minute, so the month comes from now. Day 30 is still ahead
  // on 29 December and is read as 30 November: 28 days, 20 hours and 50 minutes, or 41570 minutes.
  // 292045Z is only five minutes ahead, so it stays in this month with age 0.
  const Case cases[] = {
      {"METAR ZZZZ 292000Z 23006MPS 9999 M02/M05 Q1008\n", "METAR ZZZZ 292000Z 23006MPS 9999 M02/M05 Q1008", 40},
      // The two-line form, other airfields between, the newest taken.
      {"2026/12/29 19:30\nMETAR ZZZZ 291930Z 23006MPS Q1008\n2026/12/29 20:00\nMETAR UUEE 292000Z 00000MPS "
       "Q1010\n2026/12/29 20:30\nSPECI ZZZZ 292030Z 24010MPS Q1007=\r\n",
       "SPECI ZZZZ 292030Z 24010MPS Q1007=", 10},
      {"zzzz 291940Z 23006MPS\n", "zzzz 291940Z 23006MPS", 60},
      {"METAR ZZZZ 302350Z 23006MPS\n", "METAR ZZZZ 302350Z 23006MPS", 60 * 24 * 28 + 20 * 60 + 50},  // last month
      {"METAR ZZZZ 312350Z 23006MPS\n", std::nullopt, 0},  // November has no 31st
      {"METAR ZZZZ 292045Z 23006MPS\n", "METAR ZZZZ 292045Z 23006MPS", 0},  // a clock a little ahead
      {"METAR UUEE 292000Z 23006MPS\n", std::nullopt, 0},
      {"METAR ZZZZ 23006MPS Q1008\n", std::nullopt, 0},       // no time group
      {"METAR ZZZZ 299900Z 23006MPS\n", std::nullopt, 0},     // no such time
      {"", std::nullopt, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<LatestReport> latest = LatestReportIn(c.text, {.icao = "ZZZZ", .now = now});
    ASSERT_EQ(latest.has_value(), c.line.has_value());
    if (!latest) continue;
    EXPECT_EQ(latest->line, *c.line);
    EXPECT_EQ(latest->ageMinutes, c.age);
  }
  // A line longer than a report may be is passed over.
  const std::string longLine = "METAR ZZZZ 292030Z " + std::string(300, 'X') + "\nMETAR ZZZZ 291900Z 23006MPS\n";
  // The overlong line is the newer one and would give 10 minutes; 100 is the age of the 19:00
  // report after it.
  EXPECT_EQ(LatestReportIn(longLine, {.icao = "ZZZZ", .now = now})->ageMinutes, 100);
}

TEST(LatestReport, TheFileBesideTheRunwayList) {
  EXPECT_EQ(ReportsFileBeside("/home/u/.config/perfcalc/runways.toml"), "/home/u/.config/perfcalc/metar.txt");
  EXPECT_EQ(ReportsFileBeside("runways.toml"), "metar.txt");
  const std::string dir = testing::TempDir();
  const std::string path = dir + "/metar.txt";
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before it is read below.
  std::ofstream(path) << "METAR ZZZZ 292000Z 23006MPS Q1008\n";
  const std::time_t now = Utc({.year = 2026, .month = 12, .day = 29, .hour = 21, .minute = 0});
  EXPECT_EQ(LatestReportInFile(path, {.icao = "ZZZZ", .now = now})->ageMinutes, 60);
  EXPECT_FALSE(LatestReportInFile(dir, {.icao = "ZZZZ", .now = now}));  // a folder: not a regular file
  EXPECT_FALSE(LatestReportInFile(dir + "/none.txt", {.icao = "ZZZZ", .now = now}));
  std::remove(path.c_str());
}

// The example file, in both forms, gives each example airfield its newest.
TEST(LatestReport, TheExampleFile) {
  const std::time_t now = Utc({.year = 2026, .month = 12, .day = 29, .hour = 20, .minute = 30});
  const std::optional<LatestReport> zzzz = LatestReportInFile(PERFCALC_EXAMPLE_REPORTS, {.icao = "ZZZZ", .now = now});
  ASSERT_TRUE(zzzz);
  EXPECT_EQ(zzzz->ageMinutes, 30);
  EXPECT_TRUE(zzzz->line.starts_with("METAR ZZZZ 292000Z"));
  const std::optional<LatestReport> zyyy = LatestReportInFile(PERFCALC_EXAMPLE_REPORTS, {.icao = "ZYYY", .now = now});
  ASSERT_TRUE(zyyy);
  // 60 minutes before 20:30 puts this airfield's newest report at 19:30.
  EXPECT_EQ(zyyy->ageMinutes, 60);
}
