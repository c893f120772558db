// The file for printing, byte for byte: the example table, the ending of
// the third line for each condition that is not varied, the widths of 5 and
// 15 columns, the landing header and the obstacle line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "fixture_file.h"
#include "nomogram/atmosphere.h"
#include "platform/text/cp866.h"
#include "tables/table_compute.h"
#include "table_test_support.h"
#include "tables/table_file.h"
#include "chains/runway_rules.h"

namespace {

using K = TableParameterKind;

// Binary mode keeps the bytes as they are on disk, which the comparison with the example needs. A
// file that does not open gives an empty string, so a table that was never written shows up as a
// mismatch, not as an error here.
std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs a test in a fresh current directory, where the table file goes.
struct InTempDir : ::testing::Test {
  // Taken when the fixture is constructed, before SetUp changes the directory, so TearDown can put
  // it back. The current directory belongs to the whole process: left changed, it would move the
  // relative paths of the tests that run afterwards.
  std::filesystem::path before = std::filesystem::current_path();
  void SetUp() override { std::filesystem::current_path(MakeTempDir()); }
  void TearDown() override { std::filesystem::current_path(before); }
};

// The initial conditions of a run, derived as the takeoff screen derives them.
HeldConditions TakeoffHeld() {
  // The pressure altitude and the runway category are stored, not worked out on reading, so they
  // have to be set here from the pressure and the runway state. A test that changes the state or
  // the depth afterwards must derive the category again.
  HeldConditions c;
  c.pressureAltitude = PressureAltitude(c.airfieldPressure);
  c.runwayCategory = DeriveRunwayCategory(c.runwayState, 0);
  c.depthCode = 100;  // air conditioning on
  return c;
}

TableRequest ExampleRequest() {
  TableRequest r;
  // A relative name, so a test that writes this request needs the InTempDir fixture.
  r.fileName = "tab86";
  r.tableTitle = "TEST";
  r.columnParameter = {K::kTemperature, Cp("Температура"), {60, 70, 80, 90, 100}};
  r.rowParameter = {K::kWind, Cp("Ветер"), {0}};
  r.paragraphParameter = {K::kPressure, Cp("Давление"), {760}};
  return r;
}

using ExampleFile = InTempDir;

// The example of the table on the bundled data under the real calculations:
// every temperature is above the permitted maximum, so every cell fails.
TEST_F(ExampleFile, IsWrittenByteForByteFromTheRealCalculations) {
  // Not const: ComputeTable takes the request by reference and may change its values, as it does
  // with a friction above 1.
  TableRequest request = ExampleRequest();
  HeldConditions held = TakeoffHeld();
  NomogramSource data;
  data.path = PERFCALC_BUNDLED_DATA;
  NullProtocol protocol;
  const TableResults results = ComputeTable(request, held, TakeoffOrLanding::kTakeoff, false, data, protocol, Calculations{});
  WriteTableFile(request, results, held, TakeoffOrLanding::kTakeoff, false);

  const std::string expected = ExampleTableFile();
  EXPECT_EQ(ReadBytes("tab86"), expected);
  // The file shows the same nines whatever made a cell fail, so the reason is checked on the
  // results themselves.
  for (const TableCell& cell : results.cells) EXPECT_EQ(cell.calcError, kCalcTemperatureTooHigh);
}

// A table of the given parameters whose cells all hold mass 187.25 and V1 251.5.
std::vector<std::string> LinesOf(const TableRequest& r, const HeldConditions& c,
                                 TakeoffOrLanding kind = TakeoffOrLanding::kTakeoff, bool alternateAirfield = false) {
  TableResults results;
  // The three counts must agree with the request's values, since the cells lie in one flat vector.
  // Two paragraphs, two rows and five columns need 20 cells.
  results.paragraphs = static_cast<int>(r.paragraphParameter.values.size());
  results.rows = static_cast<int>(r.rowParameter.values.size());
  results.columns = static_cast<int>(r.columnParameter.values.size());
  results.cells.assign(static_cast<std::size_t>(results.paragraphs * results.rows * results.columns),
                       TableCell{187.25, 251.5, kCalcOk, false, false});
  std::vector<std::string> lines = TableFileLines(r, results, c, kind, alternateAirfield);
  // Converted so that the tests can compare with UTF-8 literals. From here on size() and substr()
  // count bytes, not characters.
  for (std::string& line : lines) line = Utf8FromCp866(line);
  return lines;
}

TableParameter Of(K kind, std::vector<double> values) {
  // The kind's number is the index, so the names must stand in the order of the enum, with an
  // unused entry at 0.
  const char* names[] = {"", "Температура", "Коэф. сцепления", "Ветер", "Давление"};
  return {kind, Cp(names[static_cast<int>(kind)]), std::move(values)};
}

struct FixedConditionCase {
  const char* what;
  K column, row, paragraph;
  int runwayState;
  double depth, headWind;
  std::vector<const char*> headerFromLine3;  // line 3 and what follows up to the cross-wind line
};

constexpr const char* kUnitsLine = "Ед.: длины м, уклон %, P мм рт.ст., Т °C, U м/с (<0 попутный), М т, V км/ч";

TEST(TableFileHeader, EndsLineThreeWithTheConditionThatIsNotVaried) {
  const std::vector<FixedConditionCase> cases = {
      {"temperature fixed", K::kWind, K::kPressure, K::kFriction, 6, 2, 0,
       {"Сост. ВПП: Слякоть,мокрый снег  Толщ. осадков  2  Темпер.  15", ""}},
      {"friction fixed, dry", K::kTemperature, K::kWind, K::kPressure, 1, 0, 0,
       {"Сост. ВПП: Сухая                Толщ. осадков  0", ""}},
      {"friction fixed, thin slush", K::kTemperature, K::kWind, K::kPressure, 6, 3, 0,
       {"Сост. ВПП: Слякоть,мокрый снег  Толщ. осадков  3  К сц. 0.70", "", ""}},
      {"pressure fixed", K::kTemperature, K::kWind, K::kFriction, 7, 1, 0,
       {"Сост. ВПП: Сухой снег           Толщ. осадков  1  P аэр 760", ""}},
      {"a state name of 19 characters fills its places; deep slush shows no friction", K::kTemperature, K::kWind, K::kPressure, 6, 12,
       0, {"Сост. ВПП: Слякоть,мокрый снег  Толщ. осадков 12", ""}},
      {"head wind fixed", K::kTemperature, K::kFriction, K::kPressure, 6, 0, 7,
       {"Сост. ВПП: Слякоть,мокрый снег  Толщ. осадков  0  Ветер вст.   7", ""}},
      {"tail wind fixed", K::kTemperature, K::kFriction, K::kPressure, 6, 0, -5,
       {"Сост. ВПП: Слякоть,мокрый снег  Толщ. осадков  0  Ветер поп.    5", ""}},
  };
  for (const FixedConditionCase& k : cases) {
    SCOPED_TRACE(k.what);
    HeldConditions c = TakeoffHeld();
    c.runwayState = static_cast<RunwayState>(k.runwayState);
    c.precipitationDepth = static_cast<std::uint8_t>(k.depth);
    // Derived again because TakeoffHeld used the initial state and a depth of 0. Without this the
    // category would not belong to the state and depth of the case.
    c.runwayCategory = DeriveRunwayCategory(c.runwayState, k.depth);
    c.headWind = k.headWind;
    TableRequest r;
    r.columnParameter = Of(k.column, {1, 2, 3, 4, 5});
    r.rowParameter = Of(k.row, {1});
    r.paragraphParameter = Of(k.paragraph, {1});
    const std::vector<std::string> lines = LinesOf(r, c);
    std::vector<std::string> expected(k.headerFromLine3.begin(), k.headerFromLine3.end());
    expected.insert(expected.end(), {"Ветер бок.  0.0", kUnitsLine});
    std::vector<std::string> header(lines.begin() + 2, lines.begin() + 2 + expected.size());
    EXPECT_EQ(header, expected);
    // The top rule must follow at once, which catches an extra header line. The corner is one
    // character but three bytes in UTF-8.
    EXPECT_EQ(lines[2 + expected.size()].substr(0, 3), "┌");
  }
}

TEST(TableFileLayout, FiveAndFifteenColumnsGiveLinesOfThirtySixAndNinetySixCharacters) {
  HeldConditions c = TakeoffHeld();
  TableRequest r;
  r.tableTitle = "";
  r.rowParameter = Of(K::kFriction, {0.3, 0.45});
  r.paragraphParameter = Of(K::kWind, {-5, 10});
  r.columnParameter = Of(K::kTemperature, {-30, -25, -20, -15, -10});
  const std::vector<std::string> five = LinesOf(r, c);
  EXPECT_EQ(five[0], "***  ***  ПАРАМЕТРЫ ВЗЛЕТА  ИЛ-86  (М макс / V1)");
  // The row parameter's sign stands before the backslash, the column's after it. The label takes 6
  // characters with its borders and each column 6 more: 6 + 5 * 6 = 36, and 6 + 15 * 6 = 96.
  EXPECT_EQ(five[7], "│СЦ\\Т│  -30│  -25│  -20│  -15│  -10│");
  EXPECT_EQ(five[9], "│ Ветер----------------    -5 -----│");
  EXPECT_EQ(five[10], "│0.30│187.2│187.2│187.2│187.2│187.2│");  // 187.25 to one decimal: the even tenth
  EXPECT_EQ(five[11], "│    │  252│  252│  252│  252│  252│");   // 251.5: the even integer
  EXPECT_EQ(five[12], "│0.45│187.2│187.2│187.2│187.2│187.2│");
  EXPECT_EQ(five[14], "│ Ветер----------------    10 -----│");
  // Four header lines, the cross wind and the units, three lines that open the table, then for
  // each of two paragraphs a heading and two lines (mass, speed) per row, the bottom rule and the
  // line about the nines: 21.
  EXPECT_EQ(five.size(), 4u + 2 + 3 + 2 * (1 + 2 * 2) + 1 + 1);

  r.columnParameter = Of(K::kTemperature, {-30, -25, -20, -15, -10, -5, 0, 5, 10, 15, 20, 25, 30, 35, 40});
  const std::vector<std::string> fifteen = LinesOf(r, c);
  // Ten more columns add 60 characters, all of them dashes after the value: 5 + 60 = 65.
  EXPECT_EQ(fifteen[9], "│ Ветер----------------    -5 " + std::string(65, '-') + "│");
  // Every line of the table itself, from the top rule to the bottom rule.
  for (std::size_t n = 6; n + 1 < fifteen.size(); ++n) {
    SCOPED_TRACE(fifteen[n]);
    // Back in CP866 each character is one byte, so size() is the printed width.
    EXPECT_EQ(Cp866FromUtf8(fifteen[n]).size(), 96u);
  }
}

TEST(TableFileLayout, LandingHeaderAndTheObstacleLine) {
  HeldConditions c = TakeoffHeld();
  c.runwayLength = 3200;
  c.runwaySlope = -1.5;
  c.airConditioningOn = 0;
  c.obstaclePresent = 1;
  c.obstacleHeight = 60;
  c.obstacleDistance = 4500;
  TableRequest r;
  r.tableTitle = Cp("Внуково 24");
  r.columnParameter = Of(K::kPressure, {700, 720, 740, 760, 780});
  r.rowParameter = Of(K::kTemperature, {-10.5});
  r.paragraphParameter = Of(K::kFriction, {0.6});
  const std::vector<std::string> lines = LinesOf(r, c, TakeoffOrLanding::kLanding);
  EXPECT_EQ(lines[0], "*** Внуково 24 ***  ПАРАМЕТРЫ ПОСАДКИ ИЛ-86  (М макс / Vн.т.)");
  EXPECT_EQ(lines[1], "ВПП 3200  Уклон -1.5  Закр. 40  СКВ Выкл.");
  EXPECT_EQ(lines[3], " Н преп = 60  S преп = 4500");
  EXPECT_EQ(lines[7], "│Т\\Р │  700│  720│  740│  760│  780│");
  EXPECT_EQ(lines[9], "│ Коэф. сцепления------  0.60 -----│");
  // The row value -10.5 is printed as an integer, and the tie goes to the even -10; rounding away
  // from zero would give -11.
  EXPECT_EQ(lines[10], "│ -10│187.2│187.2│187.2│187.2│187.2│");
}

// The lines added to the layout: the landing's airfield and the cross wind
// the cells used, the units, and what the nines mean.
TEST(TableFileLayout, SaysTheAirfieldTheCrossWindTheUnitsAndTheNines) {
  struct Case {
    const char* what;
    TakeoffOrLanding kind;
    bool alternate;
    double crossWind;
    const char* conditionsLine;
    const char* ninesLine;
  };
  // The cross wind is shown to one decimal in four places, so 3.42 becomes " 3.4", while -12.0
  // needs five and makes the line longer.
  const std::vector<Case> cases = {
      {"takeoff", TakeoffOrLanding::kTakeoff, false, 3.42, "Ветер бок.  3.4",
       "999.9 / 999 - взлет невозможен или выход за пределы шкал номограммы"},
      {"takeoff, the alternate flag has no say", TakeoffOrLanding::kTakeoff, true, -12, "Ветер бок. -12.0",
       "999.9 / 999 - взлет невозможен или выход за пределы шкал номограммы"},
      {"landing at the destination", TakeoffOrLanding::kLanding, false, 0, "Аэродром назначения  Ветер бок.  0.0",
       "999.9 / 999 - посадка невозможна или выход за пределы шкал номограммы"},
      {"landing at the alternate", TakeoffOrLanding::kLanding, true, 7.5, "Аэродром запасной    Ветер бок.  7.5",
       "999.9 / 999 - посадка невозможна или выход за пределы шкал номограммы"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    HeldConditions c = TakeoffHeld();
    c.crossWind = k.crossWind;
    TableRequest r;
    r.columnParameter = Of(K::kTemperature, {1, 2, 3, 4, 5});
    r.rowParameter = Of(K::kWind, {1});
    r.paragraphParameter = Of(K::kPressure, {1});
    const std::vector<std::string> lines = LinesOf(r, c, k.kind, k.alternate);
    // One paragraph with one row gives 14 lines. This is an ASSERT because the checks below index
    // into the lines; a failure ends the whole test, not just this case.
    ASSERT_EQ(lines.size(), 4u + 2 + 3 + 3 + 1 + 1);
    EXPECT_EQ(lines[3], "");  // the layout's line 4 stays where it was
    EXPECT_EQ(lines[4], k.conditionsLine);
    EXPECT_EQ(lines[5], kUnitsLine);
    EXPECT_EQ(lines[6].substr(0, 3), "┌");
    EXPECT_EQ(lines[lines.size() - 2].substr(0, 3), "└");
    EXPECT_EQ(lines.back(), k.ninesLine);
  }
}

}  // namespace
