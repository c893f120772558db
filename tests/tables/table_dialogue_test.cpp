// The table's dialogue driven by scripted keys: the whole way to the file,
// the checks and repeats that ask a parameter again, End, and the user's
// file when it cannot be written.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fixture_file.h"
#include "nomogram/atmosphere.h"
#include "platform/text/cp866.h"
#include "platform/screen/scripted_keys.h"
#include "table_test_support.h"
#include "shell/table_dialogue.h"
#include "shell/table_progress.h"

namespace {

std::string Trimmed(std::string row) {
  row.erase(row.find_last_not_of(' ') + 1);
  return row;
}

std::string ExampleFile() { return ExampleTableFile(); }

struct DialogueTest : ::testing::Test {
  std::filesystem::path before = std::filesystem::current_path();
  ScriptedKeys keys;
  TextUi ui{keys};
  TableFakes fakes;
  HeldConditions held;
  MemoryProtocol protocol;
  int runwayCalls = 0;

  void SetUp() override {
    std::filesystem::current_path(MakeTempDir());
    held.pressureAltitude = PressureAltitude(held.airfieldPressure);
    fakes.failRunway = [](double, double, double) { return true; };  // every cell fails, as in the example
    fakes.onRunwayCall = [this] { ++runwayCalls; };
  }
  void TearDown() override { std::filesystem::current_path(before); }

  // Runs the table; false when the script ran out before it returned.
  bool Run(TakeoffOrLanding kind = TakeoffOrLanding::kTakeoff, bool alternateAirfield = false) {
    try {
      RunCharacteristicsTable(ui, held, kind, alternateAirfield, NomogramSource{}, protocol, fakes.Make());
      return true;
    } catch (const ScriptExhausted&) {
      return false;
    }
  }

  // Whether the row read text (UTF-8, trailing blanks dropped) at any key.
  bool Showed(int row, const std::string& text) const {
    for (const TextScreen& screen : keys.screenAtKey)
      if (Trimmed(RowUtf8(screen, row)) == text) return true;
    return false;
  }
  bool ShowedCentred(int row, const std::string& text) const {
    const std::size_t length = Cp(text).size();
    return Showed(row, std::string((kScreenColumns - length) / 2, ' ') + text);
  }
  std::string RowAtKey(std::size_t key, int row) const { return Trimmed(RowUtf8(keys.screenAtKey.at(key), row)); }
  // The first cell, at any key, left in the terminal's black (background 0),
  // as "key k row r column c", or empty when every screen was cleared to
  // its own colours.
  std::string FirstBlackCell() const {
    for (std::size_t k = 0; k < keys.screenAtKey.size(); ++k)
      for (int r = 1; r <= kScreenRows; ++r)
        for (int c = 1; c <= kScreenColumns; ++c)
          if ((keys.screenAtKey[k].cells[r - 1][c - 1].attr >> 4) == 0)
            return "key " + std::to_string(k) + " row " + std::to_string(r) + " column " + std::to_string(c);
    return {};
  }
  std::string HeadRow() const {
    const std::string file = Utf8FromCp866(ReadBytes("tab86"));
    const std::size_t start = file.find("│");
    return start == std::string::npos ? "" : file.substr(start, file.find('\r', start) - start);
  }

  void Down(int times) {
    for (int i = 0; i < times; ++i) keys.Press(kKeyDown);
  }
  // A parameter: the kind as Down presses in the list, the count, the values.
  void TypeParameter(int downs, const std::string& count, std::initializer_list<const char*> values) {
    Down(downs);
    keys.Type("\r");
    keys.Type(count + "\r");
    for (const char* value : values) keys.Type(std::string(value) + "\r");
  }
  void TypeExample() {
    keys.Type("\r").Type("TEST\r").Type(" ");
    TypeExampleParameters();
  }
  // The example's three parameters, each ended by its key: temperature 60
  // to 100, wind 0, pressure 760.
  void TypeExampleParameters() {
    TypeParameter(0, "5", {"60", "70", "80", "90", "100"});
    keys.Type(" ");
    TypeParameter(2, "1", {"0"});
    keys.Type(" ");
    TypeParameter(3, "1", {"760"});
    keys.Type(" ");
  }
};

TEST_F(DialogueTest, TheWholeWayGivesTheExampleFile) {
  const HeldConditions entered = held;
  TypeExample();
  keys.Type(" ");  // the end screen's key
  ASSERT_TRUE(Run());
  EXPECT_TRUE(keys.keys.empty());
  EXPECT_EQ(ReadBytes("tab86"), ExampleFile());
  EXPECT_EQ(runwayCalls, 5);

  EXPECT_EQ(RowAtKey(0, 1), "                РАСЧЕТ ТАБЛИЦЫ ВЗЛЕТНО-ПОСАДОЧНЫХ ХАРАКТЕРИСТИК");
  EXPECT_EQ(RowAtKey(0, 6), " Введите имя файла: tab86");
  EXPECT_EQ(RowAtKey(1, 7), "   Введите  обозначение таблицы ( будет указано в заголовке):");
  EXPECT_EQ(RowAtKey(6, 16), " ввод.        Hажмите любую клавишу...");
  EXPECT_EQ(RowAtKey(7, 1), "Первый параметр (по горизонтали таблицы):");
  EXPECT_EQ(RowAtKey(8, 1), "Первый параметр (по горизонтали таблицы): Температура");
  EXPECT_EQ(RowAtKey(8, 3), "Введите количество значений первого параметра");
  EXPECT_EQ(RowAtKey(8, 4), "( от 5 до 15 (10) значений):");
  EXPECT_EQ(RowAtKey(10, 5), "Введите значения");
  EXPECT_EQ(RowAtKey(10, 6), " 1");
  EXPECT_TRUE(Showed(10, " 5    100"));
  EXPECT_TRUE(Showed(11, " Если допущена ошибка при вводе значений, нажмите Esc для"));
  EXPECT_TRUE(Showed(2, "Введите количество значений  (от 1 до 10) второго параметра: 1"));
  EXPECT_TRUE(Showed(1, "Третий параметр (абзацы таблицы):"));  // the third prompt ends its line
  EXPECT_TRUE(Showed(2, "Давление"));
  EXPECT_TRUE(Showed(4, "(от 1  до 7 (16) значений:1"));
  const TextScreen& end = keys.screenAtKey.back();
  EXPECT_EQ(Trimmed(RowUtf8(end, 3)), std::string(29, ' ') + "РАСЧЕТ ТАБЛИЦЫ ОКОНЧЕН");
  EXPECT_EQ(Trimmed(RowUtf8(end, 5)), std::string(24, ' ') + "Она находится в файле  tab86");
  EXPECT_TRUE(end.cursorVisible == false);
  EXPECT_TRUE(ui.screen.cursorVisible);  // the normal cursor is back
  EXPECT_EQ(held, entered);
  EXPECT_EQ(FirstBlackCell(), "");
}

// Blanks typed around the name are not part of it; control keys typed in
// the title are not taken, so the file's first line holds none.
TEST_F(DialogueTest, TheNameLosesItsBlanksAndTheTitleTakesNoControlKeys) {
  keys.Type("  tab2  \r").Type("A\x01" "B\x02\x1c\x1f" "C\r").Type(" ");
  TypeParameter(0, "5", {"60", "70", "80", "90", "100"});
  keys.Type(" ");
  TypeParameter(2, "1", {"0"});
  keys.Type(" ");
  TypeParameter(3, "1", {"760"});
  keys.Type("  ");
  ASSERT_TRUE(Run());
  EXPECT_FALSE(std::filesystem::exists("  tab2  "));
  const std::string file = ReadBytes("tab2");
  const std::string first = file.substr(0, file.find("\r\n"));
  EXPECT_NE(first.find("ABC"), std::string::npos) << first;
  for (unsigned char c : file) {
    if (c != '\r' && c != '\n') {
      EXPECT_GE(c, 0x20) << static_cast<int>(c);
    }
  }
  EXPECT_TRUE(Showed(5, std::string(24, ' ') + "Она находится в файле  tab2"));
}

TEST_F(DialogueTest, ProgressShowsTheThreeCurrentValuesInPlace) {
  TableRequest r;
  r.columnParameter = Parameter(TableParameterKind::kTemperature, {});
  r.rowParameter = Parameter(TableParameterKind::kFriction, {});
  r.paragraphParameter = Parameter(TableParameterKind::kPressure, {});
  held.airTemperature = -5;
  held.frictionCoefficient = 0.456;
  held.airfieldPressure = 1000;
  ShowTableProgress(ui, r, held);
  EXPECT_EQ(Trimmed(RowUtf8(ui.screen, 2)), "               ИДЕТ РАСЧЕТ ТАБЛИЦЫ. ТЕКУЩИЕ ЗНАЧЕНИЯ ПАРАМЕТРОВ:");
  EXPECT_EQ(Trimmed(RowUtf8(ui.screen, 4)), "    P аэр: 1000              К сц: 0.46               t:  -5");
}

// A kind chosen twice and friction on a dry runway ask again; out-of-bounds
// counts and a value that is not a number are asked again; Esc after the
// second parameter's values repeats that parameter only.
TEST_F(DialogueTest, ChecksAndRepeatsAskAgainAndTheLastAnswersCount) {
  keys.Type("\r").Type("TEST\r").Type(" ");
  Down(1);
  keys.Type("\r");  // friction on a dry runway
  keys.Type(" ");   // its message's key
  keys.Type("\r");  // temperature
  keys.Type("4\r").Type("16\r").Type("x\r").Type("5\r");
  keys.Type("60\r").Type("abc\r").Type("70\r").Type("80\r90\r100\r").Type(" ");
  TypeParameter(2, "2", {"0", "5"});
  keys.Type("\x1b");  // repeat the second parameter
  TypeParameter(2, "1", {"0"});
  keys.Type(" ");
  keys.Type("\r");  // temperature again, as the third parameter
  keys.Type(" ");
  TypeParameter(3, "0", {});
  keys.Type("8\r").Type("1\r").Type("760\r").Type(" ").Type(" ");
  ASSERT_TRUE(Run());
  EXPECT_TRUE(keys.keys.empty());
  EXPECT_EQ(ReadBytes("tab86"), ExampleFile());

  EXPECT_TRUE(Showed(3, "При таком состоянии ВПП  ВПХ не зависят от коэф.сцепления"));
  // The first parameter is asked again below the message, on the same screen.
  EXPECT_TRUE(Showed(5, "Первый параметр (по горизонтали таблицы): Температура"));
  EXPECT_TRUE(Showed(1, "Первый параметр (по горизонтали таблицы): Коэф. сцепления"));
  EXPECT_TRUE(Showed(8, "( от 5 до 15 (10) значений):4"));
  EXPECT_TRUE(Showed(9, "( от 5 до 15 (10) значений):16"));
  EXPECT_TRUE(Showed(10, "( от 5 до 15 (10) значений):x"));
  EXPECT_TRUE(Showed(13, " 1    60"));
  EXPECT_TRUE(Showed(14, " 2    abc"));
  EXPECT_TRUE(Showed(14, " 2    70"));
  EXPECT_TRUE(Showed(1, " ПОВТОРHЫЙ ВВОД"));
  EXPECT_TRUE(Showed(3, "Второй параметр (по вертикали таблицы): Ветер"));
  EXPECT_TRUE(Showed(3, "Этот параметр уже задавался!"));
  EXPECT_TRUE(Showed(4, "(от 1  до 7 (16) значений:0"));
  EXPECT_TRUE(Showed(5, "(от 1  до 7 (16) значений:8"));
  EXPECT_EQ(keys.Beeps(), 0u);
  EXPECT_EQ(FirstBlackCell(), "");
}

// The count and value fields edit as every other field: "15", Left,
// Backspace gives 5 (not 1); "70", Home, "-" gives -70 (not "70-"); "88",
// Left, Delete, End, "0" gives 80.
TEST_F(DialogueTest, CountsAndValuesAreEditedAsInEveryField) {
  keys.Type("\r").Type("TEST\r").Type(" ");
  keys.Type("\r15");  // temperature; its count
  keys.Press(kKeyLeft).Press(kKeyBackspace);
  keys.Type("\r").Type("60\r").Type("70");
  keys.Press(kKeyHome);
  keys.Type("-\r").Type("88");
  keys.Press(kKeyLeft).Press(kKeyDelete);
  keys.Press(kKeyEnd);
  keys.Type("0\r").Type("90\r").Type("100\r").Type(" ");
  TypeParameter(2, "1", {"0"});
  keys.Type(" ");
  TypeParameter(3, "1", {"760"});
  keys.Type(" ").Type(" ");
  ASSERT_TRUE(Run());
  EXPECT_TRUE(keys.keys.empty());
  EXPECT_EQ(HeadRow(), "│U\\Т │   60│  -70│   80│   90│  100│");
  EXPECT_EQ(runwayCalls, 5);
}

// Friction refused again and again as the first parameter: each attempt is
// asked at the place of the second, so the messages never reach the rows of
// the pick list (10 to 15).
TEST_F(DialogueTest, RepeatedRefusalsDoNotPileUpUnderThePickList) {
  keys.Type("\r").Type("TEST\r").Type(" ");
  for (int attempt = 0; attempt < 4; ++attempt) {
    Down(1);
    keys.Type("\r").Type(" ");  // friction on a dry runway; its message's key
  }
  TypeExampleParameters();
  keys.Type(" ");
  ASSERT_TRUE(Run());
  EXPECT_TRUE(keys.keys.empty());
  EXPECT_EQ(ReadBytes("tab86"), ExampleFile());
  const std::string message = "При таком состоянии ВПП  ВПХ не зависят от коэф.сцепления";
  EXPECT_TRUE(Showed(3, message));
  EXPECT_TRUE(Showed(7, message));
  for (int row = 9; row <= kScreenRows; ++row) EXPECT_FALSE(Showed(row, message)) << row;
}

TEST_F(DialogueTest, EndStopsTheTableAndLeavesAnExistingFileAsItWas) {
  std::ofstream("tab86") << "old";
  const HeldConditions start = held;
  keys.Type("\r").Type("\r").Type(" ");
  TypeParameter(0, "5", {"60", "70", "80", "90", "100"});
  keys.Press(kKeyEnd);
  ASSERT_TRUE(Run());
  EXPECT_TRUE(keys.keys.empty());
  EXPECT_EQ(ReadBytes("tab86"), "old");
  EXPECT_EQ(runwayCalls, 0);
  EXPECT_EQ(held.airTemperature, start.airTemperature);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator()), 1);
}

struct UnwritableCase {
  const char* what;
  std::string typedName;  // keys for the name field
  const char* message;
};

TEST_F(DialogueTest, ANameThatCannotBeWrittenIsReportedAndAskedAgain) {
  std::filesystem::create_directory("plans");
  const std::vector<UnwritableCase> cases = {
      {"no such directory", "nodir/tab86\r", "Ошибка: нельзя записать файл nodir/tab86: нет такого каталога"},
      {"a directory", "plans\r", "Ошибка: нельзя записать файл plans: на этом месте каталог"},
      {"an empty name", "\xff\xff\xff\xff\xff\r", "Ошибка: не задано имя файла"},
      {"a device", "/dev/null\r", "Ошибка: нельзя записать файл /dev/null: это не обычный файл"},
  };
  for (const UnwritableCase& c : cases) {
    SCOPED_TRACE(c.what);
    keys = ScriptedKeys{};
    for (char ch : c.typedName) {
      if (ch == '\xff') keys.Press(kKeyDelete);
      else keys.Type(std::string(1, ch));
    }
    keys.Type(" ");     // the message's key
    keys.Type("\x1b");  // Esc at the name asked again: no table
    ASSERT_TRUE(Run());
    EXPECT_TRUE(keys.keys.empty());
    EXPECT_TRUE(ShowedCentred(11, c.message));
    EXPECT_TRUE(Showed(10, "   В этот файл записать нельзя: исправьте имя (Esc - выход без записи)"));
    EXPECT_EQ(runwayCalls, 0);
    EXPECT_TRUE(ui.screen.cursorVisible);
  }
  EXPECT_FALSE(std::filesystem::exists("tab86"));
}

// The refused name is offered again for correction; the corrected name
// goes on to the table as if it had been typed first.
TEST_F(DialogueTest, TheNameAskedAgainOffersTheRefusedOneAndGoesOn) {
  keys.Type("nodir/tab86\r").Type(" ");
  keys.Type("tab86\r");  // the first character replaces the offered name
  keys.Type("TEST\r").Type(" ");
  TypeExampleParameters();
  keys.Type(" ");
  ASSERT_TRUE(Run());
  EXPECT_TRUE(keys.keys.empty());
  EXPECT_TRUE(Showed(6, " Введите имя файла: nodir/tab86"));
  EXPECT_EQ(ReadBytes("tab86"), ExampleFile());
}

// The file cannot be written when the table is done (its directory is
// gone): the computed table is not lost, another name is asked for it.
TEST_F(DialogueTest, AWriteThatFailsAtTheEndAsksAnotherNameForTheSameTable) {
  std::filesystem::create_directory("sub");
  fakes.onRunwayCall = [&] {
    if (++runwayCalls == 5) std::filesystem::remove("sub");
  };
  keys.Type("sub/t\r").Type("TEST\r").Type(" ");
  TypeExampleParameters();
  keys.Type(" ");         // the message's key
  keys.Type("tab86\r");  // another name
  keys.Type(" ");         // the end screen's key
  ASSERT_TRUE(Run());
  EXPECT_TRUE(keys.keys.empty());
  EXPECT_TRUE(ShowedCentred(11, "Ошибка: нельзя записать файл sub/t: нет такого каталога"));
  EXPECT_EQ(ReadBytes("tab86"), ExampleFile());
  EXPECT_EQ(runwayCalls, 5);  // not computed again
  EXPECT_TRUE(Showed(5, std::string(24, ' ') + "Она находится в файле  tab86"));
}

// The file cannot be written when the table is done (here: the file size
// limit is met): the existing file stays, no temporary is left, the held
// conditions stay as entered, and the dialogue returns.
TEST_F(DialogueTest, AFailedWriteLeavesTheExistingFileIntact) {
  std::ofstream("tab86") << "old";
  const HeldConditions entered = held;
  signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  fakes.onRunwayCall = [&] {
    if (++runwayCalls == 5) {
      rlimit small = saved;
      small.rlim_cur = 100;
      setrlimit(RLIMIT_FSIZE, &small);
    }
  };
  TypeExample();
  keys.Type(" ");
  keys.Type(" ");     // the message's key
  keys.Type("\x1b");  // Esc at the name asked again
  const bool returned = Run();
  setrlimit(RLIMIT_FSIZE, &saved);
  ASSERT_TRUE(returned);
  EXPECT_TRUE(keys.keys.empty());
  EXPECT_EQ(ReadBytes("tab86"), "old");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator()), 1);
  EXPECT_TRUE(ShowedCentred(11, "Ошибка: нельзя записать файл tab86: файл слишком велик"));
  EXPECT_EQ(held, entered);
}

TEST_F(DialogueTest, ALandingTableIsHeadedAsOne) {
  TypeExample();
  keys.Type(" ");
  ASSERT_TRUE(Run(TakeoffOrLanding::kLanding));
  const std::string file = Utf8FromCp866(ReadBytes("tab86"));
  EXPECT_EQ(file.substr(0, file.find('\r')), "*** TEST ***  ПАРАМЕТРЫ ПОСАДКИ ИЛ-86  (М макс / Vн.т.)");
}

// A landing table says what its landing used: the depth of the landing
// (held in its depth code; the held depth is the takeoff's), the alternate
// airfield and the cross wind.
TEST_F(DialogueTest, ALandingTableShowsTheLandingsDepthAirfieldAndCrossWind) {
  held.runwayState = RunwayState::kSlushOrWetSnow;
  held.precipitationDepth = 0;  // the takeoff's
  held.depthCode = 2;           // the landing's 2 mm
  held.runwayCategory = kCategorySlushThin;
  held.crossWind = -4;
  const HeldConditions entered = held;
  TypeExample();
  keys.Type(" ");
  ASSERT_TRUE(Run(TakeoffOrLanding::kLanding, true));
  const std::string file = Utf8FromCp866(ReadBytes("tab86"));
  std::vector<std::string> lines;
  for (std::size_t start = 0, end; (end = file.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(file.substr(start, end - start));
  ASSERT_EQ(lines.size(), 15u);
  EXPECT_EQ(lines[2], "Сост. ВПП: Слякоть,мокрый снег  Толщ. осадков  2  К сц. 0.70");
  EXPECT_EQ(lines[5], "Аэродром запасной    Ветер бок. -4.0");
  EXPECT_EQ(lines[14], "999.9 / 999 - посадка невозможна или выход за пределы шкал номограммы");
  EXPECT_EQ(held, entered);
}

}  // namespace
