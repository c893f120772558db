// F2 (the runway list) and F3 (the weather report) at the fields of the
// input screens: what they fill, the screen started over offering it, and
// Esc leaving everything as it was.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "shell/landing_item.h"
#include "shell/noise_item.h"
#include "shell/screen_colours.h"
#include "shell/source_keys.h"
#include "shell/takeoff_item.h"
#include "shell_harness.h"

namespace {

constexpr const char* kList = R"(
[[airfield]]
icao = "ZZZZ"
name = "Учебный-Северный"
elevation = 185
variation = 9.5

  [[airfield.runway]]
  designator = "06R"
  heading = 62
  length = 3500
  stopway = 150
  clearway = 300
  slope = -0.2

  [[airfield.runway]]
  designator = "24L"
  heading = 242
  length = 3400
  stopway = 250
  clearway = 400
  slope = 0.3
  obstacle = { height = 60, distance = 7400 }

[[airfield]]
icao = "ZYYY"
name = "Второй"
elevation = 20
variation = -4

  [[airfield.runway]]
  designator = "18"
  heading = 184
  length = 2800
  stopway = 0
  clearway = 100
  slope = 0
)";

// 230 true at 9.5 east: 220.5 magnetic, offered 220; 6 m/s; 1008 hPa at
// 185 m: 739.6 mm Hg, offered 740; 24L under water, 2 mm, 0.45 offered 0.4.
constexpr const char* kReport = "METAR ZZZZ 251200Z 23006G12MPS 9999 M02/M05 Q1008 R24L/290245 NOSIG";

enum class Item { kTakeoff, kLanding, kNoise };

struct ItemRun {
  explicit ItemRun(WindEntry wind, bool withList = true) : s(wind) {
    if (withList) s.h.setup.runwayList = ParseRunwayList(kList, "runways.toml");
    s.h.setup.runwayListPlaces = {"runways.toml", "/home/u/.config/perfcalc/runways.toml"};
  }
  ShellOnScreen s;
  ScriptedKeys& keys = s.h.keys;
  HeldConditions& held = s.shell.held;

  // Runs the item until the script runs out (a screen waiting for a key).
  void Until(Item item) {
    s.shell.menuChoice = item == Item::kNoise ? 3 : item == Item::kLanding ? 2 : 1;
    try {
      if (item == Item::kTakeoff) RunTakeoffItem(s.shell);
      if (item == Item::kLanding) RunLandingItem(s.shell);
      if (item == Item::kNoise) RunNoiseItem(s.shell);
      ADD_FAILURE() << "the item ended before the script did";
    } catch (const ScriptExhausted&) {
    }
  }
  // The text the field at row offered when the key was read that ended it.
  std::string Offered(std::size_t keyIndex, int row, int width) const {
    return TextAt(keys.screenAtKey.at(keyIndex), row, kTakeoffFieldColumn, width);
  }
};

bool Shows(const TextScreen& screen, const std::string& utf8) {
  for (int row = 1; row <= 25; ++row)
    if (ShownRow(screen, row).find(utf8) != std::string::npos) return true;
  return false;
}

// The screen as rows, for a failure's message.
std::string Dump(const TextScreen& screen) {
  std::string text;
  for (int row = 1; row <= 25; ++row) text += ShownRow(screen, row) + "\n";
  return text;
}

// The rows of a box's line: the group, then the value beside it.
bool ShowsBeside(const TextScreen& screen, const std::string& group, const std::string& value) {
  for (int row = 1; row <= 25; ++row) {
    const std::string shown = ShownRow(screen, row);
    const std::size_t at = shown.find(group);
    if (at != std::string::npos && shown.find(value, at + group.size()) != std::string::npos) return true;
  }
  return false;
}

// The first screen shown at a key that shows the text; the empty screen
// when none does.
const TextScreen& FirstShowing(const ScriptedKeys& keys, const std::string& utf8) {
  for (const TextScreen& screen : keys.screenAtKey)
    if (Shows(screen, utf8)) return screen;
  static const TextScreen kNone;
  ADD_FAILURE() << "no screen showed " << utf8;
  return kNone;
}

// The last such screen.
const TextScreen& LastShowing(const ScriptedKeys& keys, const std::string& utf8) {
  for (auto screen = keys.screenAtKey.rbegin(); screen != keys.screenAtKey.rend(); ++screen)
    if (Shows(*screen, utf8)) return *screen;
  static const TextScreen kNone;
  ADD_FAILURE() << "no screen showed " << utf8;
  return kNone;
}

void PickSecondRunway(ScriptedKeys& keys) { keys.Press(kKeyRunwayList).Type("\r").Press(kKeyDown).Type("\r"); }

// A few held conditions at once, for "nothing changed".
std::string Summary(const HeldConditions& c) {
  std::string text;
  for (double v : {c.runwayHeading, c.runwayLength, c.stopwayLength, c.clearwayLength, c.airfieldPressure,
                   c.pressureAltitude, c.airTemperature, c.windDirection, c.windSpeed, c.headWind, c.crossWind,
                   c.frictionCoefficient, c.runwaySlope, c.obstacleHeight, c.obstacleDistance})
    text += std::to_string(v) + " ";
  return text + std::to_string(NumberOf(c.runwayState)) + " " + std::to_string(c.precipitationDepth) + " " +
         std::to_string(c.obstaclePresent);
}

// Esc at each step of the two dialogues.
struct EscCase {
  const char* what;
  KeyCode key;  // that opens the dialogue
  std::function<void(ScriptedKeys&)> keys;
};
const EscCase kEscCases[] = {
    {"Esc at the airfield code", kKeyRunwayList, [](ScriptedKeys& k) { k.Press(kKeyRunwayList).Type("\x1b"); }},
    {"Esc in the pick list", kKeyRunwayList,
     [](ScriptedKeys& k) { k.Press(kKeyRunwayList).Type("\r").Press(kKeyDown).Type("\x1b"); }},
    {"Esc in the report editor", kKeyWeatherReport,
     [](ScriptedKeys& k) { k.Press(kKeyWeatherReport).Type(kReport).Type("\x1b"); }},
    {"Esc in the decoded box", kKeyWeatherReport,
     [](ScriptedKeys& k) { k.Press(kKeyWeatherReport).Type(kReport).Type("\r\x1b"); }},
};

}  // namespace

TEST(SourceKeys, F2FillsTheRunwayAndTheScreenStartsOverOfferingIt) {
  for (WindEntry wind : {WindEntry::kHeadingAndSpeed, WindEntry::kComponents}) {
    for (Item item : {Item::kTakeoff, Item::kLanding}) {
      const bool byDirection = wind == WindEntry::kHeadingAndSpeed;
      SCOPED_TRACE(std::string(byDirection ? "perfcalc " : "perfcalc_wc ") +
                   (item == Item::kTakeoff ? "takeoff" : "landing"));
      ItemRun r(wind);
      // F2 in the second field, after a first one accepted.
      r.keys.Type("\r");
      PickSecondRunway(r.keys);
      const std::size_t startOver = r.keys.keys.size() + 1;  // the first key read after the pick
      // Then every runway field accepted as offered.
      const int fields = item == Item::kTakeoff ? (byDirection ? 4 : 3) : (byDirection ? 2 : 1);
      for (int i = 0; i < fields; ++i) r.keys.Type("\r");
      r.Until(item);

      EXPECT_EQ(r.held.runwayLength, 3400);
      EXPECT_EQ(r.held.runwaySlope, 0.3);
      EXPECT_EQ(r.held.runwayHeading, 242);
      if (item == Item::kTakeoff) {
        EXPECT_EQ(r.held.stopwayLength, 250);
        EXPECT_EQ(r.held.clearwayLength, 400);
        EXPECT_EQ(r.held.obstaclePresent, 1);
        EXPECT_EQ(r.held.obstacleHeight, 60);
        EXPECT_EQ(r.held.obstacleDistance, 7400);
      }
      ASSERT_TRUE(r.s.shell.chosenRunway);
      EXPECT_EQ(r.s.shell.chosenRunway->designator, "24L");

      // The screen started over at its first field, offering the runway.
      const std::size_t first = r.keys.keysRead - fields;
      EXPECT_LT(first, r.keys.screenAtKey.size());
      (void)startOver;
      const TextScreen& atFirst = r.keys.screenAtKey.at(first);
      EXPECT_EQ(atFirst.cursorRow, byDirection ? 2 : 3);
      if (byDirection) {
        EXPECT_EQ(r.Offered(first, 2, 3), "242");
      }
      const TextScreen& last = r.keys.shown;
      EXPECT_EQ(TextAt(last, 3, kTakeoffFieldColumn, 4), "3400");
      if (item == Item::kTakeoff) {
        EXPECT_EQ(TextAt(last, 4, kTakeoffFieldColumn, 4), "250 ");
        EXPECT_EQ(TextAt(last, 5, kTakeoffFieldColumn, 4), "400 ");
      }
      // The runway on the frame's bottom line; the title as it was.
      EXPECT_EQ(ShownRow(last, 25).find("═ ZZZZ 24L Учебный-Северный ═"), std::string("╚").size());
      EXPECT_NE(ShownRow(last, 1).find(item == Item::kTakeoff ? "Взлетные характеристики Ил-86"
                                                               : "Посадочные характеристики Ил-86"),
                std::string::npos);
    }
  }
}

TEST(SourceKeys, ThePickListShowsTheRunwaysAndTypingFiltersByAirfieldCode) {
  ItemRun r(WindEntry::kHeadingAndSpeed);
  r.keys.Press(kKeyRunwayList).Type("zy\r\r");
  r.Until(Item::kTakeoff);
  const TextScreen& list = FirstShowing(r.keys, "Аэродром  ВПП  Курс  Длина");
  EXPECT_TRUE(Shows(list, "ZYYY  18   184   2800 м  Второй")) << Dump(list);
  EXPECT_FALSE(Shows(list, "ZZZZ  06R"));
  EXPECT_EQ(r.held.runwayLength, 2800);
  EXPECT_EQ(r.held.obstaclePresent, 0);  // the runway has none

  ItemRun all(WindEntry::kHeadingAndSpeed);
  all.keys.Press(kKeyRunwayList).Type("\r\x1b");
  all.Until(Item::kTakeoff);
  const TextScreen& every = FirstShowing(all.keys, "Аэродром  ВПП  Курс  Длина");
  for (const char* item : {"ZZZZ  06R   62   3500 м  Учебный-Северный", "ZZZZ  24L  242   3400 м", "ZYYY  18   184   2800 м"})
    EXPECT_TRUE(Shows(every, item)) << item;

  // More runways than rows: a mark in the frame where rows are hidden.
  std::string longList = "[[airfield]]\nicao = \"ZXXX\"\nname = \"X\"\nelevation = 0\nvariation = 0\n";
  for (int n = 1; n <= 14; ++n) {
    const std::string d = (n < 10 ? "0" : "") + std::to_string(n);
    longList += "[[airfield.runway]]\ndesignator = \"" + d + "\"\nheading = " + std::to_string(n * 10) +
                "\nlength = 3000\nstopway = 0\nclearway = 0\nslope = 0\n";
  }
  ItemRun many(WindEntry::kHeadingAndSpeed);
  many.s.h.setup.runwayList = ParseRunwayList(longList, "runways.toml");
  ASSERT_TRUE(std::holds_alternative<RunwayList>(*many.s.h.setup.runwayList));
  many.keys.Press(kKeyRunwayList).Type("\r").Press(kKeyEnd).Type("\x1b");
  many.Until(Item::kTakeoff);
  const TextScreen& top = FirstShowing(many.keys, "Аэродром  ВПП  Курс  Длина");
  const TextScreen& bottom = LastShowing(many.keys, "ZXXX  14");
  EXPECT_NE(ShownRow(top, 20).find(" ниже "), std::string::npos) << Dump(top);
  EXPECT_EQ(ShownRow(top, 9).find(" выше "), std::string::npos) << Dump(top);
  EXPECT_NE(ShownRow(bottom, 9).find(" выше "), std::string::npos) << Dump(bottom);
  EXPECT_EQ(ShownRow(bottom, 20).find(" ниже "), std::string::npos) << Dump(bottom);
}

TEST(SourceKeys, F3ShowsEveryDecodedValueBesideItsGroupThenOffersThem) {
  for (WindEntry wind : {WindEntry::kHeadingAndSpeed, WindEntry::kComponents}) {
    const bool byDirection = wind == WindEntry::kHeadingAndSpeed;
    SCOPED_TRACE(byDirection ? "perfcalc" : "perfcalc_wc");
    ItemRun r(wind);
    PickSecondRunway(r.keys);
    r.keys.Press(kKeyWeatherReport).Type(kReport).Type("\r\r");
    // Through the screen to the runway state: heading, runway lengths,
    // pressure, temperature, the wind's two fields.
    const int fields = (byDirection ? 4 : 3) + 2 + 2;
    for (int i = 0; i < fields; ++i) r.keys.Type("\r");
    r.Until(Item::kTakeoff);
    const TextScreen& shown = FirstShowing(r.keys, "Enter - принять");

    EXPECT_TRUE(ShowsBeside(shown, "23006G12MPS", "220 (220.5) град. магн. (230 ист.), 6 м/с, порывы 12"));
    if (!byDirection) {
      EXPECT_TRUE(ShowsBeside(shown, "23006G12MPS", "по ВПП: встречный 5 (5.56), боковой 3 (2.25) м/с"));
    }
    EXPECT_TRUE(ShowsBeside(shown, "M02/M05", "температура -2 град.С"));
    EXPECT_TRUE(ShowsBeside(shown, "Q1008", "давление 739 (739.63) мм.рт.ст. (QNH 1008 гПа на 185 м)"));
    EXPECT_TRUE(ShowsBeside(shown, "R24L/290245", "Залита водой, слой 2 мм"));
    EXPECT_TRUE(ShowsBeside(shown, "R24L/290245", "Залита водой, слой 2 мм, сцепление 0.4 (0.45)")) << Dump(shown);
    EXPECT_TRUE(ShowsBeside(shown, "9999", "для расчета не нужна"));
    EXPECT_TRUE(ShowsBeside(shown, "NOSIG", "прогноз, не фактическая погода"));
    EXPECT_TRUE(ShowsBeside(shown, "23006G12MPS", "порывы отмечены, взят средний ветер"));

    // Taken, and offered field by field on the screen started over.
    EXPECT_EQ(r.held.airfieldPressure, 739);  // down: never a pressure higher than reported
    EXPECT_EQ(r.held.airTemperature, -2);
    EXPECT_EQ(r.held.runwayState, RunwayState::kFlooded);
    EXPECT_EQ(r.held.precipitationDepth, 2);
    EXPECT_EQ(r.held.frictionCoefficient, 0.4);
    const TextScreen& last = r.keys.shown;  // the runway-state pick, the fields above it accepted
    EXPECT_EQ(TextAt(last, 6, kTakeoffFieldColumn, 3), "739");
    EXPECT_EQ(TextAt(last, 7, kTakeoffFieldColumn, 3), "-2 ");
    if (byDirection) {
      EXPECT_EQ(TextAt(last, 8, kTakeoffFieldColumn, 3), "220");
      EXPECT_EQ(TextAt(last, 9, kTakeoffFieldColumn, 3), "6  ");
    } else {
      EXPECT_EQ(TextAt(last, 8, kTakeoffFieldColumn, 3), "5  ");  // the head wind down, the cross wind up
      EXPECT_EQ(TextAt(last, 9, kTakeoffFieldColumn, 3), "3  ");
    }
    EXPECT_TRUE(Shows(last, "Залита водой"));
  }
}

TEST(SourceKeys, F3OnTheNoiseScreenAndAReportPastedInTwoLines) {
  ItemRun r(WindEntry::kHeadingAndSpeed);
  // No runway chosen: the QFE needs no elevation; the wind has no runway.
  r.keys.Press(kKeyWeatherReport).Type("METAR ZZZZ 251200Z 23006MPS\rM02/M05 RMK QFE744\r\r\r");
  r.Until(Item::kNoise);
  // The first line break decoded the first line; the second line went on
  // after a blank, and its line break decoded the whole report.
  const TextScreen& first = FirstShowing(r.keys, "Enter - принять");
  EXPECT_FALSE(Shows(first, "M02/M05"));
  const TextScreen& shown = LastShowing(r.keys, "Enter - принять");
  EXPECT_TRUE(ShowsBeside(shown, "23006MPS", "ветер 230 град. ист., 6 м/с")) << Dump(shown);
  EXPECT_TRUE(ShowsBeside(shown, "23006MPS", "ВПП не выбрана: ветер по ВПП вводит экипаж"));
  EXPECT_TRUE(ShowsBeside(shown, "QFE744", "744 мм.рт.ст.")) << Dump(shown);
  EXPECT_EQ(r.held.airfieldPressure, 744);
  EXPECT_EQ(r.held.airTemperature, -2);
  EXPECT_EQ(r.held.headWind, 0);  // the crew's
  EXPECT_EQ(r.s.shell.weatherReport, "METAR ZZZZ 251200Z 23006MPS M02/M05 RMK QFE744");
  EXPECT_EQ(TextAt(r.keys.shown, 3, kTakeoffFieldColumn, 3), "744");  // the noise screen's pressure, offered
}

// Esc at each step of the two dialogues: nothing held changes, and the
// field where the key was pressed is open again, the screen as it was.
TEST(SourceKeys, EscChangesNothingAndReturnsToTheField) {
  for (const EscCase& c : kEscCases) {
    for (Item item : {Item::kTakeoff, Item::kLanding}) {
      SCOPED_TRACE(c.what);
      ItemRun r(WindEntry::kHeadingAndSpeed);
      r.keys.Type("90\r");  // a heading accepted before the key
      const std::string before = [&] {
        HeldConditions h = r.held;
        h.runwayHeading = 90;
        return Summary(h);
      }();
      const std::size_t atKey = r.keys.keys.size();
      c.keys(r.keys);
      r.Until(item);
      EXPECT_EQ(Summary(r.held), before);
      EXPECT_FALSE(r.s.shell.chosenRunway);
      EXPECT_TRUE(r.s.shell.weatherReport.empty());
      // Back at the runway length, the heading kept, no runway on the frame.
      EXPECT_EQ(r.keys.shown, r.keys.screenAtKey.at(atKey));
      EXPECT_EQ(r.keys.shown.cursorRow, 3);
      EXPECT_EQ(TextAt(r.keys.shown, 2, kTakeoffFieldColumn, 3), "90 ");
      EXPECT_EQ(ShownRow(r.keys.shown, 25).find("ZZZZ"), std::string::npos);
    }
  }
}

// From a field in the middle of each screen (the pressure of the takeoff and
// the landing, the head wind of a noise screen), in both programs: after
// Esc in the list or the box the same field takes the next keys, and the
// fields before it keep what was accepted.
TEST(SourceKeys, EscInTheListOrTheBoxReturnsToTheFieldInTheMiddleOfTheScreen) {
  struct Screen {
    Item item;
    const char* name;
    int row;  // of the field where the key is pressed
  };
  const Screen screens[] = {
      {Item::kTakeoff, "takeoff", 6}, {Item::kLanding, "landing", 4}, {Item::kNoise, "noise", 5}};
  for (WindEntry wind : {WindEntry::kHeadingAndSpeed, WindEntry::kComponents}) {
    const bool byDirection = wind == WindEntry::kHeadingAndSpeed;
    for (const Screen& screen : screens) {
      for (const EscCase& c : kEscCases) {
        if (screen.item == Item::kNoise && c.key == kKeyRunwayList) continue;  // F3 only there
        SCOPED_TRACE(std::string(byDirection ? "perfcalc " : "perfcalc_wc ") + screen.name + ": " + c.what);
        ItemRun r(wind);
        if (screen.item == Item::kNoise) {
          r.keys.Type("745\r12\r");  // the pressure and the temperature
        } else {
          if (byDirection) r.keys.Type("90\r");
          r.keys.Type("3000\r");
          if (screen.item == Item::kTakeoff) r.keys.Type("100\r200\r");
        }
        const std::size_t atKey = r.keys.keys.size();
        c.keys(r.keys);
        const std::size_t back = r.keys.keys.size();
        r.keys.Type(screen.item == Item::kNoise ? "3\r" : "745\r");  // into the field the key was pressed in
        r.Until(screen.item);

        const TextScreen& returned = r.keys.screenAtKey.at(back);
        EXPECT_EQ(returned, r.keys.screenAtKey.at(atKey)) << Dump(returned);
        EXPECT_EQ(returned.cursorRow, screen.row);
        EXPECT_EQ(returned.cursorColumn, kTakeoffFieldColumn);
        EXPECT_EQ(r.keys.shown.cursorRow, screen.row + 1) << "the next field is asked";
        if (screen.item == Item::kNoise) {
          EXPECT_EQ(r.held.airfieldPressure, 745);
          EXPECT_EQ(r.held.airTemperature, 12);
          EXPECT_EQ(r.held.headWind, 3);
        } else {
          if (byDirection) {
            EXPECT_EQ(r.held.runwayHeading, 90);
          }
          EXPECT_EQ(r.held.runwayLength, 3000);
          if (screen.item == Item::kTakeoff) {
            EXPECT_EQ(r.held.clearwayLength, 200);
          }
          EXPECT_EQ(r.held.airfieldPressure, 745);
        }
        EXPECT_EQ(r.keys.Beeps(), 0u);
      }
    }
  }
}

// In the runway-state list too: after Esc in the box the list opens again
// on the state held, as it first opened, and takes the state chosen then.
TEST(SourceKeys, EscInTheBoxReturnsToTheRunwayStateList) {
  ItemRun r(WindEntry::kHeadingAndSpeed);
  r.keys.Type("\r\r\r200\r\r\r\r\r");  // the fields up to the list as offered, the clearway in its range
  const std::size_t opened = r.keys.keys.size();
  r.keys.Press(kKeyDown).Press(kKeyWeatherReport).Type(kReport).Type("\r\x1b");
  const std::size_t back = r.keys.keys.size();
  r.keys.Press(kKeyDown).Press(kKeyDown).Type("\r");
  r.Until(Item::kTakeoff);
  EXPECT_EQ(r.keys.screenAtKey.at(back), r.keys.screenAtKey.at(opened)) << Dump(r.keys.screenAtKey.at(back));
  EXPECT_TRUE(Shows(r.keys.screenAtKey.at(opened), "Состояние ВПП"));
  EXPECT_EQ(r.held.runwayState, RunwayState::kWet);
  EXPECT_TRUE(Shows(r.keys.shown, "ВПП: Мокрая")) << Dump(r.keys.shown);
}

TEST(SourceKeys, WithoutAListF2SaysWhereItWasLookedForOrWhatIsWrong) {
  ItemRun none(WindEntry::kHeadingAndSpeed, false);
  none.keys.Press(kKeyRunwayList).Type(" ");
  none.Until(Item::kTakeoff);
  const TextScreen& box = FirstShowing(none.keys, "Список ВПП не найден");
  EXPECT_TRUE(Shows(box, "Список ВПП не найден. Файл runways.toml искали:"));
  EXPECT_TRUE(Shows(box, "runways.toml"));
  EXPECT_TRUE(Shows(box, "/home/u/.config/perfcalc/runways.toml"));
  EXPECT_TRUE(Shows(box, "/share/doc/perfcalc/runways.example.toml"));  // the example where it is installed
  EXPECT_FALSE(none.s.shell.chosenRunway);

  ItemRun broken(WindEntry::kHeadingAndSpeed, false);
  broken.s.h.setup.runwayList = ParseRunwayList("[[airfield]]\nicao = \"ZZZZ\"\n", "/etc/runways.toml");
  broken.keys.Press(kKeyRunwayList).Type(" ");
  broken.Until(Item::kLanding);
  const TextScreen& error = FirstShowing(broken.keys, "Список ВПП не используется");
  EXPECT_TRUE(Shows(error, "Список ВПП не используется: в файле ошибка"));
  EXPECT_TRUE(Shows(error, "/etc/runways.toml:1: airfield[1]")) << ShownRow(error, 8);
  EXPECT_TRUE(Shows(error, "не задан")) << ShownRow(error, 8);  // in the screens' language
}

// The screens fill in their own lengths for some headings (82 and 262, and
// more); on the heading of the runway chosen the list's lengths stay,
// on any other heading the presets apply as before.
TEST(SourceKeys, TheHeadingPresetsLeaveTheChosenRunwaysLengths) {
  constexpr const char* kPresetHeading = R"(
[[airfield]]
icao = "ZXXX"
name = "Третий"
elevation = 100
variation = 0

  [[airfield.runway]]
  designator = "08"
  heading = 82
  length = 3000
  stopway = 100
  clearway = 200
  slope = 0
)";
  for (Item item : {Item::kTakeoff, Item::kLanding}) {
    ItemRun r(WindEntry::kHeadingAndSpeed, false);
    r.s.h.setup.runwayList = ParseRunwayList(kPresetHeading, "runways.toml");
    r.keys.Press(kKeyRunwayList).Type("\r\r");  // every runway, the only one
    r.keys.Type("\r");                           // its heading accepted
    r.Until(item);
    EXPECT_EQ(r.held.runwayHeading, 82);
    EXPECT_EQ(r.held.runwayLength, 3000);
    EXPECT_EQ(TextAt(r.keys.shown, 3, kTakeoffFieldColumn, 4), "3000");

    ItemRun other(WindEntry::kHeadingAndSpeed, false);
    other.s.h.setup.runwayList = ParseRunwayList(kPresetHeading, "runways.toml");
    other.keys.Press(kKeyRunwayList).Type("\r\r").Type("262\r");
    other.Until(item);
    EXPECT_EQ(other.held.runwayLength, item == Item::kTakeoff ? 2912 : 2700);  // each screen's own preset
  }
}

// A heading typed after F2: another runway of the airfield (within 5
// degrees) is chosen with its values, the chosen one stays, any other
// heading ends the choice.
TEST(SourceKeys, TheChosenRunwayFollowsTheHeadingTyped) {
  struct Case {
    const char* heading;
    const char* chosen;  // nullptr: none
    double length, clearway, slope;
  };
  const Case cases[] = {
      {"62", "06R", 3500, 300, -0.2},  // the other end of the strip, from the list
      {"58", "06R", 3500, 300, -0.2},  // within 5 degrees
      {"245", "24L", 3400, 400, 0.3},  // still the chosen runway's
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heading);
    ItemRun r(WindEntry::kHeadingAndSpeed);
    PickSecondRunway(r.keys);
    r.keys.Type(c.heading).Type("\r");
    r.Until(Item::kTakeoff);
    ASSERT_TRUE(r.s.shell.chosenRunway);
    EXPECT_EQ(r.s.shell.chosenRunway->designator, c.chosen);
    EXPECT_EQ(r.held.runwayHeading, std::stod(c.heading));  // as typed
    EXPECT_EQ(r.held.runwayLength, c.length);
    EXPECT_EQ(r.held.clearwayLength, c.clearway);
    EXPECT_EQ(r.held.runwaySlope, c.slope);
    EXPECT_NE(ShownRow(r.keys.shown, 25).find(std::string("ZZZZ ") + c.chosen), std::string::npos)
        << Dump(r.keys.shown);
  }
  // Any other heading: no runway named, the report's runway groups match none.
  ItemRun r(WindEntry::kHeadingAndSpeed);
  PickSecondRunway(r.keys);
  r.keys.Type("100").Type("\r");
  r.Until(Item::kTakeoff);
  EXPECT_FALSE(r.s.shell.chosenRunway);
  EXPECT_EQ(ShownRow(r.keys.shown, 25).find("ZZZZ"), std::string::npos) << Dump(r.keys.shown);
}

// The landing shows the slope in whole percent; a slope of 0.3 held from the
// runway list is offered as 0.3, so that Enter keeps it.
TEST(SourceKeys, EnterOnAnOfferLosesNoDecimals) {
  ItemRun r(WindEntry::kHeadingAndSpeed);
  PickSecondRunway(r.keys);
  for (int i = 0; i < 14; ++i) r.keys.Type("\r");
  r.Until(Item::kLanding);
  EXPECT_EQ(r.held.runwaySlope, 0.3);
  EXPECT_TRUE(Shows(FirstShowing(r.keys, "Уклон ВПП"), "Уклон ВПП, %                     0.3"))
      << Dump(FirstShowing(r.keys, "Уклон ВПП"));
}

// In the report box: a gust in knots to a tenth as the mean, a group for
// every runway said so, Ctrl-U empties the line.
TEST(SourceKeys, TheReportBoxSaysItPlainly) {
  ItemRun r(WindEntry::kHeadingAndSpeed);
  PickSecondRunway(r.keys);
  r.keys.Press(kKeyWeatherReport).Type("xyz").Type("\x15").Type("METAR ZZZZ 251200Z 23016G30KT 9999 M02/M05 Q1008 R88/190050\r\x1b");
  r.Until(Item::kTakeoff);
  const TextScreen& shown = LastShowing(r.keys, "Enter - принять");
  EXPECT_TRUE(ShowsBeside(shown, "23016G30KT", "8 (8.2) м/с,")) << Dump(shown);
  EXPECT_TRUE(Shows(shown, "               порывы 15.4 ")) << Dump(shown);
  EXPECT_TRUE(ShowsBeside(shown, "R88/190050", "все ВПП: Влажная")) << Dump(shown);
  EXPECT_FALSE(Shows(shown, "xyz")) << Dump(shown);
}

// A report the box refuses says why in the warning colour, and Enter takes
// nothing: another airfield's, a closed one, a value not in the report.
TEST(SourceKeys, ARefusedReportTakesNothing) {
  struct Case {
    const char* report;
    const char* says;
  };
  const Case cases[] = {
      {"METAR UUEE 251200Z 23006MPS 9999 M02/M05 Q1008", "сводка аэродрома UUEE, а ВПП выбрана аэродрома ZZZZ"},
      {"METAR ZZZZ 251200Z 23006MPS 9999 M02/M05 Q1008 R/SNOCLO", "аэродром закрыт (R/SNOCLO)"},
      {"METAR ZZZZ 251200Z 23006MPS 9999 M02/M05 Q1008 R06R/SNOCLO", "ВПП закрыта (R06R/SNOCLO)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.report);
    ItemRun r(WindEntry::kHeadingAndSpeed);
    PickSecondRunway(r.keys);
    r.keys.Press(kKeyWeatherReport).Type(c.report).Type("\r\r\x1b");
    r.Until(Item::kTakeoff);
    const TextScreen& shown = LastShowing(r.keys, "Сводка не взята");
    EXPECT_TRUE(Shows(shown, c.says)) << Dump(shown);
    EXPECT_EQ(AttrAt(shown, 8, 5), kWarningAttr);
    const HeldConditions initial;
    EXPECT_EQ(r.held.airfieldPressure, initial.airfieldPressure);  // nothing of the report taken
    EXPECT_EQ(r.held.airTemperature, initial.airTemperature);
    EXPECT_EQ(r.held.windSpeed, initial.windSpeed);
  }
  // Not in the report: listed in the warning colour, the field keeps its value.
  ItemRun cut(WindEntry::kHeadingAndSpeed);
  PickSecondRunway(cut.keys);
  cut.keys.Press(kKeyWeatherReport).Type("METAR ZZZZ 251200Z 23006MPS 9999\r\r");
  cut.Until(Item::kTakeoff);
  const TextScreen& shown = LastShowing(cut.keys, "Enter - принять");
  EXPECT_TRUE(Shows(shown, "температура: нет в сводке, введите сами")) << Dump(shown);
  EXPECT_TRUE(Shows(shown, "давление: нет в сводке, введите сами")) << Dump(shown);
  EXPECT_EQ(cut.held.airTemperature, 15);
  EXPECT_EQ(cut.held.airfieldPressure, 760);
  EXPECT_EQ(cut.held.windSpeed, 6);
}
