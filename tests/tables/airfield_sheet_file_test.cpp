// The printed sheet of the example list's airfield, from the real
// calculations on the bundled data, byte for byte: CP866, CR LF, a page a
// runway (a form feed before each page after the first), 80 columns.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <variant>

#include "sources/runway_conditions.h"
#include "table_test_support.h"
#include "tables/airfield_sheet_file.h"

namespace {

std::string ExampleAirfieldSheet(bool speedsPage) {
  HeldConditions base;
  base.airfieldPressure = 745;
  const RunwayList list = std::get<RunwayList>(LoadRunwayList(PERFCALC_EXAMPLE_RUNWAYS));
  std::vector<SheetRunway> runways;
  for (const Runway* r : RunwaysOfAirfield(list, "ZZZZ"))
    runways.push_back({RunwayPrintedName(*r), ConditionsOnRunway(*r, DerivedForTakeoff(base))});
  SheetRequest request;
  request.temperatures = DefaultSheetTemperatures(runways.at(0).conditions);
  request.speedsPage = speedsPage;
  request.dataFileName = "kf86v.dat";
  request.dataFileDate = "2026-12-01";
  request.madeOn = "2026-12-29";
  NomogramSource data;
  data.path = PERFCALC_BUNDLED_DATA;
  const SheetRun run = ComputeAirfieldSheets(request, runways, data, Calculations{});
  std::string file;
  for (const std::string& line : AirfieldSheetLines(request, run.sheets)) file += line + "\r\n";
  return file;
}

TEST(AirfieldSheetFile, TheExampleAirfieldIsPinnedByteForByte) {
  const std::string file = ExampleAirfieldSheet(false);
  const std::string pinned = ReadBytes(PERFCALC_SHEET_FIXTURE);
  if (file != pinned) {
    // What came out, beside the test's scratch files, to compare by eye.
    const std::string actual = ::testing::TempDir() + "airfield_sheet_zzzz.actual";
    std::ofstream(actual, std::ios::binary) << file;
    ADD_FAILURE() << "the sheet differs from " << PERFCALC_SHEET_FIXTURE << "; it came out as " << actual;
  }
}

TEST(AirfieldSheetFile, EveryLineFitsEightyColumnsAndEachRunwayHasItsPage) {
  for (const bool speedsPage : {false, true}) {
    const std::string file = ExampleAirfieldSheet(speedsPage);
    std::istringstream lines(file);
    std::string line;
    int pages = 1;
    while (std::getline(lines, line)) {
      ASSERT_TRUE(line.ends_with('\r'));
      line.pop_back();
      if (line.starts_with('\f')) {
        ++pages;
        line.erase(0, 1);
      }
      EXPECT_LE(line.size(), 80u) << line;  // CP866: a byte a column
    }
    EXPECT_EQ(pages, speedsPage ? 6 : 3);
  }
}

TEST(AirfieldSheetFile, TheFileIsWrittenWholeThroughATemporary) {
  const std::string dir = ::testing::TempDir() + "sheet_write";
  std::filesystem::create_directories(dir);
  const std::string path = dir + "/zzzz.txt";
  WriteAirfieldSheetFile(path, {"A", "B"});
  EXPECT_EQ(ReadBytes(path), "A\r\nB\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1);
  std::filesystem::remove_all(dir);
}

}  // namespace
