// The source keys in the bottom frame line of each input screen: where they
// stand, their colours, after a chosen runway or not at all beside a long
// one, and a range hint at the right end beside them.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "shell/landing_input.h"
#include "shell/noise_input.h"
#include "shell/screen_colours.h"
#include "shell/takeoff_input.h"
#include "shell_harness.h"

namespace {

std::string Frame(int count) {
  std::string line;
  for (int i = 0; i < count; ++i) line += "═";
  return line;
}

// The bottom line: the corner, a frame cell, the text, the frame to the corner.
std::string Bottom(const std::string& textUtf8, int textWidth) {
  return "╚═" + textUtf8 + Frame(80 - 3 - textWidth) + "╝";
}

const std::string kBothKeys = " F2 ВПП  F3 сводка ";  // 19 cells
const std::string kReportKey = " F3 сводка ";         // 11 cells

struct ScreenCase {
  const char* name;
  int menuChoice;
  std::function<void(Shell&)> run;
};

const ScreenCase kScreens[] = {
    {"takeoff", 1, [](Shell& shell) { (void)RunTakeoffInput(shell); }},
    {"landing", 2, [](Shell& shell) { (void)RunLandingInput(shell); }},
    {"expected noise", 3, [](Shell& shell) { (void)RunNoiseInput(shell); }},
    {"set noise level", 4, [](Shell& shell) { (void)RunNoiseInput(shell); }},
};

TEST(SourceKeyLine, EachInputScreenNamesItsSourceKeysAtTheLeftOfItsBottomLine) {
  for (const ScreenCase& c : kScreens) {
    SCOPED_TRACE(c.name);
    ShellOnScreen s;
    s.shell.menuChoice = c.menuChoice;
    EXPECT_THROW(c.run(s.shell), ScriptExhausted);  // at the first field
    const TextScreen& shown = s.h.keys.shown;
    const bool runways = c.menuChoice <= 2;
    EXPECT_EQ(ShownRow(shown, 25), runways ? Bottom(kBothKeys, 19) : Bottom(kReportKey, 11));
    // The key in the key lines' colour, what it opens in the frame's.
    const int f3 = runways ? 12 : 4;
    EXPECT_EQ(CellAt(shown, f3, 25).attr, kTitleAttr);
    EXPECT_EQ(CellAt(shown, f3 + 1, 25).attr, kTitleAttr);
    EXPECT_EQ(CellAt(shown, f3 + 2, 25).attr, kFrameAttr);
    EXPECT_EQ(CellAt(shown, f3 + 3, 25).attr, kFrameAttr);  // "сводка"
    if (runways) {
      EXPECT_EQ(CellAt(shown, 4, 25).attr, kTitleAttr);  // "F2"
      EXPECT_EQ(CellAt(shown, 7, 25).attr, kFrameAttr);  // "ВПП"
    }
  }
}

TEST(SourceKeyLine, TheKeysFollowAChosenRunwayAndGiveWayToALongOne) {
  struct Case {
    const char* nameUtf8;
    std::string bottom;
  } cases[] = {
      {"Учебный-Северный", "╚═ ZZZZ 24L Учебный-Северный ═" + kBothKeys + Frame(30) + "╝"},
      // 40 letters: the keys would reach into the range hint's columns.
      {"Аааааааааааааааааааааааааааааааааааааааа", "╚═ ZZZZ 24L Аааааааааааааааааааааааааааааааааааааааа " + Frame(26) + "╝"},
  };
  for (const Case& c : cases) {
    for (int item : {1, 2}) {
      ShellOnScreen s;
      s.shell.menuChoice = item;
      s.shell.chosenRunway = Runway{.icao = "ZZZZ", .airfieldNameUtf8 = c.nameUtf8, .designator = "24L", .obstacle = {}};
      EXPECT_THROW(item == 1 ? (void)RunTakeoffInput(s.shell) : (void)RunLandingInput(s.shell), ScriptExhausted);
      EXPECT_EQ(ShownRow(s.h.keys.shown, 25), c.bottom);
    }
  }
}

TEST(SourceKeyLine, ARangeHintStandsAtTheRightBesideTheKeysUntilTheNextKey) {
  ShellOnScreen s;
  s.shell.menuChoice = 2;
  s.h.keys.Type("\r5000\r3000\r");  // heading; a refused runway length, then one accepted
  EXPECT_THROW((void)RunLandingInput(s.shell), ScriptExhausted);
  const auto& atKey = s.h.keys.screenAtKey;
  ASSERT_GE(atKey.size(), 7U);
  EXPECT_EQ(ShownRow(atKey.at(6), 25), "╚═" + kBothKeys + Frame(46) + " 1300..4000 ╝");  // at the "3"
  EXPECT_EQ(ShownRow(s.h.keys.shown, 25), Bottom(kBothKeys, 19));
}

}  // namespace
