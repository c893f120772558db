// The screens' journal: a takeoff, a landing and both noise items on the
// bundled data file, in each program's wind form, append one line each that
// the batch program's replay computes again as the same.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "batch/batch_replay.h"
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

}  // namespace
