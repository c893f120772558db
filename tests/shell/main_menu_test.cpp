// The main menu and the run around it: what it shows, what the prompt
// takes, where the items lead, the protocol file's life, the held
// conditions across screens.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../platform/png_read_back.h"
#include "shell/main_menu.h"
#include "shell_harness.h"

namespace {

const char* kRunwayPrompt = " Длина ВПП,м                      ";

TEST(MainMenu, ShowsTheMenuWithThePromptOnTheLastChoice) {
  ShellHarness h;
  h.keys.Type("5\r");
  ASSERT_TRUE(h.RunMenu());
  const TextScreen& shown = h.keys.screenAtKey.at(0);
  EXPECT_EQ(Utf8FromCp866(TextAt(shown, 1, 1, 1)), "╔");
  EXPECT_EQ(Utf8FromCp866(TextAt(shown, 25, 80, 1)), "╝");
  EXPECT_EQ(Utf8FromCp866(TextAt(shown, 9, 17, 1)), "╔");
  EXPECT_EQ(Utf8FromCp866(TextAt(shown, 22, 61, 1)), "╝");
  EXPECT_EQ(Utf8FromCp866(TextAt(shown, 2, 65, 11)), "Версия 9.3К");
  EXPECT_EQ(ShownRow(shown, 5).substr(ShownRow(shown, 5).find("РАСЧЕТ")), "РАСЧЕТ ВЗЛЕТНО-ПОСАДОЧНЫХ ХАРАКТЕРИСТИК ИЛ-86                 ║");
  EXPECT_EQ(AttrAt(shown, 5, CentredColumn(Cp("РАСЧЕТ ВЗЛЕТНО-ПОСАДОЧНЫХ ХАРАКТЕРИСТИК ИЛ-86"))), 0x1E);
  const char* items[] = {"1 - взлетные характеристики  ", "2 - посадочные характеристики",
                         "3 - ожидаемый уровень шума   ", "4 - взлет при заданнном шуме ",
                         "5 - конец работы             "};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(Utf8FromCp866(TextAt(shown, 10 + 2 * i, 26, 29)), items[i]);  // all from column 26
    EXPECT_EQ(AttrAt(shown, 10 + 2 * i, 26), 0x1F);
  }
  EXPECT_EQ(Utf8FromCp866(TextAt(shown, 20, 30, 13)), " Ваш выбор: 1");
  EXPECT_EQ(AttrAt(shown, 20, 42), 0x70);
  EXPECT_EQ(shown.cursorColumn, 42);
  EXPECT_EQ(shown.cursorRow, 20);
}

TEST(MainMenu, TheComponentWindProgramShowsItsVersion) {
  ShellHarness h(WindEntry::kComponents);
  h.keys.Type("5\r");
  ASSERT_TRUE(h.RunMenu());
  EXPECT_EQ(Utf8FromCp866(TextAt(h.keys.screenAtKey.at(0), 2, 65, 11)), "Версия 9.3 ");
}

TEST(MainMenu, ItemFiveDeletesTheProtocolFileAndSixKeepsIt) {
  ShellHarness five;
  five.keys.Type("5\r");
  ASSERT_TRUE(five.RunMenu());
  EXPECT_FALSE(five.ProtocolExists());

  ShellHarness six;
  six.keys.Type("6\r");
  ASSERT_TRUE(six.RunMenu());
  EXPECT_TRUE(six.ProtocolExists());
  EXPECT_EQ(six.ProtocolText(), "");
}

TEST(MainMenu, TheProtocolFileIsCreatedEmptyWhenTheRunStarts) {
  ShellHarness h;
  { std::ofstream(h.ProtocolPath()) << "from an earlier run"; }
  EXPECT_FALSE(h.RunMenu());  // no keys: the run waits at the menu
  EXPECT_EQ(h.ProtocolText(), "");
}

TEST(MainMenu, ZeroAndSevenAreRefusedWithABeep) {
  ShellHarness h;
  h.keys.Type("0\r7\r6\r");
  ASSERT_TRUE(h.RunMenu());
  EXPECT_EQ(h.keys.Beeps(), 2u);
  EXPECT_EQ(h.keys.screenAtKey.size(), 6u);  // all in the one field
}

TEST(MainMenu, EscAtThePromptRunsTheLastChoice) {
  ShellHarness h;
  h.keys.Type("\x1b");  // right after the start: item 1
  h.keys.Type("\x1b");  // Esc in the heading field: back to the menu
  h.keys.Type("5\r");
  ASSERT_TRUE(h.RunMenu());
  const TextScreen& takeoff = h.keys.screenAtKey.at(1);
  EXPECT_EQ(Utf8FromCp866(TextAt(takeoff, 2, 4, 19)), " Курс взлета, град.");
  EXPECT_EQ(Utf8FromCp866(TextAt(h.keys.screenAtKey.at(2), 20, 30, 13)), " Ваш выбор: 1");
}

TEST(MainMenu, EachItemLeadsToItsScreenAndEscInItsFirstFieldBack) {
  struct Case {
    const char* item;
    WindEntry windEntry;
    int firstRow;
    const char* header;  // centred in the top border
  };
  const Case cases[] = {
      {"2", WindEntry::kHeadingAndSpeed, 2, " Посадочные характеристики Ил-86"},
      {"2", WindEntry::kComponents, 3, " Посадочные характеристики Ил-86"},
      {"3", WindEntry::kHeadingAndSpeed, 3, " Шум на местности, создаваемый Ил-86 на взлете "},
      {"4", WindEntry::kComponents, 3, " Взлет Ил-86 при установленном уровне шума "},
  };
  for (const Case& c : cases) {
    ShellHarness h(c.windEntry);
    h.keys.Type(c.item).Type("\r\x1b").Type("5\r");
    ASSERT_TRUE(h.RunMenu()) << c.item;
    const TextScreen& screen = h.keys.screenAtKey.at(2);
    EXPECT_EQ(screen.cursorRow, c.firstRow) << c.item;
    EXPECT_EQ(screen.cursorColumn, kTakeoffFieldColumn) << c.item;
    const std::string header = Cp(c.header);
    EXPECT_EQ(TextAt(screen, 1, CentredColumn(header), static_cast<int>(header.size())), header) << c.item;
    EXPECT_EQ(Utf8FromCp866(TextAt(h.keys.screenAtKey.at(3), 20, 30, 13)), std::string(" Ваш выбор: ") + c.item);
  }
}

// A takeoff run from the menu to the key prompt, with all values offered
// accepted but the clearway.
void TypeTakeoffToThePrompt(ScriptedKeys& keys, const TakeoffKeys& fields = {}) {
  keys.Type("1\r");
  TypeTakeoff(keys, fields);
  keys.Type("\r");  // the actual mass offered
}

TEST(MainMenu, TakeoffRunReachesTheSpeedsAndTheKeyPrompt) {
  ShellHarness h;
  TypeTakeoffToThePrompt(h.keys);
  h.keys.Type("\x1b" "5\r");
  ASSERT_TRUE(h.RunMenu());
  EXPECT_EQ(h.fake.speedsCalls.size(), 1u);
  const std::size_t promptKey = h.keys.screenAtKey.size() - 3;  // the Esc
  const TextScreen& prompt = h.keys.screenAtKey.at(promptKey);
  EXPECT_EQ(ShownRow(prompt, 24), RowOf({{1, "║"}, {CentredColumn(Cp(" Повторение расчета - любая другая клавиша ")),
                                                      " Повторение расчета - любая другая клавиша "},
                                          {80, "║"}}));
  EXPECT_NE(ShownRow(prompt, 21).find("Принятия решения"), std::string::npos);
  // Esc clears the screen and the menu comes back.
  EXPECT_EQ(Utf8FromCp866(TextAt(h.keys.screenAtKey.at(promptKey + 1), 20, 30, 13)), " Ваш выбор: 1");
}

TEST(MainMenu, AnyOtherKeyAtThePromptStartsTheTakeoffOverWithTheLastValues) {
  ShellHarness h;
  TakeoffKeys first;
  first.runway = "3000";
  TypeTakeoffToThePrompt(h.keys, first);
  h.keys.Press(kKeyDown);  // an arrow starts the screen over too
  h.keys.Type("\r\r");     // heading; runway offered 3000
  EXPECT_FALSE(h.RunMenu());
  const TextScreen& secondRound = ScreenAtLastKey(h.keys);
  EXPECT_EQ(TextAt(secondRound, 3, kTakeoffFieldColumn, 4), "3000");
  EXPECT_EQ(TextAt(secondRound, 4, 4, 34), std::string(34, ' '));  // the screen was cleared
  EXPECT_EQ(Utf8FromCp866(TextAt(secondRound, 3, 4, 34)), kRunwayPrompt);
}

// The chart is computed, saved as an image and its progress told on the
// text screen; a key then leads back to the menu.
TEST(MainMenu, SpaceAtTheTakeoffPromptDrawsTheChartAndSavesIt) {
  ShellHarness h;
  int shows = 0;
  h.ShowChartsLikeAWindow(shows);
  TypeTakeoffToThePrompt(h.keys);
  h.keys.Press(kKeySpace).Type("x");  // the chart, then its final key
  EXPECT_FALSE(h.RunMenu());
  EXPECT_TRUE(std::filesystem::exists(h.dir + "/chart86.png"));
  EXPECT_EQ(h.fake.runwayCalls.size(), 441u);  // the result screen's, then 4 curves of 110 points
  const TextScreen& done = ScreenAtLastKey(h.keys);
  EXPECT_NE(ShownRow(done, 12).find(" Расчет окончен. Нажмите любую клавишу "), std::string::npos);
  EXPECT_NE(ShownRow(done, 15).find("chart86.png"), std::string::npos);
  EXPECT_EQ(Utf8FromCp866(TextAt(h.keys.shown, 20, 30, 13)), " Ваш выбор: 1");  // waiting at the menu
  EXPECT_EQ(shows, 6);  // the frame, four curves, the end
  // The file is the picture for reading without the program: the legend's
  // "+10" in its curve's colour, the conditions where the screen has its
  // white key prompt bar.
  const ReadBack saved = ReadPng(h.dir + "/chart86.png");
  ASSERT_EQ(saved.indices.size(), 640u * 350u);
  const auto at = [&](int x, int y) { return saved.indices[static_cast<std::size_t>(y) * 640 + x]; };
  int legendGreen = 0;
  for (int y = 320; y < 328; ++y)
    for (int x = 150 + 8 * 27; x < 150 + 8 * 30; ++x) legendGreen += at(x, y) == 10 ? 1 : 0;
  EXPECT_GT(legendGreen, 10);
  int barWhite = 0;
  for (int x = 150; x <= 500; ++x) barWhite += at(x, 349) == 15 ? 1 : 0;
  EXPECT_EQ(barWhite, 0);
}

TEST(MainMenu, TabAtTheTakeoffPromptRunsTheTableAndLeadsBackToTheMenu) {
  ShellHarness h;
  TypeTakeoffToThePrompt(h.keys);
  h.keys.Press(kKeyTab);
  h.keys.Type("\r\r ");             // the file name and title offered, the explanation
  h.keys.Type("\r5\r1\r2\r3\r4\r5\r");  // temperatures
  h.keys.Press(kKeyEnd);            // stop: nothing is computed
  EXPECT_FALSE(h.RunMenu());
  EXPECT_EQ(ShownRow(ScreenAtLastKey(h.keys), 1), "Первый параметр (по горизонтали таблицы): Температура");
  EXPECT_EQ(Utf8FromCp866(TextAt(h.keys.shown, 20, 30, 13)), " Ваш выбор: 1");  // waiting at the menu
}

TEST(MainMenu, EscInALaterFieldOffersTheAcceptedValuesAgain) {
  ShellHarness h;
  h.keys.Type("1\r");
  h.keys.Type("\r3100\r\x1b");  // heading, runway 3100, Esc at the stopway
  h.keys.Type("\r\r");          // the screen again: heading, then the runway field
  EXPECT_FALSE(h.RunMenu());
  const TextScreen& again = ScreenAtLastKey(h.keys);
  EXPECT_EQ(again.cursorRow, 3);
  EXPECT_EQ(TextAt(again, 3, kTakeoffFieldColumn, 4), "3100");
  EXPECT_EQ(TextAt(again, 4, 4, 34), std::string(34, ' '));
}

TEST(MainMenu, HeldConditionsOutliveTheMenu) {
  ShellHarness h;
  h.keys.Type("1\r").Type("\r2800\r\x1b");  // runway 2800, Esc at the stopway: start over
  h.keys.Type("\x1b");                      // Esc at the heading: the menu
  h.keys.Type("\r\r\r");                    // item 1 again; heading; the runway field
  EXPECT_FALSE(h.RunMenu());
  EXPECT_EQ(TextAt(ScreenAtLastKey(h.keys), 3, kTakeoffFieldColumn, 4), "2800");
}

TEST(MainMenu, TheProtocolIsEmptiedBeforeEachTakeoffCalculation) {
  ShellHarness h;
  TypeTakeoffToThePrompt(h.keys);
  h.keys.Type("\r");  // start over
  TypeTakeoff(h.keys, {});
  h.keys.Type("\r");
  h.keys.Type("\x1b" "6\r");
  ASSERT_TRUE(h.RunMenu());
  EXPECT_EQ(h.fake.runwayCalls.size(), 2u);
  EXPECT_EQ(h.ProtocolText(), h.fake.protocolLine + "\r\n");  // the last calculation's lines only
}

TEST(MainMenu, ObstacleTooCloseEndsInTheKeyPromptWithoutCalculating) {
  ShellHarness h;
  TakeoffKeys f;
  f.obstacle = "1";
  f.obstacleHeight = "100";
  f.obstacleDistance = "2700";
  h.keys.Type("1\r");
  TypeTakeoff(h.keys, f);
  h.keys.Type("\x1b" "5\r");
  ASSERT_TRUE(h.RunMenu());
  EXPECT_TRUE(h.fake.runwayCalls.empty());
  const TextScreen& prompt = h.keys.screenAtKey.at(h.keys.screenAtKey.size() - 3);
  EXPECT_NE(ShownRow(prompt, 21).find("Мешает препятствие"), std::string::npos);
  EXPECT_NE(ShownRow(prompt, 24).find("Повторение расчета"), std::string::npos);
}

TEST(MainMenu, ACalculationFailureEndsInTheKeyPrompt) {
  ShellHarness h;
  h.fake.runway.calcError = kCalcShortRunway;
  h.keys.Type("1\r");
  TypeTakeoff(h.keys, {});
  h.keys.Type("\x1b" "5\r");
  ASSERT_TRUE(h.RunMenu());
  const TextScreen& prompt = h.keys.screenAtKey.at(h.keys.screenAtKey.size() - 3);
  EXPECT_NE(ShownRow(prompt, 20).find("Взлет невозможен"), std::string::npos);
  EXPECT_NE(ShownRow(prompt, 21).find("Мала располагаемая длина ВПП"), std::string::npos);
  EXPECT_NE(ShownRow(prompt, 23).find("\"Tab\""), std::string::npos);
}

TEST(MainMenu, ImpossibleFlapsEndTheRunKeepingTheProtocol) {
  ShellHarness h;
  h.fake.obstacle.outcome = ObstacleOutcome::kImpossibleFlaps;
  TakeoffKeys f;
  f.obstacle = "1";
  f.obstacleHeight = "100";
  f.obstacleDistance = "6000";
  h.keys.Type("1\r");
  TypeTakeoff(h.keys, f);
  h.keys.Type("x");
  EXPECT_THROW(RunMainMenu(h.ui, h.setup), ProgramHalt);
  EXPECT_TRUE(h.keys.keys.empty());
  EXPECT_EQ(h.ProtocolText(), h.fake.protocolLine + "\r\n");
}

}  // namespace
