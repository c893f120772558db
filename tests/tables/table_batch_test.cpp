// The batch program's table against the screen's: the same request typed
// into the dialogue and sent as a line gives the same cells and the same
// file, on the bundled data under the real calculations.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "batch/batch_answer.h"
#include "batch/batch_chains.h"
#include "batch/batch_request.h"
#include "fixture_file.h"
#include "platform/text/cp866.h"
#include "platform/screen/scripted_keys.h"
#include "tables/table_compute.h"
#include "shell/table_dialogue.h"

namespace {

// Runs each table request twice, once as a batch line and once as keys typed into the screen's
// dialogue, and requires the same file from both. The helper reads the dialogue's tab86 back as
// UTF-8 lines, the form in which the JSON answer carries its file. The answer's masses, speeds and
// error codes are then compared with a direct ComputeTable call. The keys are queued before the
// dialogue starts, so their order must follow its screens exactly.
std::vector<std::string> FileLinesUtf8(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  const std::string text = Utf8FromCp866(bytes.str());
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Each step passes the two bytes of CR LF, so after the loop start stands behind the last one. A
  // file "A CR LF B" would leave start at 3 with size 4 and fail the check below.
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  EXPECT_EQ(start, text.size()) << "the last line ends in CR LF";
  return lines;
}

// The request and the typed values state the same table twice, so a change to one must be made in
// the other.
struct Case {
  const char* what;
  const char* request;  // the batch line
  int menuChoice;
  // Presses of Down from the top of the list: temperature 0, friction 1, wind 2, pressure 3. A new
  // kind put among these shifts the counts.
  int columnDowns, rowDowns, paragraphDowns;  // the kinds in the pick list
  std::vector<const char*> columns, rows, paragraphs;
};

TEST(BatchTable, EqualsTheScreensTableCellForCell) {
  const std::filesystem::path before = std::filesystem::current_path();
  // The dialogue writes tab86 into the current directory, so the test moves to a scratch one and
  // goes back at the end.
  std::filesystem::current_path(MakeTempDir());
  NomogramSource data;
  data.path = PERFCALC_BUNDLED_DATA;
  const std::vector<Case> cases = {
      {"a takeoff over temperature, wind and pressure, with an obstacle and failed cells",
       R"({"task":"table","title":"Обь 25","runwayLength":3000,"clearwayLength":300,"obstaclePresent":1,)"
       R"("obstacleHeight":60,"obstacleDistance":4000,"columnKind":"temperature",)"
       R"("columnValues":[-20,0,15,30,45,55],"rowKind":"wind","rowValues":[-5,0,10],"paragraphKind":"pressure",)"
       R"("paragraphValues":[700,760]})",
       1, 0, 2, 3, {"-20", "0", "15", "30", "45", "55"}, {"-5", "0", "10"}, {"700", "760"}},
      {"a landing over friction on thin slush, with friction above 1",
       R"({"task":"table","kind":"landing","runwayState":6,"precipitationDepth":2,"columnKind":"friction",)"
       R"("columnValues":[0.3,0.4,0.5,0.6,1.2],"rowKind":"temperature","rowValues":[-10,30],)"
       R"("paragraphKind":"wind","paragraphValues":[-3,0]})",
       2, 1, 0, 2, {"0.3", "0.4", "0.5", "0.6", "1.2"}, {"-10", "30"}, {"-3", "0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ParsedRequest parsed = ParseBatchRequest(c.request);
    ASSERT_TRUE(parsed.request) << parsed.error;
    // The answer goes through its JSON text and back, so the exact comparisons below also require
    // that printing the numbers loses no bits.
    const nlohmann::json answer =
        nlohmann::json::parse(AnswerJson(RunBatchTask(*parsed.request, data, Calculations{})));

    // The same table typed into the dialogue, the other conditions held as
    // the batch request gives them.
    HeldConditions held = parsed.request->conditions;
    held.precipitationDepth = static_cast<std::uint8_t>(parsed.request->precipitationDepth);
    // The depth held on the screen is the takeoff's; a landing table shows
    // the landing's own, as the batch table does.
    if (c.menuChoice == 2) held.precipitationDepth = 0;
    ScriptedKeys keys;
    TextUi ui{keys};
    keys.Type("\r").Type(Cp(nlohmann::json::parse(c.request).value("title", "")) + "\r").Type(" ");
    // For the wind rows of the first case this types Down, Down, Enter, 3, Enter, then -5, 0 and
    // 10 with Enter after each, and a space to leave the screen.
    const auto parameter = [&](int downs, const std::vector<const char*>& values) {
      for (int i = 0; i < downs; ++i) keys.Press(kKeyDown);
      keys.Type("\r" + std::to_string(values.size()) + "\r");
      for (const char* value : values) keys.Type(std::string(value) + "\r");
      keys.Type(" ");
    };
    // Columns, rows, paragraphs is the order in which the dialogue asks.
    parameter(c.columnDowns, c.columns);
    parameter(c.rowDowns, c.rows);
    parameter(c.paragraphDowns, c.paragraphs);
    keys.Type(" ");
    NullProtocol protocol;
    RunCharacteristicsTable(ui, held, c.menuChoice == 1 ? TakeoffOrLanding::kTakeoff : TakeoffOrLanding::kLanding, false, data, protocol, Calculations{});
    // Keys left over would mean the dialogue ended early or skipped a question, and the file would
    // then not be the table meant.
    ASSERT_TRUE(keys.keys.empty());
    EXPECT_EQ(answer["file"].get<std::vector<std::string>>(), FileLinesUtf8("tab86"));

    // Cell for cell, to the last bit.
    TableRequest request = parsed.request->table.request;
    HeldConditions again = parsed.request->conditions;
    // The dialogue is compared only through its file, so the cells need this direct computation
    // from the request's own conditions.
    const TableResults results = ComputeTable(request, again, parsed.request->table.kind, false, data, protocol,
                                              Calculations{});
    int failed = 0;
    for (int k = 0; k < results.paragraphs; ++k)
      for (int j = 0; j < results.rows; ++j)
        for (int i = 0; i < results.columns; ++i) {
          const TableCell& cell = results.At(k, j, i);
          // The JSON arrays nest as paragraph, row, column, the same order as the arguments of At.
          const auto& mass = answer["mass"][k][j][i];
          const auto& speed = answer["speed"][k][j][i];
          // A failed value is null in the JSON. Mass and speed can fail separately, so each has
          // its own check, and the number is read only when present, as get would throw on null.
          EXPECT_EQ(mass.is_null(), cell.massFailed);
          EXPECT_EQ(speed.is_null(), cell.speedFailed);
          if (!mass.is_null()) {
            EXPECT_EQ(mass.get<double>(), cell.mass);
          }
          if (!speed.is_null()) {
            EXPECT_EQ(speed.get<double>(), cell.speed);
          }
          EXPECT_EQ(answer["calcErrors"][k][j][i].get<int>(), cell.calcError);
          failed += cell.massFailed;
        }
    // The column of 55 degrees gives 6 of the takeoff's 36 cells, so a count of 0 would mean
    // failed cells were never compared.
    if (c.menuChoice == 1) {
      EXPECT_GT(failed, 0);  // 55 degrees cannot take off
    }
    // If every cell failed, the comparison would match nulls with nulls and prove nothing about
    // the numbers.
    EXPECT_LT(failed, results.paragraphs * results.rows * results.columns);
  }
  std::filesystem::current_path(before);
}

}  // namespace
