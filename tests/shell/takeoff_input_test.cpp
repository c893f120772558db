// The takeoff input screen: fields, derived values, presets, messages and
// where each of them leads.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "nomogram/atmosphere.h"
#include "platform/text/fixed_format.h"
#include "shell/takeoff_input.h"
#include "shell_harness.h"

namespace {

// Drives the takeoff input screen with scripted keys and checks what it shows, what it leaves in
// the held conditions and how it ends. A test types a script, runs the screen, then reads the
// returned end, the held values and the screens recorded as keys were read. A script that stops at
// an open field leaves the run through ScriptExhausted, so tests of a single field expect that
// throw. The fixture's two references bind into s, which must therefore stay declared first. The
// last tests enter the wind as components, where there is no heading field.
struct TakeoffInput : ::testing::Test {
  ShellOnScreen s;
  HeldConditions& held = s.shell.held;
  ScriptedKeys& keys = s.h.keys;

  TakeoffInputEnd Run() { return RunTakeoffInput(s.shell); }
  // The screen as it stands after the run. What was on it while a given key was awaited is in
  // keys.screenAtKey instead.
  const TextScreen& Screen() const { return s.h.ui.screen; }
};

// The keys from the heading to the temperature, all offered values
// accepted but the clearway (its offer of 0 lies below the stopway).
constexpr const char* kUpToTheWind = "\r\r\r200\r\r\r";

// Reads as many cells as the expected text has in CP866, one byte to a cell, and returns them as
// UTF-8 to compare with the same literal. " ВПП: Сухая" is 19 bytes in UTF-8 but 11 cells, so the
// literal's own size would read too far.
std::string Text(const TextScreen& screen, int row, int column, const char* utf8) {
  return Utf8FromCp866(TextAt(screen, row, column, static_cast<int>(Cp(utf8).size())));
}

TEST_F(TakeoffInput, DryRunwayWithTheOfferedValuesGoesOnToTheCalculation) {
  TypeTakeoff(keys, {});
  EXPECT_EQ(Run(), TakeoffInputEnd::kCalculate);
  // Together with the silence checked next, this shows that each offer was taken at its first
  // Enter: a refusal beeps, and a screen that ended early would leave keys unread.
  EXPECT_TRUE(keys.keys.empty());
  EXPECT_EQ(s.h.keys.Beeps(), 0u);

  const TextScreen& screen = Screen();
  EXPECT_EQ(Text(screen, 1, 25, " Взлетные характеристики Ил-86 "), " Взлетные характеристики Ил-86 ");
  EXPECT_EQ(Text(screen, 3, 4, " Длина ВПП,м                      "), " Длина ВПП,м                      ");
  EXPECT_EQ(TextAt(screen, 3, kTakeoffFieldColumn, 4), "2500");
  EXPECT_EQ(AttrAt(screen, 3, 4), 0x1F);
  EXPECT_EQ(AttrAt(screen, 3, kTakeoffFieldColumn), 0x70);
  EXPECT_EQ(Text(screen, 5, 44, "(включая КПБ)"), "(включая КПБ)");
  EXPECT_EQ(Text(screen, 6, 44, "Барометрическая высота а/д    0 м"), "Барометрическая высота а/д    0 м");
  EXPECT_EQ(Text(screen, 7, 44, " (допустимая от -45 до 40.0 град.)"), " (допустимая от -45 до 40.0 град.)");
  EXPECT_EQ(Text(screen, 8, 46, " встречная  0.0 м/с"), " встречная  0.0 м/с");
  EXPECT_EQ(Text(screen, 9, 46, " боковая    0.0 м/с"), " боковая    0.0 м/с");
  EXPECT_EQ(Text(screen, 10, 44, " ВПП: Сухая"), " ВПП: Сухая");
  EXPECT_EQ(AttrAt(screen, 10, 44), 0x7A);
  // The last cell of the 11 that begin at column 44, so the colour covers the whole text.
  EXPECT_EQ(AttrAt(screen, 10, 54), 0x7A);
  EXPECT_EQ(AttrAt(screen, 10, 4), 0x1F);  // no depth asked on a dry runway
  EXPECT_EQ(TextAt(screen, 10, 4, 30), std::string(30, ' '));
  EXPECT_EQ(TextAt(screen, 11, 4, 30), std::string(30, ' '));  // nor a friction coefficient
  EXPECT_EQ(Text(screen, 12, 44, " ( 1 - включена, 0 - выключена ) "), " ( 1 - включена, 0 - выключена ) ");
  EXPECT_EQ(Text(screen, 13, 46, " ( при уклоне вниз - знак минус ) "), " ( при уклоне вниз - знак минус ) ");
  EXPECT_EQ(Text(screen, 14, 48, " ( 30, 25, 20 или 15 градусов )"), " ( 30, 25, 20 или 15 градусов )");
  EXPECT_EQ(Text(screen, 15, 48, " ( 0 - нет, 1 - есть )"), " ( 0 - нет, 1 - есть )");
  EXPECT_EQ(TextAt(screen, 16, 4, 30), std::string(30, ' '));  // no obstacle fields

  // Equal to the stopway of 200, so the lower end of the clearway's range is itself allowed.
  EXPECT_EQ(held.clearwayLength, 200);
  EXPECT_EQ(held.runwayCategory, 0);
  EXPECT_EQ(held.depthCode, 100);  // air conditioning on, no depth
  EXPECT_EQ(held.flapAngle, 30);
}

TEST_F(TakeoffInput, TheHeadingFieldIsFirstAndEscThereGoesToTheMenu) {
  keys.Type("\x1b");
  EXPECT_EQ(Run(), TakeoffInputEnd::kMenu);
  // The screen as the first key was read, before Esc could change anything.
  const TextScreen& shown = keys.screenAtKey.at(0);
  EXPECT_EQ(Text(shown, 2, 4, " Курс взлета, град.               "), " Курс взлета, град.               ");
  EXPECT_EQ(shown.cursorColumn, kTakeoffFieldColumn);
  EXPECT_EQ(shown.cursorRow, 2);
}

TEST_F(TakeoffInput, EscInALaterFieldStartsOverKeepingWhatWasAccepted) {
  keys.Type("\r3000\r\x1b");  // heading, runway 3000, Esc in the stopway field
  EXPECT_EQ(Run(), TakeoffInputEnd::kStartOver);
  EXPECT_EQ(held.runwayLength, 3000);
  // Still the value held at the start: Esc came before an Enter could store anything from this
  // field.
  EXPECT_EQ(held.stopwayLength, 200);
}

TEST(TakeoffPresets, HeadingsWithTheirOwnRunwayLengths) {
  struct Case {
    const char* heading;
    const char* runway;
    const char* stopway;
    const char* clearway;
  };
  // Headings are matched as whole degrees, halves going to the even one: 77.5 and 78.5 both count
  // as 78, while 261.4 becomes 261 and has no preset. The lengths are the four cells of each
  // field, hence the blanks after the shorter numbers.
  const Case cases[] = {
      {"82", "2912", "150 ", "150 "}, {"81.6", "2912", "150 ", "150 "}, {"262", "2912", "150 ", "150 "},
      {"81.5", "2912", "150 ", "150 "},  // rounds to the even 82
      {"82.5", "2912", "150 ", "150 "},  // rounds to the even 82
      {"78", "2400", "150 ", "150 "},   {"258", "2400", "150 ", "150 "}, {"77.5", "2400", "150 ", "150 "},
      // Without a preset the held clearway of 0 lies below the stopway: the
      // field offers it as held (and refuses it on Enter).
      {"78.5", "2400", "150 ", "150 "}, {"80", "2500", "200 ", "0   "},  {"83", "2500", "200 ", "0   "},
      {"261.4", "2500", "200 ", "0   "},
  };
  for (const Case& c : cases) {
    // A new shell for each heading, as lengths held from one preset would be offered again in the
    // next case.
    ShellOnScreen s;
    s.h.keys.Type(c.heading).Type("\r\r\r\r");  // heading, runway, stopway, clearway
    // The script runs out in both kinds of case: at the pressure when the clearway is accepted, or
    // still at the clearway when its 0 is refused.
    EXPECT_THROW(RunTakeoffInput(s.shell), ScriptExhausted);
    const auto& at = s.h.keys.screenAtKey;
    // The index of the first key read in the runway field. "82" and its Enter are keys 0 to 2, so
    // key 3 finds the runway length on offer, key 4 the stopway and key 5 the clearway.
    const std::size_t headingKeys = std::string(c.heading).size() + 1;
    EXPECT_EQ(TextAt(at.at(headingKeys), 3, kTakeoffFieldColumn, 4), c.runway) << c.heading;
    EXPECT_EQ(TextAt(at.at(headingKeys + 1), 4, kTakeoffFieldColumn, 4), c.stopway) << c.heading;
    EXPECT_EQ(TextAt(at.at(headingKeys + 2), 5, kTakeoffFieldColumn, 4), c.clearway) << c.heading;
  }
}

TEST_F(TakeoffInput, ClearwayLiesBetweenStopwayAndHalfTheRunway) {
  // A refused value leaves the field open and the next digits replace it, so three clearways can
  // be tried in one run. 1250 is exactly half of the offered 2500 and is accepted.
  keys.Type("\r\r\r150\r1251\r1250\r");
  EXPECT_THROW(Run(), ScriptExhausted);
  EXPECT_EQ(keys.Beeps(), 2u);  // 150 is below the stopway of 200, 1251 above 2500 / 2
  EXPECT_EQ(held.clearwayLength, 1250);
}

TEST_F(TakeoffInput, AStopwayLongerThanHalfTheRunwayLeavesTheClearwayAValue) {
  // 1300 m of runway, 700 m of stopway: the clearway takes 650 only; the
  // held 0 is offered and refused with that range.
  keys.Type("0\r1300\r700\r\r650\r");
  EXPECT_THROW(Run(), ScriptExhausted);
  EXPECT_EQ(keys.Beeps(), 1u);
  // Key 12 is the "6" of 650: the heading takes keys 0 and 1, the runway 2 to 6, the stopway 7 to
  // 10, and the refused Enter is 11. The hint has to be read here, as it goes with the next key.
  // Its ten cells end at column 79, beside the frame's corner.
  EXPECT_EQ(TextAt(keys.screenAtKey.at(12), 25, 70, 10), " 650..650 ");
  EXPECT_EQ(held.clearwayLength, 650);
  EXPECT_EQ(keys.shown.cursorRow, 6);  // on at the pressure
}

// Every message of the screen: the keys that lead to it, its text and row
// in attribute 0x1A, where the screen goes after its key, and what stays
// held. A key press ends each script: it answers the message.
TEST(TakeoffMessages, EachMessageItsRowAndWhereItLeads) {
  struct Case {
    const char* what;
    std::vector<KeyCode> keys;
    const char* message;
    int row;
    TakeoffInputEnd end;
    std::function<void(const HeldConditions&)> held;
    // Further checks on the screen that carried the message. The default does nothing, so a case
    // may leave it out.
    std::function<void(const TextScreen&)> shownAlso = [](const TextScreen&) {};
  };
  // A blank row 10 shows that the message came before the depth field was drawn.
  const auto noDepthAsked = [](const TextScreen& shown) { EXPECT_EQ(TextAt(shown, 10, 4, 10), std::string(10, ' ')); };
  // Turns each byte of the text into one key and appends keys that have no character, such as the
  // arrows. The text is copied, so it may come from a temporary string.
  const auto typed = [](std::string_view text, std::vector<KeyCode> more = {}) {
    std::vector<KeyCode> keys(text.begin(), text.end());
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
  };
  // The two further Enters accept the wind's fields, which opens the runway-state list.
  const std::string upToTheState = std::string(kUpToTheWind) + "\r\r";
  // The list opens on the dry state held at the start, so the number of moves picks the state: two
  // for wet, three for water patches, four for flooded, five for slush.
  const std::vector<KeyCode> down3(3, kKeyDown), down4(4, kKeyDown), down5(5, kKeyDown);
  // Works on its own copy of the keys and adds text after them. Around typed() it gives text,
  // arrows, text: for deep slush the list is reached, moved down five times, Enter picks, 13 is
  // entered and x answers the message.
  const auto then = [](std::vector<KeyCode> keys, std::string_view text) {
    keys.insert(keys.end(), text.begin(), text.end());
    return keys;
  };
  const char* forbidden = " При таком состоянии ВПП взлет запрещен (РЛЭ, Прил.2, п.2.2.1) ";
  // The high airfield alone leads to the menu here; the other cases start the screen over, with
  // the value that caused the message still held.
  const Case cases[] = {
      {"high airfield", typed("\r\r\r200\r673\rx"), " Большая высота аэродрома. Нажмите любую клавишу ", 7,
       TakeoffInputEnd::kMenu, [](const HeldConditions& c) { EXPECT_EQ(c.airfieldPressure, 673); }},
      {"water patches", then(typed(upToTheState, down3), "\rx"), forbidden, 12, TakeoffInputEnd::kStartOver,
       [](const HeldConditions& c) { EXPECT_EQ(c.runwayState, RunwayState::kWaterPatches); }, noDepthAsked},
      {"flooded, before its depth", then(typed(upToTheState, down4), "\rx"), forbidden, 12,
       TakeoffInputEnd::kStartOver, [](const HeldConditions& c) { EXPECT_EQ(c.runwayState, RunwayState::kFlooded); }, noDepthAsked},
      {"slush deeper than 12 mm", then(typed(upToTheState, down5), "\r13\rx"), forbidden, 11,
       TakeoffInputEnd::kStartOver,
       [](const HeldConditions& c) {
         // The same state with 5 mm gives category 7 in
         // ShallowSlushNeedsNoFrictionAndGivesTheDepthCode, so the depth takes part in choosing
         // the category.
         EXPECT_EQ(c.runwayCategory, 8);
         EXPECT_EQ(c.precipitationDepth, 13);
       }},
      {"cross wind on a wet runway with low friction",
       then(typed(std::string(kUpToTheWind) + "90\r6\r", {kKeyDown, kKeyDown}), "\r0.3\rx"),
       " Недопустимый боковой ветер ", 12, TakeoffInputEnd::kStartOver,
       [](const HeldConditions& c) { EXPECT_EQ(c.frictionCoefficient, 0.3); },
       [](const TextScreen& shown) {
         // The friction field is on the screen, so this message came after the coefficient was
         // asked, not straight after the wind.
         EXPECT_EQ(Text(shown, 11, 4, " Коэффициент сцепления            "), " Коэффициент сцепления            ");
       }},
      {"flap angle not in the manual", typed(upToTheState + "\r\r\r17\rx"),
       " Такой угол отклонения закрылков не предусмотрен РЛЭ ", 15, TakeoffInputEnd::kStartOver,
       [](const HeldConditions& c) { EXPECT_EQ(c.flapAngle, 17); }},  // offered again when the screen starts over
  };
  // The cross-wind case types 6 m/s with a friction of 0.3. If the limit were not below 6, no
  // message would come and the case would fail for a reason hard to see.
  ASSERT_LT(CrossWindLimit(2, 0.3), 6.0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShellOnScreen screen;
    for (KeyCode key : c.keys) screen.h.keys.Press(key);
    EXPECT_EQ(RunTakeoffInput(screen.shell), c.end);
    EXPECT_TRUE(screen.h.keys.keys.empty());
    // The last key is the x that answers the message, so this is the screen with the message still
    // on it.
    const TextScreen& shown = ScreenAtLastKey(screen.h.keys);
    // Converted first, because the centring and the width below count cells, which are the bytes
    // of the CP866 text.
    const std::string message = Cp(c.message);
    const int column = CentredColumn(message);
    EXPECT_EQ(TextAt(shown, c.row, column, static_cast<int>(message.size())), message);
    EXPECT_EQ(AttrAt(shown, c.row, column), 0x1A);
    c.held(screen.shell.held);
    c.shownAlso(shown);
  }
}

// One millimetre less, 673, brings the high-airfield message instead. The expected texts are
// computed with PressureAltitude and MaxAirTemperature, so this checks that the screen uses and
// shows their results, not the formulas themselves.
TEST_F(TakeoffInput, PressureJustBelowTheLimitGivesTheTemperatureLimitOfTheAltitude) {
  keys.Type("\r\r\r200\r674\r");
  EXPECT_THROW(Run(), ScriptExhausted);
  const double altitude = PressureAltitude(674);
  ASSERT_LE(altitude, 1000);
  const std::string limits = " (допустимая от -45 до " + Fixed(MaxAirTemperature(altitude, 40), 4, 1) + " град.)";
  EXPECT_EQ(Utf8FromCp866(TextAt(Screen(), 7, 44, static_cast<int>(Cp(limits).size()))), limits);
  // The number's four cells: the row's text begins at column 44 and 27 cells of it stand before
  // the number.
  EXPECT_EQ(Utf8FromCp866(TextAt(Screen(), 6, 71, 4)), Fixed(altitude, 4, 0));
  // The temperature field refuses a degree above the limit.
  const std::string above = Fixed(MaxAirTemperature(altitude, 40) + 1, 0, 0);
  ShellOnScreen again;
  again.h.keys.Type("\r\r\r200\r674\r").Type(above).Type("\r");
  EXPECT_THROW(RunTakeoffInput(again.shell), ScriptExhausted);
  // The throw alone proves nothing, as the script ends here whether the value is taken or not. The
  // beep shows the refusal.
  EXPECT_EQ(again.h.keys.Beeps(), 1u);
}

struct WindCase {
  const char* heading;
  const char* direction;
  const char* speed;
  const char* headLine;   // at column 46, row 8
  const char* crossLine;  // at column 46, row 9
  const char* message;    // centred on row 12, or nullptr
};

// The angle between heading and wind direction splits the speed: 60 degrees at 10 m/s gives 10 cos
// 60 = 5.0 ahead and 10 sin 60 = 8.7 across. At 180 degrees the whole speed is tail wind, refused
// at 6 and taken at 5.
const WindCase kWindCases[] = {
    {"90", "270", "6", " попутная   6.0 м/с", " боковая    0.0 м/с", " Hедопустимый попутный ветер "},
    {"0", "90", "16", " встречная  0.0 м/с", " боковая   16.0 м/с", " Hедопустимый боковой ветер "},
    {"0", "60", "10", " встречная  5.0 м/с", " боковая    8.7 м/с", nullptr},
    {"0", "180", "0", " встречная  0.0 м/с", " боковая    0.0 м/с", nullptr},  // never "-0.0"
    {"90", "270", "5", " попутная   5.0 м/с", " боковая    0.0 м/с", nullptr},    // -5 is allowed
};

TEST(TakeoffWind, ComponentsAreShownAndTheLimitsLeadToTheMenu) {
  for (const WindCase& c : kWindCases) {
    ShellOnScreen s;
    // The final x answers the message where there is one; otherwise it reaches the runway-state
    // list, which stays open.
    s.h.keys.Type(c.heading).Type("\r\r\r200\r\r\r").Type(c.direction).Type("\r").Type(c.speed).Type("\rx");
    // Stays empty when the script runs out, which tells a run that went on from one that a message
    // ended.
    std::optional<TakeoffInputEnd> end;
    try {
      end = RunTakeoffInput(s.shell);
    } catch (const ScriptExhausted&) {
      // went on to the runway-state list, which is still open
    }
    const TextScreen& shown = ScreenAtLastKey(s.h.keys);
    EXPECT_EQ(Text(shown, 8, 46, c.headLine), c.headLine) << c.direction;
    EXPECT_EQ(Text(shown, 9, 46, c.crossLine), c.crossLine) << c.direction;
    if (c.message) {
      // Unlike the cross-wind message that depends on friction, which starts the screen over.
      EXPECT_EQ(end, TakeoffInputEnd::kMenu);
      EXPECT_TRUE(s.h.keys.keys.empty());
      const std::string text = Cp(c.message);
      EXPECT_EQ(TextAt(shown, 12, CentredColumn(text), static_cast<int>(text.size())), text);
      // The Cyrillic letter looks the same, so retyping the table could hide a change; this check
      // does not depend on the table.
      EXPECT_EQ(TextAt(shown, 12, CentredColumn(text), 2), std::string(" H"));  // the Latin H
      EXPECT_EQ(AttrAt(shown, 12, CentredColumn(text)), 0x1A);
    } else {
      EXPECT_FALSE(end.has_value()) << c.direction;
    }
  }
}

TEST_F(TakeoffInput, ShallowSlushNeedsNoFrictionAndGivesTheDepthCode) {
  TakeoffKeys f;
  f.runwayStateMoves = 5;
  f.depth = "5";
  TypeTakeoff(keys, f);
  EXPECT_EQ(Run(), TakeoffInputEnd::kCalculate);
  EXPECT_TRUE(keys.keys.empty());
  EXPECT_EQ(held.runwayCategory, 7);
  // 100 for the air conditioning being on, plus the depth of 5 mm.
  EXPECT_EQ(held.depthCode, 105);
  EXPECT_EQ(TextAt(Screen(), 11, 4, 30), std::string(30, ' '));
  EXPECT_EQ(Text(Screen(), 10, 4, " Толщина слоя осадков,мм          "), " Толщина слоя осадков,мм          ");
}

TEST_F(TakeoffInput, DepthCodeOfTheAirConditioning) {
  TakeoffKeys f;
  f.airConditioning = "0";
  TypeTakeoff(keys, f);
  EXPECT_EQ(Run(), TakeoffInputEnd::kCalculate);
  EXPECT_EQ(held.depthCode, 0);
  EXPECT_EQ(held.airConditioningOn, 0);
}

TEST_F(TakeoffInput, ObstacleTooCloseIsCode12AndKeepsTheDistance) {
  TakeoffKeys f;
  f.obstacle = "1";
  f.obstacleHeight = "100";
  f.obstacleDistance = "2700";  // 15.5 * 100 + 1200 = 2750
  TypeTakeoff(keys, f);
  EXPECT_EQ(Run(), TakeoffInputEnd::kKeyPrompt);
  EXPECT_EQ(s.shell.calcError, kCalcObstacle);
  // The refused 2700 does not reach the held conditions.
  EXPECT_EQ(held.obstacleDistance, 5000);
  const std::string heading = Cp(" Взлет невозможен ");
  const std::string text = Cp(" Мешает препятствие ");
  // Run has returned with these lines still up, so they are read from the screen itself and not at
  // a last key.
  EXPECT_EQ(TextAt(Screen(), 20, CentredColumn(heading), static_cast<int>(heading.size())), heading);
  EXPECT_EQ(AttrAt(Screen(), 20, CentredColumn(heading)), 0x74);
  EXPECT_EQ(TextAt(Screen(), 21, CentredColumn(text), static_cast<int>(text.size())), text);
  EXPECT_EQ(AttrAt(Screen(), 21, CentredColumn(text)), 0x1F);
  EXPECT_EQ(Text(Screen(), 17, 4, " Удаление   от точки старта,м     "), " Удаление   от точки старта,м     ");
}

TEST_F(TakeoffInput, ObstacleAtTheRuleItselfIsAccepted) {
  TakeoffKeys f;
  f.obstacle = "1";
  f.obstacleHeight = "100";
  f.obstacleDistance = "2750";
  TypeTakeoff(keys, f);
  EXPECT_EQ(Run(), TakeoffInputEnd::kCalculate);
  EXPECT_EQ(s.shell.calcError, kCalcOk);
  // The distance equals the minimum for a height of 100, so only a nearer obstacle is refused.
  EXPECT_EQ(held.obstacleDistance, 2750);
  EXPECT_EQ(held.obstaclePresent, 1);
}

// perfcalc_wc: the wind as components, no heading.
struct ComponentWindInput : ::testing::Test {
  ShellOnScreen s{WindEntry::kComponents};
  ScriptedKeys& keys = s.h.keys;
};

TEST_F(ComponentWindInput, TheRunwayLengthIsFirstAndEscThereGoesToTheMenu) {
  keys.Type("\x1b");
  EXPECT_EQ(RunTakeoffInput(s.shell), TakeoffInputEnd::kMenu);
  const TextScreen& shown = keys.screenAtKey.at(0);
  // The 78 cells between the frame's sides: the heading's row stays blank, and the cursor starts
  // one row lower.
  EXPECT_EQ(TextAt(shown, 2, 2, 78), std::string(78, ' '));
  EXPECT_EQ(shown.cursorRow, 3);
}

TEST_F(ComponentWindInput, ComponentsAreEnteredWithTheirSigns) {
  TakeoffKeys f;
  f.windDirection = "-5";  // the head-wind field
  f.windSpeed = "-8";      // the cross-wind field
  f.runwayStateMoves = 2;
  // With 0.3 in place of 0.5 the same 8 m/s across a wet runway brings the cross-wind message.
  f.friction = "0.5";
  TypeTakeoff(keys, f, WindEntry::kComponents);
  EXPECT_EQ(RunTakeoffInput(s.shell), TakeoffInputEnd::kCalculate);
  EXPECT_EQ(s.shell.held.headWind, -5);
  EXPECT_EQ(s.shell.held.crossWind, -8);
  const TextScreen& screen = s.h.ui.screen;
  EXPECT_EQ(Text(screen, 8, 4, " Скорость встречного ветра, м/с   "), " Скорость встречного ветра, м/с   ");
  EXPECT_EQ(Text(screen, 9, 4, " Скорость бокового ветра, м/с     "), " Скорость бокового ветра, м/с     ");
  EXPECT_EQ(Text(screen, 8, 46, " ( попутный со знаком минус ) "), " ( попутный со знаком минус ) ");
}

TEST_F(ComponentWindInput, FieldRangesTakeThePlaceOfTheWindMessages) {
  // Five fields lead to the wind, one fewer than with a heading. The head wind then refuses 21 and
  // -6 and takes 20; the cross wind refuses 16 and -16 and takes 15, which makes four beeps.
  keys.Type("\r\r200\r\r\r").Type("21\r-6\r20\r").Type("16\r-16\r15\r");
  EXPECT_THROW(RunTakeoffInput(s.shell), ScriptExhausted);
  EXPECT_EQ(keys.Beeps(), 4u);
  EXPECT_EQ(s.shell.held.headWind, 20);
  EXPECT_EQ(s.shell.held.crossWind, 15);
}

TEST_F(ComponentWindInput, NegativeCrossWindIsCheckedByItsSize) {
  // Compared with its sign, -8 would lie below any positive limit and pass; the message shows that
  // 8 is what counts.
  keys.Type("\r\r200\r\r\r").Type("\r-8\r").Press(kKeyDown).Press(kKeyDown).Type("\r0.3\rx");
  EXPECT_EQ(RunTakeoffInput(s.shell), TakeoffInputEnd::kStartOver);
  const std::string message = Cp(" Недопустимый боковой ветер ");
  EXPECT_EQ(TextAt(ScreenAtLastKey(keys), 12, CentredColumn(message), static_cast<int>(message.size())), message);
}

TEST_F(ComponentWindInput, HighAirfieldStartsTheScreenOver) {
  keys.Type("\r\r200\r673\rx");
  // With a heading field the same pressure of 673 ends in kMenu, so the two kinds of wind entry
  // differ here.
  EXPECT_EQ(RunTakeoffInput(s.shell), TakeoffInputEnd::kStartOver);
}

}  // namespace
