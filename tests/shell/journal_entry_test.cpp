// The screens' journal: a takeoff, a landing and both noise items on the
// bundled data file, in each program's wind form, append one line each that
// the batch program's replay computes again as the same.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "batch/batch_replay.h"
#include "platform/files/sha256.h"
#include "shell/journal_entry.h"
#include "shell/table_and_chart.h"
#include "shell_harness.h"

namespace {

std::vector<std::string> LinesOf(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(ScreenJournal, EachItemsLineReplaysAsTheSame) {
  for (const WindEntry entry : {WindEntry::kHeadingAndSpeed, WindEntry::kComponents}) {
    ShellHarness h(entry);
    h.setup.calculations = Calculations{};
    h.setup.data.path = PERFCALC_BUNDLED_DATA;
    h.setup.journal.path = h.dir + "/state/journal.jsonl";
    TakeoffKeys takeoff;
    takeoff.runway = "3000";
    takeoff.clearway = "400";
    takeoff.windDirection = "3";  // a head wind in perfcalc_wc
    takeoff.windSpeed = "2";
    takeoff.obstacle = "1";
    takeoff.obstacleHeight = "50";
    takeoff.obstacleDistance = "8000";
    h.keys.Type("1\r");
    TypeTakeoff(h.keys, takeoff, entry);
    h.keys.Type("\r" "\x1b");  // the mass offered; Esc at the key prompt
    LandingKeys landing;
    landing.temperature = "25";
    h.keys.Type("2\r");
    TypeLanding(h.keys, landing, entry);
    h.keys.Type("\r" "\x1b");
    h.keys.Type("3\r");
    NoiseKeys noise;
    noise.mass = "200";
    noise.headWind = "4";  // typed on the noise screen, not derived from the heading
    TypeNoise(h.keys, noise);
    h.keys.Type("\x1b" "4\r");
    NoiseKeys noiseLimit;
    noiseLimit.setLevel = "95";
    TypeNoise(h.keys, noiseLimit);
    h.keys.Type("\x1b" "6\r");
    ASSERT_TRUE(h.RunMenu());

    const std::vector<std::string> lines = LinesOf(h.setup.journal.path);
    ASSERT_EQ(lines.size(), 4u);
    const char* tasks[] = {"takeoff", "landing", "noise", "noiseLimit"};
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const nlohmann::json line = nlohmann::json::parse(lines[i]);
      EXPECT_EQ(line["task"], tasks[i]);
      EXPECT_EQ(line["program"], entry == WindEntry::kComponents ? "perfcalc_wc" : "perfcalc");
      // The set-noise takeoff fails here (code 7): a failure is journalled and replayed too.
      EXPECT_EQ(line["results"]["calcError"], i < 3 ? 0 : kCalcOutsideNomogram) << lines[i];
    }
    std::ifstream journal(h.setup.journal.path);
    std::ostringstream out, err;
    BatchHandler handler;
    EXPECT_EQ(ReplayJournalStream(handler, journal, {"journal", "", "test", &out, &err}), kExitOk) << out.str();
  }
}

// A table and a chart written: one line each, naming the file and its digest.
TEST(ScreenJournal, ATableAndAChartWrittenAreOneLineEach) {
  const std::filesystem::path before = std::filesystem::current_path();
  ShellOnScreen s;
  int shows = 0;
  s.h.ShowChartsLikeAWindow(shows);
  s.h.setup.journal.path = s.h.dir + "/journal.jsonl";
  std::filesystem::current_path(s.h.dir);  // where the table file goes
  s.shell.menuChoice = 1;
  s.h.keys.Type("\r\r ");                       // name, title, explanation
  s.h.keys.Type("\r5\r30\r35\r40\r45\r50\r ");  // temperatures
  s.h.keys.Press(kKeyDown).Press(kKeyDown);
  s.h.keys.Type("\r2\r-5\r10\r ");              // winds
  s.h.keys.Press(kKeyDown).Press(kKeyDown).Press(kKeyDown);
  s.h.keys.Type("\r1\r700\r  ");                // pressure; the end screen
  RunTableOrChart(s.shell, PromptChoice::kTable);
  s.h.keys.Type("x");  // the chart's final key
  RunTableOrChart(s.shell, PromptChoice::kChart);
  std::filesystem::current_path(before);

  const std::vector<std::string> lines = LinesOf(s.h.setup.journal.path);
  ASSERT_EQ(lines.size(), 2u);
  const nlohmann::json table = nlohmann::json::parse(lines[0]);
  EXPECT_EQ(table["task"], "table");
  EXPECT_EQ(table["written"]["path"], std::filesystem::canonical(s.h.dir + "/tab86").string());
  EXPECT_EQ(table["written"]["sha256"], Sha256HexOfFile(s.h.dir + "/tab86"));
  EXPECT_EQ(table["request"]["columns"]["values"], nlohmann::json::parse("[30,35,40,45,50]"));
  EXPECT_EQ(table["request"]["conditions"]["task"], "takeoff");
  const nlohmann::json chart = nlohmann::json::parse(lines[1]);
  EXPECT_EQ(chart["task"], "chart");
  EXPECT_EQ(chart["written"]["sha256"], Sha256HexOfFile(s.h.setup.chartImagePath));
}

// A sheet written: one line with each runway's name and conditions, the
// file and its digest.
TEST(ScreenJournal, ASheetWrittenIsOneLineWithEachRunway) {
  ShellOnScreen s;
  s.h.setup.journal.path = s.h.dir + "/journal.jsonl";
  const std::string file = s.h.dir + "/mtow86";
  std::ofstream(file) << "sheet\r\n";
  HeldConditions on24 = s.shell.held;
  on24.runwayLength = 2750;
  JournalSheetWritten(s.shell, {{"ZZZZ 06", s.shell.held}, {"ZZZZ 24", on24}}, file);

  const std::vector<std::string> lines = LinesOf(s.h.setup.journal.path);
  ASSERT_EQ(lines.size(), 1u);
  const nlohmann::json sheet = nlohmann::json::parse(lines[0]);
  EXPECT_EQ(sheet["task"], "sheet");
  EXPECT_EQ(sheet["written"]["path"], std::filesystem::canonical(file).string());
  EXPECT_EQ(sheet["written"]["sha256"], Sha256HexOfFile(file));
  const nlohmann::json& runways = sheet["request"]["runways"];
  ASSERT_EQ(runways.size(), 2u);
  EXPECT_EQ(runways[1]["runway"], "ZZZZ 24");
  EXPECT_EQ(runways[1]["conditions"]["task"], "takeoff");
  EXPECT_EQ(runways[1]["conditions"]["runwayLength"], 2750);
  EXPECT_NE(runways[0]["conditions"].value("runwayLength", 0.0), 2750);
}

}  // namespace
