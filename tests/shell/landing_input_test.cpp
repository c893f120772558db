// The landing input screen of both programs: fields, derived values, the
// runway presets, each message and where it leads, the runway state and
// depth rules, the cross-wind check before the friction field, the
// alternate-airfield field.
#include <gtest/gtest.h>

#include <optional>

#include "nomogram/atmosphere.h"
#include "platform/text/fixed_format.h"
#include "shell/landing_input.h"
#include "shell_harness.h"

namespace {

// The references point into s, so s has to stay declared before them. What one Run() leaves in
// held is there for the next Run() of the same test.
struct LandingInputTest : ::testing::Test {
  ShellOnScreen s;
  HeldConditions& held = s.shell.held;
  ScriptedKeys& keys = s.h.keys;

  LandingInputTest() { s.shell.menuChoice = 2; }
  LandingInput Run() { return RunLandingInput(s.shell); }
  const TextScreen& Screen() const { return s.h.ui.screen; }
};

// Reads as many cells as the text has CP866 bytes, one per character; the UTF-8 length would be
// too wide, 10 instead of 5 for "Сухая". Whatever stands to the right of those cells is not
// compared.
std::string Text(const TextScreen& screen, int row, int column, const char* utf8) {
  return Utf8FromCp866(TextAt(screen, row, column, static_cast<int>(Cp(utf8).size())));
}

// The text centred on a row of the screen, as shown.
std::string Centred(const TextScreen& screen, int row, const char* utf8) {
  // The column comes from the encoded text with its outer spaces, so an expected message must
  // carry the same spaces as the one drawn or it is looked for in the wrong place.
  const std::string text = Cp(utf8);
  return Utf8FromCp866(TextAt(screen, row, CentredColumn(text), static_cast<int>(text.size())));
}

TEST_F(LandingInputTest, DryRunwayWithTheOfferedValuesGoesOnToTheCalculation) {
  TypeLanding(keys, {});
  const LandingInput input = Run();
  EXPECT_EQ(input.end, LandingInputEnd::kCalculate);
  EXPECT_FALSE(input.alternateAirfield);
  // No key left over means that no field of the script went unasked; a field too many would have
  // run out of keys instead.
  EXPECT_TRUE(keys.keys.empty());
  EXPECT_EQ(keys.Beeps(), 0u);

  const TextScreen& screen = Screen();
  EXPECT_EQ(ShownRow(screen, 1).substr(0, 3), "╔");
  EXPECT_EQ(Centred(screen, 1, " Посадочные характеристики Ил-86"), " Посадочные характеристики Ил-86");
  EXPECT_EQ(ShownRow(screen, 2), RowOf({{1, "║"}, {4, " Курс посадки, град.              "}, {38, "0   "}, {80, "║"}}));
  EXPECT_EQ(TextAt(screen, 3, kTakeoffFieldColumn, 4), "2500");
  EXPECT_EQ(Text(screen, 4, 44, "Барометрическая высота а/д    0 м"), "Барометрическая высота а/д    0 м");
  EXPECT_EQ(Text(screen, 5, 44, " (допустимая от -45 до 45.0 град.)"), " (допустимая от -45 до 45.0 град.)");
  EXPECT_EQ(Text(screen, 6, 4, " Hаправление ветра, град.         "), " Hаправление ветра, град.         ");
  EXPECT_EQ(Text(screen, 6, 46, " встречная  0.0 м/с"), " встречная  0.0 м/с");
  EXPECT_EQ(Text(screen, 7, 46, " боковая    0.0 м/с"), " боковая    0.0 м/с");
  EXPECT_EQ(Text(screen, 8, 4, " Состояние ВПП                    Сухая"), " Состояние ВПП                    Сухая");
  EXPECT_EQ(AttrAt(screen, 8, 4), 0x1F);
  EXPECT_EQ(AttrAt(screen, 8, 38), 0x7A);
  // The label cells run from column 4 to 37, just before the field at 38; 34 spaces show that no
  // label was drawn there.
  EXPECT_EQ(TextAt(screen, 9, 4, 34), std::string(34, ' '));   // no depth on a dry runway
  EXPECT_EQ(TextAt(screen, 10, 4, 34), std::string(34, ' '));  // nor a friction coefficient
  EXPECT_EQ(Text(screen, 11, 46, " ( при уклоне вниз - знак минус ) "), " ( при уклоне вниз - знак минус ) ");
  EXPECT_EQ(TextAt(screen, 11, kTakeoffFieldColumn, 4), "0   ");  // the slope without decimals
  EXPECT_EQ(Text(screen, 12, 44, "( 0 - назначения, 1 - запасной)"), "( 0 - назначения, 1 - запасной)");
  EXPECT_EQ(Text(screen, 12, 4, " Аэродром назначения или запасной "), " Аэродром назначения или запасной ");
  EXPECT_EQ(held.runwayCategory, 0);
  EXPECT_EQ(held.depthCode, 0);  // no air-conditioning part for a landing
}

TEST(LandingPresets, HeadingsPresetTheRunwayLengthOnly) {
  struct Case {
    const char* heading;
    const char* runway;
  };
  // 81.6 rounds to 82 and so gets its 3012. 80 has no preset and keeps the held 3300, a length
  // that none of the presets gives, so a kept value cannot be mistaken for a preset one.
  const Case cases[] = {{"82", "3012"}, {"81.6", "3012"}, {"262", "2700"}, {"78", "2500"},
                        {"258", "2500"}, {"80", "3300"},  {"262.5", "2700"}};  // 262.5 rounds to the even 262
  for (const Case& c : cases) {
    ShellOnScreen s;
    s.shell.held.runwayLength = 3300;
    s.h.keys.Type(c.heading).Type("\r");
    // The script ends with the Enter of the heading, so the screen stops at the next field asking
    // for a key, and keys.shown is what it showed then.
    EXPECT_THROW(RunLandingInput(s.shell), ScriptExhausted);
    EXPECT_EQ(TextAt(s.h.keys.shown, 3, kTakeoffFieldColumn, 4), c.runway) << c.heading;  // the runway field waits
    EXPECT_EQ(s.shell.held.stopwayLength, 200) << c.heading;
    EXPECT_EQ(s.shell.held.clearwayLength, 0) << c.heading;
  }
}

// Every message of the landing screen starts it over (none leads to the menu).
struct MessageCase {
  const char* what;
  LandingKeys keys;
  double friction;  // held before the screen
  const char* message;
  // Also decides how many fields the test types, since each message comes up after a different
  // field: 5 after the pressure, 12 after the wind, 11 after the depth, 13 after the runway state.
  int row;
};

// An empty string becomes a bare Enter, which takes the offered value; a null depth means the
// field is not asked. The moves count Down presses from the dry state: 2 is wet, 4 flooded, 5
// slush, 6 dry snow.
LandingKeys Keys(std::string heading, std::string pressure, std::string direction, std::string speed, int moves = 0,
                 const char* depth = nullptr) {
  LandingKeys k;
  k.heading = heading;
  k.pressure = pressure;
  k.windDirection = direction;
  k.windSpeed = speed;
  k.runwayStateMoves = moves;
  k.depth = depth;
  return k;
}

// Several cases sit just past a limit that other tests here accept: 673 against 674 for the
// pressure, 4 against 3 mm flooded, 51 against 50 mm of dry snow. With heading 90 and wind from
// 270 the whole 6 m/s is a tail wind; with 0 and 90 the whole 16 m/s is across. The texts are
// compared letter for letter, and the first letter of the wind messages is a Latin H in B and C
// but a Cyrillic one in E.
const MessageCase kMessageCases[] = {
    {"A: high airfield", Keys("", "673", "", ""), 0.7, " Большая высота аэродрома. Нажмите любую клавишу ", 5},
    {"B: tail wind", Keys("90", "", "270", "6"), 0.7, " Hедопустимый попутный ветер ", 12},
    {"C: cross wind", Keys("0", "", "90", "16"), 0.7, " Hедопустимый боковой ветер ", 12},
    {"D: flooded, 4 mm", Keys("", "", "", "", 4, "4"), 0.7,
     " При таком состоянии ВПП посадка запрещена (РЛЭ, Прил.2, п.2.2.1) ", 11},
    {"D: slush, 13 mm", Keys("", "", "", "", 5, "13"), 0.7,
     " При таком состоянии ВПП посадка запрещена (РЛЭ, Прил.2, п.2.2.1) ", 11},
    {"D: dry snow, 51 mm", Keys("", "", "", "", 6, "51"), 0.7,
     " При таком состоянии ВПП посадка запрещена (РЛЭ, Прил.2, п.2.2.1) ", 11},
    {"E: wet, friction 0.3 held, 6 m/s across", Keys("0", "", "90", "6", 2), 0.3, " Недопустимый боковой ветер ",
     13},
};

TEST(LandingMessages, EachShowsOnItsRowAndStartsTheScreenOver) {
  for (const MessageCase& c : kMessageCases) {
    ShellOnScreen s;
    s.shell.held.frictionCoefficient = c.friction;
    {  // the fields up to the message, then a key for it

      ScriptedKeys& k = s.h.keys;
      auto field = [&k](const std::string& text) { k.Type(text).Type("\r"); };
      field(c.keys.heading);
      field(c.keys.runway);
      field(c.keys.pressure);
      // The script must stop exactly where the message appears. A key too many would answer the
      // message early and leave keys over; a key too few would end in ScriptExhausted.
      if (c.row != 5) {
        field(c.keys.temperature);
        field(c.keys.windDirection);
        field(c.keys.windSpeed);
      }
      // For 4 mm flooded this gives four Downs, Enter, then "4" and Enter. Case E has no depth, so
      // its script ends with the runway state, before any friction field.
      if (c.row == 11 || c.row == 13) {
        for (int i = 0; i < c.keys.runwayStateMoves; ++i) k.Press(kKeyDown);
        k.Press(kKeyEnter);
        if (c.keys.depth) field(c.keys.depth);
      }
      k.Type("x");  // answers the message
    }
    EXPECT_EQ(RunLandingInput(s.shell).end, LandingInputEnd::kStartOver) << c.what;
    EXPECT_TRUE(s.h.keys.keys.empty()) << c.what;
    // The last key is the one that answers the message, so the screen recorded at it still shows
    // the message, before the screen starts over.
    const TextScreen& shown = ScreenAtLastKey(s.h.keys);
    EXPECT_EQ(Centred(shown, c.row, c.message), c.message) << c.what;
    EXPECT_EQ(AttrAt(shown, c.row, CentredColumn(Cp(c.message))), 0x1A) << c.what;
    // A message is not a refused entry: the values were accepted by their fields, so nothing
    // beeps.
    EXPECT_EQ(s.h.keys.Beeps(), 0u) << c.what;
  }
}

TEST(LandingRunwayState, WaterPatchesAndThinWaterAreAcceptedAndTheDepthIsNotKept) {
  struct Case {
    int moves;
    const char* depth;
    RunwayCategory category;
    // Whole millimetres with the fraction dropped, not rounded: 10.7 gives 10. Water patches have
    // no depth and give 0.
    std::uint8_t depthCode;
  };
  // Water patches (no depth), flooded 3 mm, slush 10.7 mm, dry snow 50 mm.
  const Case cases[] = {{3, nullptr, kCategoryWaterPatches, 0},
                        {4, "3", kCategoryFloodedThin, 3},
                        {5, "10.7", kCategorySlushMedium, 10},
                        {6, "50", kCategoryDrySnowMedium, 50}};
  for (const Case& c : cases) {
    ShellOnScreen s;
    s.shell.held.precipitationDepth = 7;  // from the last takeoff
    LandingKeys k;
    k.runwayStateMoves = c.moves;
    k.depth = c.depth;
    TypeLanding(s.h.keys, k);
    EXPECT_EQ(RunLandingInput(s.shell).end, LandingInputEnd::kCalculate) << c.moves;
    EXPECT_EQ(s.shell.held.runwayCategory, c.category) << c.moves;
    EXPECT_EQ(s.shell.held.depthCode, c.depthCode) << c.moves;
    // The depth typed here reaches depthCode only; the takeoff's 7 mm must survive the landing
    // screen.
    EXPECT_EQ(s.shell.held.precipitationDepth, 7) << c.moves;
    if (c.depth) {
      // The depth field offered the takeoff's depth.
      for (const TextScreen& shown : s.h.keys.screenAtKey)
        if (shown.cursorRow == 9) {
          EXPECT_EQ(TextAt(shown, 9, kTakeoffFieldColumn, 2), "7 ") << c.moves;
          // Only the first screen waiting on row 9 still shows the offer; later ones already hold
          // typed digits.
          break;
        }
    }
  }
}

TEST_F(LandingInputTest, FrictionHeldFromTheTakeoffIsCheckedBeforeTheFrictionField) {
  // Wet runway, limit 12 m/s with 0.5: a cross wind of 8.7 passes, the
  // friction field comes after the check and its value goes to the calculation.
  held.frictionCoefficient = 0.5;
  LandingKeys k = Keys("0", "", "60", "10", 2);
  // Had this value been used for the check, the screen would have started over: with 0.3 held,
  // even 6 m/s across is refused on a wet runway. Reaching the calculation shows that the held 0.5
  // was used.
  k.friction = "0.3";
  TypeLanding(keys, k);
  EXPECT_EQ(Run().end, LandingInputEnd::kCalculate);
  EXPECT_EQ(held.frictionCoefficient, 0.3);
  EXPECT_EQ(Text(Screen(), 10, 4, " Коэффициент сцепления            "), " Коэффициент сцепления            ");
}

TEST(LandingAlternate, TheFieldOffersZeroOnEveryVisit) {
  ShellOnScreen s;
  LandingKeys k;
  k.alternate = "1";
  TypeLanding(s.h.keys, k);
  EXPECT_TRUE(RunLandingInput(s.shell).alternateAirfield);
  // The second visit uses the same shell and only presses Enter at the alternate field, so a
  // remembered 1 would show up both in the field and in the result.
  TypeLanding(s.h.keys, {});
  const LandingInput again = RunLandingInput(s.shell);
  EXPECT_EQ(TextAt(ScreenAtLastKey(s.h.keys), 12, kTakeoffFieldColumn, 4), "0   ");
  EXPECT_FALSE(again.alternateAirfield);
}

TEST_F(LandingInputTest, EscInTheHeadingGoesToTheMenuAndLaterStartsOver) {
  keys.Type("\x1b");
  // Esc leads to the menu from the first field only; from any later field tried here it starts the
  // screen over.
  EXPECT_EQ(Run().end, LandingInputEnd::kMenu);
  keys.Type("\r3100\r\x1b");  // heading, runway 3100, Esc at the pressure
  EXPECT_EQ(Run().end, LandingInputEnd::kStartOver);
  // A value is held as soon as its field accepts it, so the Esc one field later does not take the
  // 3100 back.
  EXPECT_EQ(held.runwayLength, 3100);
}

TEST_F(LandingInputTest, TheTemperatureLimitHasTheLandingBase) {
  // 674 is the pressure next to the refused 673, so the altitude is about as high as the screen
  // lets through. The script then ends with the temperature field waiting and its limits shown.
  keys.Type("\r\r674\r");
  EXPECT_THROW(Run(), ScriptExhausted);
  const double altitude = PressureAltitude(674);
  const std::string limits = " (допустимая от -45 до " + Fixed(MaxAirTemperature(altitude, 45), 4, 1) + " град.)";
  EXPECT_EQ(Utf8FromCp866(TextAt(Screen(), 5, 44, static_cast<int>(Cp(limits).size()))), limits);
  // The altitude takes four right-aligned cells from column 71: the label starts at 44 and is 27
  // characters long with its space.
  EXPECT_EQ(Utf8FromCp866(TextAt(Screen(), 4, 71, 4)), Fixed(altitude, 4, 0));
}

// perfcalc_wc: the wind as components, no heading and no presets.
struct ComponentLanding : ::testing::Test {
  ShellOnScreen s{WindEntry::kComponents};
  HeldConditions& held = s.shell.held;
  ScriptedKeys& keys = s.h.keys;
};

TEST_F(ComponentLanding, TheRunwayIsFirstAndEscThereGoesToTheMenu) {
  keys.Type("\x1b");
  EXPECT_EQ(RunLandingInput(s.shell).end, LandingInputEnd::kMenu);
  const TextScreen& shown = keys.screenAtKey.at(0);
  // With no heading field, row 2 stays blank and the runway on row 3 is the first field, so it
  // takes over the heading's part of leading to the menu on Esc.
  EXPECT_EQ(shown.cursorRow, 3);
  EXPECT_EQ(TextAt(shown, 2, 4, 34), std::string(34, ' '));
}

TEST_F(ComponentLanding, HeadWindUpTo30AndASignedCrossWind) {
  // In this program windDirection carries the head wind and windSpeed the cross wind. The Enter
  // inside "31\r30" submits 31 on its own; TypeLanding adds the Enter for 30.
  LandingKeys k;
  k.windDirection = "31\r30";  // refused, then the highest head wind
  k.windSpeed = "-8";
  k.runwayStateMoves = 2;      // wet: friction 0.7 held, limit above 8
  // A wet runway asks for the friction, so the script needs an Enter here; without it the later
  // keys would land in the wrong fields.
  k.friction = "";
  TypeLanding(keys, k, WindEntry::kComponents);
  EXPECT_EQ(RunLandingInput(s.shell).end, LandingInputEnd::kCalculate);
  EXPECT_EQ(keys.Beeps(), 1u);
  EXPECT_EQ(held.headWind, 30);
  EXPECT_EQ(held.crossWind, -8);
  const TextScreen& screen = s.h.ui.screen;
  EXPECT_EQ(Text(screen, 6, 4, " Скорость встречного ветра, м/с   "), " Скорость встречного ветра, м/с   ");
  EXPECT_EQ(Text(screen, 6, 46, " ( попутный со знаком минус ) "), " ( попутный со знаком минус ) ");
  EXPECT_EQ(Text(screen, 7, 4, " Скорость бокового ветра, м/с     "), " Скорость бокового ветра, м/с     ");
  EXPECT_EQ(TextAt(screen, 7, 46, 20), std::string(20, ' '));  // no components written
}

TEST_F(ComponentLanding, TheSizeOfTheCrossWindIsComparedWithTheLimit) {
  held.frictionCoefficient = 0.3;  // wet: limit 5 m/s
  LandingKeys k;
  // The same -8 passes with friction 0.7 in the test above. Compared with its sign it would be
  // below the limit of 5 and pass here too; only its size, 8, is refused.
  k.windSpeed = "-8";
  k.runwayStateMoves = 2;
  TypeLanding(keys, k, WindEntry::kComponents);
  // Both fields are left at their defaults and take one Enter each, hence two keys. Typing a slope
  // or an alternate here would change that count.
  keys.keys.resize(keys.keys.size() - 2);  // the slope and alternate fields are not reached
  keys.Type("x");
  EXPECT_EQ(RunLandingInput(s.shell).end, LandingInputEnd::kStartOver);
  EXPECT_EQ(Centred(ScreenAtLastKey(keys), 13, " Недопустимый боковой ветер "), " Недопустимый боковой ветер ");
}

}  // namespace
