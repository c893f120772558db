// The sheet's dialogue by scripted keys: the offer beside the table, the
// whole way to the file, and Esc during the computation leaving no file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fixture_file.h"
#include "platform/screen/scripted_keys.h"
#include "shell/table_dialogue.h"
#include "table_test_support.h"
#include "tables/airfield_sheet_file.h"

namespace {

struct SheetDialogueTest : ::testing::Test {
  std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::path dir;
  ScriptedKeys keys;
  TextUi ui{keys};
  TableFakes fakes;
  Calculations calc = fakes.Make();
  NomogramSource data;
  std::vector<SheetRunway> runways = {{"ZZZZ 06R", HeldConditions{}}, {"ZZZZ 24L", HeldConditions{}}};

  void SetUp() override {
    dir = MakeTempDir();
    std::filesystem::current_path(dir);
  }
  void TearDown() override { std::filesystem::current_path(before); }

  // Runs the dialogue; false when the script ran out (at the last key asked).
  bool Run() {
    try {
      RunAirfieldSheet(ui, {.runways = runways, .data = data, .calculations = calc, .dataFileName = "kf86v.dat",
                            .dataFileDate = "2026-12-01", .madeOn = "2026-12-29"});
      return true;
    } catch (const ScriptExhausted&) {
      return false;
    }
  }
  std::size_t FilesInDir() const {
    return static_cast<std::size_t>(
        std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()));
  }
};

TEST_F(SheetDialogueTest, TheOfferTakesTheTableTheRunwayOrTheAirfield) {
  const std::pair<const char*, TableOrSheet> cases[] = {{"\r", TableOrSheet::kTable},
                                                        {"1", TableOrSheet::kTable},
                                                        {"x2", TableOrSheet::kRunwaySheet},
                                                        {"3", TableOrSheet::kAirfieldSheet},
                                                        {"\x1b", TableOrSheet::kNone}};
  for (const auto& [typed, choice] : cases) {
    keys.Type(typed);
    EXPECT_EQ(AskTableOrSheet(ui, {.runway = "ZZZZ 06R", .airfieldRunways = 3}), choice) << typed;
  }
}

TEST_F(SheetDialogueTest, TheWholeWayWritesTheSheetOfEveryRunway) {
  keys.Type("\r").Type("2");  // the offered name, the speeds on a page of their own
  EXPECT_FALSE(Run());        // the end screen's key is the one the script lacks
  EXPECT_NE(RowUtf8(keys.screenAtKey.at(0), 1).find("ЛИСТ МАКСИМАЛЬНЫХ ВЗЛЕТНЫХ МАСС"), std::string::npos);
  SheetRequest request;
  request.temperatures = DefaultSheetTemperatures(runways[0].conditions);
  request.speedsPage = true;
  request.dataFileName = "kf86v.dat";
  request.dataFileDate = "2026-12-01";
  request.madeOn = "2026-12-29";
  std::string expected;
  const SheetRun run = ComputeAirfieldSheets(request, runways, data, calc);
  for (const std::string& line : AirfieldSheetLines(request, run.sheets)) expected += line + "\r\n";
  EXPECT_EQ(ReadBytes((dir / "mtow86").string()), expected);
  EXPECT_EQ(FilesInDir(), 1u);
}

TEST_F(SheetDialogueTest, EscDuringTheComputationStopsItAndWritesNothing) {
  int runwayCalls = 0;
  fakes.onRunwayCall = [&] {
    ++runwayCalls;
    if (runwayCalls == 10) keys.Type("\x1b");
  };
  calc = fakes.Make();
  std::ofstream("mtow86") << "the sheet of yesterday";
  keys.Type("\r").Type("1");
  EXPECT_FALSE(Run());  // the stop screen's key
  EXPECT_LT(runwayCalls, 20);
  std::ifstream in("mtow86");
  std::string kept;
  std::getline(in, kept);
  EXPECT_EQ(kept, "the sheet of yesterday");  // left as it was
  EXPECT_EQ(FilesInDir(), 1u);                // and no temporary beside it
}

}  // namespace
