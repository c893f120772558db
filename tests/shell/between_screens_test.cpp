// The runs of menu items 2 to 4 and what passes between the screens: the
// values one screen accepts are offered by the next, the landing messages
// start the landing screen over, the keys at the landing and noise prompts,
// the protocol file left alone by the noise calculations.
#include <gtest/gtest.h>

#include "shell/landing_input.h"
#include "shell/main_menu.h"
#include "shell/noise_input.h"
#include "shell/takeoff_input.h"
#include "chains/envelope.h"
#include "nomogram/atmosphere.h"
#include "shell_harness.h"

namespace {

std::string Field(const TextScreen& screen, int row, int width = 4) {
  return TextAt(screen, row, kTakeoffFieldColumn, width);
}

TEST(BetweenScreens, ValuesAcceptedOnOneScreenAreOfferedOnTheOthers) {
  ShellOnScreen s;
  Shell& shell = s.shell;
  const TextScreen& screen = s.h.ui.screen;
  TakeoffKeys takeoff;
  takeoff.runway = "3200";
  takeoff.pressure = "750";
  takeoff.temperature = "20";
  takeoff.windSpeed = "4";  // from ahead on heading 0
  takeoff.runwayStateMoves = 2;  // wet
  takeoff.friction = "0.5";
  takeoff.slope = "1";
  TypeTakeoff(s.h.keys, takeoff);
  ASSERT_EQ(RunTakeoffInput(shell), TakeoffInputEnd::kCalculate);

  shell.menuChoice = 2;
  LandingKeys landing;
  landing.friction = "";  // asked on a wet runway: the takeoff's offered
  landing.runway = "2700";
  TypeLanding(s.h.keys, landing);
  ASSERT_EQ(RunLandingInput(shell).end, LandingInputEnd::kCalculate);
  EXPECT_EQ(Field(screen, 4), "750 ");
  EXPECT_EQ(Field(screen, 5), "20  ");
  EXPECT_EQ(Field(screen, 7), "4   ");
  EXPECT_EQ(Utf8FromCp866(TextAt(screen, 8, kTakeoffFieldColumn, 6)), "Мокрая");
  EXPECT_EQ(Field(screen, 10), "0.5 ");
  EXPECT_EQ(Field(screen, 11), "1   ");
  // The runway length was offered as 3200 before 2700 was typed.
  for (const TextScreen& shown : s.h.keys.screenAtKey)
    if (shown.cursorRow == 3 && TextAt(shown, 1, 25, 10) == TextAt(screen, 1, 25, 10)) {
      EXPECT_EQ(Field(shown, 3), "3200");
      break;
    }

  shell.menuChoice = 3;
  TypeNoise(s.h.keys, {});
  ASSERT_EQ(RunNoiseInput(shell), NoiseInputEnd::kCalculate);
  EXPECT_EQ(Field(screen, 3), "750 ");
  EXPECT_EQ(Field(screen, 4), "20  ");
  EXPECT_EQ(Field(screen, 5), "4   ");
  EXPECT_EQ(Field(screen, 6), "30  ");

  shell.menuChoice = 1;
  s.h.keys.Type("\r\r");  // heading; the runway field waits
  EXPECT_THROW(RunTakeoffInput(shell), ScriptExhausted);
  EXPECT_EQ(Field(s.h.keys.shown, 3), "2700");
}

// The range in the bottom frame line, as a hint shows it.
std::string BottomHint(const TextScreen& screen, const std::string& range) {
  const int width = static_cast<int>(range.size()) + 2;
  return TextAt(screen, 25, 80 - width, width);
}

TEST(BetweenScreens, AHeldValueOutsideAFieldsRangeIsOfferedAsHeldAndRefusedOnEnter) {
  // perfcalc_wc: a landing head wind of 30 m/s is beyond the noise screen's 20.
  ShellOnScreen s(WindEntry::kComponents);
  s.shell.held.headWind = 30;
  s.shell.menuChoice = 3;
  s.h.keys.Type("\r\r");  // pressure, temperature; the head wind waits
  EXPECT_THROW(RunNoiseInput(s.shell), ScriptExhausted);
  EXPECT_EQ(Field(s.h.keys.shown, 5), "30  ");  // as held, never moved to the bound
  EXPECT_EQ(BottomHint(s.h.keys.shown, "-5..20"), " -5..20 ");  // the range at once
  EXPECT_EQ(s.shell.held.headWind, 30);
  s.h.keys.Type("\r\r\x1b");  // Esc at the head wind keeps it
  EXPECT_EQ(RunNoiseInput(s.shell), NoiseInputEnd::kStartOver);
  EXPECT_EQ(s.shell.held.headWind, 30);
  const std::size_t before = s.h.keys.Beeps();
  s.h.keys.Type("\r\r\r");  // Enter at the head wind: refused
  EXPECT_THROW(RunNoiseInput(s.shell), ScriptExhausted);
  EXPECT_EQ(s.h.keys.Beeps(), before + 1);
  EXPECT_EQ(s.shell.held.headWind, 30);
  EXPECT_EQ(BottomHint(s.h.keys.shown, "-5..20"), " -5..20 ");
}

// The hint shows the bounds that Enter checks, to two decimals where they
// need them (the field is four wide: "43.96" cannot be typed, "43.9" can).
TEST(BetweenScreens, TheTemperatureHintShowsTheBoundsChecked) {
  for (double pressure : {787.0, 760.0, 745.0, 730.0, 700.0, 674.0}) {
    for (bool landing : {false, true}) {
      ShellOnScreen s(WindEntry::kComponents);
      s.shell.held.airfieldPressure = pressure;
      const FieldRange range = AirTemperatureRange(PressureAltitude(pressure),
                                                   landing ? kLandingTemperatureBase : kTakeoffTemperatureBase);
      const std::string hint = " " + RangeText(range) + " ";
      s.shell.menuChoice = landing ? 2 : 1;
      const std::string upToTemperature = landing ? "\r\r" : "\r\r200\r\r";  // the pressure accepted
      s.h.keys.Type(upToTemperature).Type("99\r");  // refused: the hint until the next key
      const std::size_t refusedAt = upToTemperature.size() + 3;
      s.h.keys.Type(BoundText(range.highest).substr(0, 4) + "\r");
      if (landing) {
        EXPECT_THROW(RunLandingInput(s.shell), ScriptExhausted) << pressure;
      } else {
        EXPECT_THROW(RunTakeoffInput(s.shell), ScriptExhausted) << pressure;
      }
      EXPECT_EQ(s.h.keys.Beeps(), 1u) << pressure << " " << landing;
      EXPECT_EQ(BottomHint(s.h.keys.screenAtKey.at(refusedAt), RangeText(range)), hint) << pressure;
      EXPECT_LE(s.shell.held.airTemperature, range.highest);
      EXPECT_GT(s.shell.held.airTemperature, range.highest - 0.1);
    }
  }
  EXPECT_EQ(RangeText(AirTemperatureRange(PressureAltitude(730), kLandingTemperatureBase)), "-45..43.99");  // 43.996 down
  // The noise temperature, a whole-degree field: its hint names the band as
  // the note beside it does ("от 3 до 33"), whatever the altitude; Enter
  // takes the band's half-degree margin too (35.5 at sea level, not 36).
  struct NoiseCase {
    int item;
    const char* pressure;
    const char* refused;
    std::string note, hint;
  } noiseCases[] = {
      {3, "", "36", "(расчет возможен от -15 до 35 град.)", " -15..35 "},
      {4, "737", "34", "(расчет возможен от   3 до 33 град.)", " 3..33 "},
  };
  for (const NoiseCase& c : noiseCases) {
    ShellOnScreen s(WindEntry::kComponents);
    s.shell.menuChoice = c.item;
    s.h.keys.Type(std::string(c.pressure) + "\r").Type(std::string(c.refused) + "\r");
    EXPECT_THROW(RunNoiseInput(s.shell), ScriptExhausted);
    EXPECT_EQ(Utf8FromCp866(TextAt(s.h.keys.shown, 4, 44, static_cast<int>(Cp(c.note.c_str()).size()))), c.note);
    EXPECT_EQ(BottomHint(s.h.keys.shown, c.hint.substr(1, c.hint.size() - 2)), c.hint) << c.item;
  }
  ShellOnScreen margin(WindEntry::kComponents);
  margin.shell.menuChoice = 3;
  margin.h.keys.Type("\r35.5\r");
  EXPECT_THROW(RunNoiseInput(margin.shell), ScriptExhausted);
  EXPECT_EQ(margin.shell.held.airTemperature, 35.5);
  EXPECT_EQ(margin.h.keys.Beeps(), 0u);
}

TEST(LandingRun, AMessageStartsTheLandingScreenOverNotTheMenu) {
  ShellHarness h;
  h.keys.Type("2\r").Type("\r\r673\r").Type("x");  // pressure 673: message A
  h.keys.Type("\x1b").Type("5\r");                // Esc at the heading of the new screen
  ASSERT_TRUE(h.RunMenu());
  const TextScreen& again = h.keys.screenAtKey.at(h.keys.screenAtKey.size() - 3);
  EXPECT_EQ(again.cursorRow, 2);
  EXPECT_NE(ShownRow(again, 1).find("Посадочные характеристики Ил-86"), std::string::npos);
  EXPECT_EQ(ShownRow(again, 5).find("Большая высота"), std::string::npos);  // the screen was cleared
}

TEST(LandingRun, ResultsEndInThePromptWithTableAndChart) {
  for (KeyCode key : {kKeyTab, kKeySpace}) {
    ShellHarness h;
    int shows = 0;
    h.ShowChartsLikeAWindow(shows);
    h.keys.Type("2\r");
    TypeLanding(h.keys, {});
    h.keys.Type("\r");  // the actual mass offered
    h.keys.Press(key);
    if (key == kKeyTab) {
      h.keys.Type("\r\r \r5\r1\r2\r3\r4\r5\r");  // the table: name, title, explanation, five temperatures
      h.keys.Press(kKeyEnd);                     // stop: nothing is computed, back to the menu
    } else {
      h.keys.Type("x");  // the chart's final key, then the menu
    }
    h.keys.Type("5\r");
    ASSERT_TRUE(h.RunMenu());
    EXPECT_EQ(h.landing.speedsCalls.size(), 1u);
    EXPECT_EQ(h.landing.massCalls.size(), key == kKeySpace ? 441u : 1u);  // the chart's 440 points
    EXPECT_EQ(shows, key == kKeySpace ? 6 : 0);
    const std::size_t promptKey = h.keys.screenAtKey.size() - (key == kKeyTab ? 20 : 4);
    const TextScreen& prompt = h.keys.screenAtKey.at(promptKey);
    EXPECT_NE(ShownRow(prompt, 23).find("\"Tab\", график - \"пробел\""), std::string::npos);
    EXPECT_NE(ShownRow(prompt, 18).find("Скорость захода на посадку"), std::string::npos);
    EXPECT_EQ(Utf8FromCp866(TextAt(h.keys.screenAtKey.at(h.keys.screenAtKey.size() - 2), 20, 30, 13)),
              " Ваш выбор: 2");
  }
}

TEST(NoiseRun, TabAndSpaceStartTheNoiseScreenOverAndEscGoesToTheMenu) {
  for (KeyCode key : {kKeyTab, kKeySpace, kKeyEnter}) {
    ShellHarness h;
    h.keys.Type("4\r");
    TypeNoise(h.keys, {"", "", "", "", "", "", "", "90"});
    h.keys.Press(key);
    TypeNoise(h.keys, {"", "", "", "", "", "", "", "90"});
    h.keys.Type("\x1b" "5\r");
    ASSERT_TRUE(h.RunMenu()) << key;
    EXPECT_EQ(h.noise.limitedCalls.size(), 2u) << key;
    const TextScreen& prompt = h.keys.screenAtKey.at(h.keys.screenAtKey.size() - 3);
    EXPECT_EQ(ShownRow(prompt, 23).find("Tab"), std::string::npos);
    EXPECT_NE(ShownRow(prompt, 23).find("Выход в меню  -  \" Esc \""), std::string::npos);
  }
}

TEST(NoiseRun, TheProtocolOfTheLastTakeoffStaysThroughANoiseCalculation) {
  ShellHarness h;
  h.keys.Type("1\r");
  TypeTakeoff(h.keys, {});
  h.keys.Type("\r\x1b");  // the mass, then Esc at the prompt
  h.keys.Type("3\r");
  TypeNoise(h.keys, {});
  h.keys.Type("\x1b" "6\r");
  ASSERT_TRUE(h.RunMenu());
  EXPECT_EQ(h.noise.expectedCalls.size(), 1u);
  EXPECT_EQ(h.ProtocolText(), h.fake.protocolLine + "\r\n");
}

}  // namespace
