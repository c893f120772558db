// The line editors: what the keys do in a field, what is accepted, what is
// refused with a beep, and what the field looks like.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/text/cp866.h"
#include "platform/screen/line_editor.h"
#include "platform/screen/scripted_keys.h"

namespace {

// True when the field was left with Esc, the value unchanged.
bool Left(FieldOutcome outcome) {
  // A leaving key would make this function return false, just as an accepted value does, so it is
  // reported here. The check is not fatal and the return below still runs.
  EXPECT_NE(outcome.end, FieldEnd::kLeavingKey) << "no leaving keys were given";
  return outcome.end == FieldEnd::kEscaped;
}

// One scripted visit to the field: the value offered, the keys pressed, and what must hold once
// the editor returns.
struct RealCase {
  const char* what;
  double offered;
  // The script must end the field with Enter or Esc, and nothing may follow that key. For example
  // 1299 is refused, Home and two Deletes leave 99, and typing 3 and 5 in front gives 3599.
  std::vector<KeyCode> keys;
  // After Esc this equals the offered value, whatever was typed before.
  double expected;
  bool escaped;
  // Counts refused Enters as well as characters that do not fit: with 26000 the fifth character
  // beeps and Enter then takes 2600.
  std::size_t beeps;
};

// A runway length field: width 4, no decimals, 1300..4000, 2500 offered.
const RealCase kRunwayLengthCases[] = {
    {"Enter accepts the offered value", 2500, {kKeyEnter}, 2500, false, 0},
    {"a first character replaces the value", 2500, {'3', '0', '0', '0', kKeyEnter}, 3000, false, 0},
    {"an editing key first keeps the value to edit", 2500, {kKeyDelete, '3', kKeyEnter}, 3500, false, 0},
    {"End and Backspace", 2500, {kKeyEnd, kKeyBackspace, kKeyBackspace, '3', '1', kKeyEnter}, 2531, false, 0},
    {"Left and Backspace", 2500, {kKeyEnd, kKeyLeft, kKeyLeft, kKeyBackspace, '8', kKeyEnter}, 2800, false, 0},
    {"Home after typing", 2500, {'5', '0', '0', kKeyHome, '3', kKeyEnter}, 3500, false, 0},
    {"Right then Delete", 2500, {kKeyRight, kKeyDelete, '7', kKeyEnter}, 2700, false, 0},
    {"Insert switches to overwriting", 2500, {kKeyInsert, '3', kKeyEnter}, 3500, false, 0},
    {"both bounds are accepted", 2500, {'1', '3', '0', '0', kKeyEnter}, 1300, false, 0},
    {"the upper bound is accepted", 2500, {'4', '0', '0', '0', kKeyEnter}, 4000, false, 0},
    {"above the range: beep, and the next character starts afresh", 2500,
     {'5', '0', '0', '0', kKeyEnter, '4', '0', '0', '0', kKeyEnter}, 4000, false, 1},
    {"below the range: beep, then corrected by editing", 2500,
     {'1', '2', '9', '9', kKeyEnter, kKeyHome, kKeyDelete, kKeyDelete, '3', '5', kKeyEnter}, 3599, false, 1},
    {"not a number: beep", 2500, {'2', 'x', kKeyEnter, kKeyBackspace, '8', '0', '0', kKeyEnter}, 2800, false, 1},
    {"an empty field is not a number", 2500, {kKeyDelete, kKeyDelete, kKeyDelete, kKeyDelete, kKeyEnter, '2', '0', '0', '0', kKeyEnter}, 2000, false, 1},
    {"a comma is not a decimal point", 2500, {'2', ',', '5', kKeyEnter, kKeyEsc}, 2500, true, 1},
    {"a fifth character does not fit", 2500, {'2', '6', '0', '0', '0', kKeyEnter}, 2600, false, 1},
    {"Esc leaves the value unchanged", 2500, {'3', '0', '0', '0', kKeyEsc}, 2500, true, 0},
    {"Esc after a refusal", 2500, {'9', '9', '9', '9', kKeyEnter, kKeyEsc}, 2500, true, 1},
};

class RunwayLengthField : public ::testing::TestWithParam<RealCase> {};

// Runs each row with its own key script and screen, so the beep count starts from zero and no
// half-read key carries over.
TEST_P(RunwayLengthField, GivesTheExpectedValue) {
  const RealCase& c = GetParam();
  ScriptedKeys keys;
  TextUi ui{keys};
  for (KeyCode k : c.keys) keys.Press(k);
  // The editor takes the offered value from this variable and writes the result back to it, so the
  // same variable shows both acceptance and an untouched value after Esc.
  double value = c.offered;
  const bool escaped = Left(EditReal(ui,
                         {.prompt = Cp(" Длина ВПП,м                      "), .row = 3, .column = 4, .width = 4,
                          .lowest = 1300, .highest = 4000},
                         value));
  EXPECT_EQ(value, c.expected);
  EXPECT_EQ(escaped, c.escaped);
  EXPECT_EQ(keys.Beeps(), c.beeps);
  // Catches a field that ends too early, for instance by accepting a value that should have been
  // refused. The opposite mistake, asking for more keys than the script holds, throws
  // ScriptExhausted.
  EXPECT_TRUE(keys.keys.empty()) << "the field ended before all keys were used";
}

// Tests are named by index because the descriptions contain blanks and commas, which GoogleTest
// does not allow in a test name. Inserting a row therefore renumbers the ones after it.
INSTANTIATE_TEST_SUITE_P(Keys, RunwayLengthField, ::testing::ValuesIn(kRunwayLengthCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(LineEditor, PromptAndFieldAreDrawnWithTheCursorOnTheFirstCharacter) {
  ScriptedKeys keys;
  TextUi ui{keys};
  keys.Type("\r");
  const std::string prompt = Cp(" Коэффициент сцепления            ");
  double value = 0.7;
  // Starts as the opposite of the expected result, so the final check can only pass through the
  // editor's return value.
  bool escaped = true;
  escaped = Left(EditReal(ui,
                         {.prompt = prompt, .row = 11, .column = 4, .width = 4, .decimals = 1, .lowest = 0.3,
                          .highest = 1.0},
                         value));
  // Screens are recorded when a key is awaited, so entry 0 is the field as first drawn, before
  // Enter is handled.
  const TextScreen& shown = keys.screenAtKey.at(0);
  // Cp gives one byte for each character, so the byte count of the prompt is also its width in
  // columns. Taking the size of the UTF-8 literal would count each Cyrillic letter twice.
  const int fieldColumn = 4 + static_cast<int>(prompt.size());
  EXPECT_EQ(TextAt(shown, 11, 4, static_cast<int>(prompt.size())), prompt);
  EXPECT_EQ(AttrAt(shown, 11, 4), 0x1F);
  EXPECT_EQ(AttrAt(shown, 11, fieldColumn - 1), 0x1F);
  EXPECT_EQ(TextAt(shown, 11, fieldColumn, 4), "0.7 ");  // the value with its decimals, padded to the width
  for (int c = fieldColumn; c < fieldColumn + 4; ++c) EXPECT_EQ(AttrAt(shown, 11, c), 0x70);
  // The cell just after the field keeps the plain attribute, which shows that the field colour
  // stops at the width.
  EXPECT_EQ(AttrAt(shown, 11, fieldColumn + 4), 0x07);
  EXPECT_EQ(shown.cursorColumn, fieldColumn);
  EXPECT_EQ(shown.cursorRow, 11);
  EXPECT_TRUE(shown.cursorVisible);
  EXPECT_DOUBLE_EQ(value, 0.7);
  EXPECT_FALSE(escaped);
}

TEST(LineEditor, RealsAreReadAsTypedAndShownWithTheirDecimals) {
  ScriptedKeys keys;
  TextUi ui{keys};
  // Screens are counted across all three fields: 81.6 and Enter are keys 0 to 4, -2 and Enter are
  // 5 to 7, and the last Enter is 8. Entries 5 and 8 are thus the second and third fields as
  // opened, and changing a script shifts these indices.
  keys.Type("81.6\r").Type("-2\r").Type("\r");
  double heading = 0;
  double slope = 0.5;
  // Negative zero would print with a minus sign if formatted directly, so it tests that the
  // offered text drops the sign.
  double zero = -0.0;
  EXPECT_FALSE(Left(EditReal(ui, {.row = 2, .column = 4, .width = 4, .lowest = 0, .highest = 360}, heading)));
  EXPECT_DOUBLE_EQ(heading, 81.6);  // not rounded to the shown decimals
  EXPECT_EQ(TextAt(ui.screen, 2, 4, 4), "81.6");
  EXPECT_FALSE(
      Left(EditReal(ui, {.row = 13, .column = 4, .width = 4, .decimals = 1, .lowest = -2, .highest = 2}, slope)));
  EXPECT_EQ(slope, -2.0);
  EXPECT_EQ(TextAt(keys.screenAtKey.at(5), 13, 4, 4), "0.5 ");
  EXPECT_FALSE(
      Left(EditReal(ui, {.row = 14, .column = 4, .width = 4, .decimals = 1, .lowest = -2, .highest = 2}, zero)));
  EXPECT_EQ(TextAt(keys.screenAtKey.at(8), 14, 4, 4), "0.0 ");  // no "-0.0"
}

TEST(LineEditor, AnOfferedValueShownRoundedIsReadAsShown) {
  ScriptedKeys keys;
  TextUi ui{keys};
  keys.Type("\r");
  // With no decimals this is offered as 33, and Enter reads the text in the field, not the held
  // number. Accepting without typing can therefore change a value that has more decimals than the
  // field shows.
  double temperature = 33.4;
  EXPECT_FALSE(Left(EditReal(ui, {.row = 7, .column = 4, .width = 4, .lowest = -45, .highest = 40}, temperature)));
  EXPECT_EQ(temperature, 33.0);
}

TEST(LineEditor, EscShowsTheOfferedValueAgain) {
  ScriptedKeys keys;
  TextUi ui{keys};
  // The 99 replaces the offered text and lies below the lowest value, but Esc leaves without a
  // range check and draws 1250 again.
  keys.Type("99\x1b");
  double value = 1250;
  bool escaped = false;
  escaped = Left(EditReal(ui, {.row = 5, .column = 4, .width = 4, .lowest = 200, .highest = 1250}, value));
  EXPECT_TRUE(escaped);
  EXPECT_EQ(TextAt(ui.screen, 5, 4, 4), "1250");
}

TEST(LineEditor, IntegersRefuseFractionsAndTakeSigns) {
  struct Case {
    const char* typed;
    long expected;
    std::size_t beeps;
  };
  // After a refusal a typed character replaces the text, while an editing key keeps it. So 9
  // followed by 6 gives 6, not 96, and two Backspaces turn the refused 1.5 into 1. A minus sign
  // can be typed, but -1 is then refused as below the lowest value.
  const Case cases[] = {
      {"1\r", 1, 0}, {"9\r6\r", 6, 1}, {"06\r", 6, 0}, {"7\r5\r", 5, 1}, {"1.5\r\b\b\r", 1, 1}, {"+1\r", 1, 0},
      {"-1\r0\r", 0, 1}, {"x\r1\r", 1, 1},
  };
  for (const Case& c : cases) {
    // A new script for each case keeps the beep count separate.
    ScriptedKeys keys;
    TextUi ui{keys};
    keys.Type(c.typed);
    long value = 1;
    bool escaped = true;
    escaped = Left(EditInteger(ui, {.row = 15, .column = 4, .width = 4, .lowest = 0, .highest = 6}, value));
    EXPECT_EQ(value, c.expected) << c.typed;
    EXPECT_EQ(keys.Beeps(), c.beeps) << c.typed;
    EXPECT_FALSE(escaped) << c.typed;
  }
}

TEST(LineEditor, MenuFieldOfOneCharacterRefusesAndTakesTheNextTry) {
  ScriptedKeys keys;
  TextUi ui{keys};
  // Both sides of 1..6 are tried: 0 and 7 are each refused at their Enter, then 3 is taken. Since
  // the field holds one character, the retry only works because it replaces the refused one.
  keys.Type("0\r7\r3\r");
  long choice = 1;
  EXPECT_FALSE(Left(EditInteger(ui,
                         {.prompt = Cp(" Ваш выбор: "), .row = 20, .column = 30, .width = 1, .lowest = 1, .highest = 6},
                         choice)));
  EXPECT_EQ(choice, 3);
  ASSERT_EQ(keys.Beeps(), 2u);
  // Each entry is the number of keys taken when the beep sounded, so 2 and 4 place the beeps at
  // the two Enters and not at the typed digits.
  EXPECT_EQ(keys.beepsAfterKeys[0], 2u);  // at the first Enter
  EXPECT_EQ(keys.beepsAfterKeys[1], 4u);
  // After the refusal the field still shows the refused text until retyped.
  EXPECT_EQ(TextAt(keys.screenAtKey.at(2), 20, 42, 1), "0");
}

TEST(LineEditor, StringEditorEditsText) {
  struct Case {
    std::vector<KeyCode> keys;
    std::string expected;
    bool escaped;
    std::size_t beeps;
  };
  // Text follows the same replace-or-edit rule as numbers, but an empty field is accepted. At most
  // 12 characters fit: tab86 and seven digits fill the field, so the eighth digit beeps and is
  // dropped. The codes 0xE2, 0xA0 and 0xA1 are the code page 866 bytes of the three Cyrillic
  // letters expected.
  const std::vector<Case> cases = {
      {{kKeyEnter}, "tab86", false, 0},
      {{'o', 'u', 't', kKeyEnter}, "out", false, 0},
      {{kKeyEnd, '.', 't', 'x', 't', kKeyEnter}, "tab86.txt", false, 0},
      {{'x', kKeyEsc}, "tab86", true, 0},
      {{kKeyEnd, '1', '2', '3', '4', '5', '6', '7', '8', kKeyEnter}, "tab861234567", false, 1},
      {{kKeyDelete, kKeyDelete, kKeyDelete, kKeyDelete, kKeyDelete, kKeyEnter}, "", false, 0},
      {{0xE2, 0xA0, 0xA1, kKeyEnter}, Cp("таб"), false, 0},
  };
  for (const Case& c : cases) {
    ScriptedKeys keys;
    TextUi ui{keys};
    for (KeyCode k : c.keys) keys.Press(k);
    std::string text = "tab86";
    const bool escaped = Left(EditString(ui, {.row = 6, .column = 21, .maxLength = 12}, text));
    EXPECT_EQ(text, c.expected);
    EXPECT_EQ(escaped, c.escaped);
    EXPECT_EQ(keys.Beeps(), c.beeps);
  }
}

// A held value outside the field's range is offered as it is, its range
// shown in the bottom line at once, and refused on Enter; a value inside
// whose text rounds outside offers the nearest text inside.
TEST(LineEditor, AValueOutsideTheRangeIsOfferedAsHeldAndRefusedOnEnter) {
  struct Case {
    const char* what;
    double value;
    int decimals;
    double lowest, highest;
    const char* offered;
    const char* range;  // shown at once; empty when the value lies inside
  };
  // Bounds are shown with the decimals they need, at least as many as the field has: 43.96 keeps
  // both in a field without decimals, and 1.0 keeps one. For 35.5 the nearest whole even number,
  // 36, would exceed the highest value, so 35 is offered.
  const Case cases[] = {
      {"below", 0, 0, 200, 1250, "0   ", " 200..1250 "},
      {"above", 5000, 0, 1300, 4000, "5000", " 1300..4000 "},
      {"outside, with a bound of two decimals", 50, 0, -45, 43.96, "50  ", " -45..43.96 "},
      {"with decimals", 0.2, 1, 0.3, 1.0, "0.2 ", " 0.3..1.0 "},
      {"a value in range shown rounded outside", 35.5, 0, -15.5, 35.5, "35  ", ""},
      {"inside stays as it is", 33.4, 0, -45, 40, "33  ", ""},
  };
  for (const Case& c : cases) {
    ScriptedKeys keys;
    TextUi ui{keys};
    // The frame gives the bottom line known contents, so a range written over it can be told from
    // an untouched line.
    DrawFramedBox(ui, 1, 1, 80, 25, 0x1F, 0x1F, "");
    const std::string bottom = TextAt(ui.screen, 25, 1, 80);
    // The first Esc ends the first visit. Enter then starts the second, and the last Esc is needed
    // only where Enter is refused; for values in range it stays unused.
    keys.Type("\x1b\r\x1b");
    double value = c.value;
    bool escaped = false;
    escaped = Left(EditReal(ui,
                           {.row = 5, .column = 4, .width = 4, .decimals = c.decimals, .lowest = c.lowest,
                            .highest = c.highest},
                           value));
    const TextScreen& opened = keys.screenAtKey.at(0);
    EXPECT_EQ(TextAt(opened, 5, 4, 4), c.offered) << c.what;
    const std::string range = c.range;
    if (range.empty()) {
      EXPECT_EQ(TextAt(opened, 25, 1, 80), bottom) << c.what;
    } else {
      const int width = static_cast<int>(range.size());
      // The range ends in column 79, leaving the frame corner in column 80. The 11 characters of
      // the first case therefore start in column 69.
      EXPECT_EQ(TextAt(opened, 25, 80 - width, width), range) << c.what;
    }
    EXPECT_TRUE(escaped);
    EXPECT_EQ(value, c.value) << c.what;  // Esc: unchanged
    escaped = Left(EditReal(ui,
                           {.row = 5, .column = 4, .width = 4, .decimals = c.decimals, .lowest = c.lowest,
                            .highest = c.highest},
                           value));
    if (range.empty()) {
      EXPECT_EQ(keys.Beeps(), 0u) << c.what;  // Enter takes what is offered
      EXPECT_FALSE(escaped);
      // The result is the number shown, not the one held: 35.5 becomes 35. Parsing stops at the
      // blanks that pad the offered text.
      EXPECT_EQ(value, std::stod(c.offered)) << c.what;
    } else {
      EXPECT_EQ(keys.Beeps(), 1u) << c.what;  // refused on Enter, then Esc
      EXPECT_TRUE(escaped);
      EXPECT_EQ(value, c.value) << c.what;
      const int width = static_cast<int>(range.size());
      // Entry 0 belongs to the first visit and entry 1 to the refused Enter, so entry 2 is the
      // screen after the refusal.
      EXPECT_EQ(TextAt(keys.screenAtKey.at(2), 25, 80 - width, width), range) << c.what;
    }
  }
  ScriptedKeys keys;
  TextUi ui{keys};
  keys.Type("\r\x1b");
  long choice = 7;
  bool escaped = false;
  escaped = Left(EditInteger(ui, {.row = 20, .column = 30, .width = 1, .lowest = 1, .highest = 6}, choice));
  EXPECT_EQ(TextAt(keys.screenAtKey.at(0), 20, 30, 1), "7");
  EXPECT_EQ(keys.Beeps(), 1u);
  EXPECT_TRUE(escaped);
  EXPECT_EQ(choice, 7);
}

// A refused value shows the field's range in the bottom line until the next key.
TEST(LineEditor, ARefusalShowsTheRangeInTheBottomLineUntilTheNextKey) {
  struct Case {
    int decimals;
    double lowest, highest;
    const char* typed;
    const char* range;
  };
  // In the third case the bound appears as 33.04 although the field has no decimals, since a
  // rounded 33 would misstate the limit that is applied.
  const Case cases[] = {{0, 1300, 4000, "5000", " 1300..4000 "},
                        {1, 0.3, 1.0, "0.2", " 0.3..1.0 "},
                        {0, -45, 33.04, "34", " -45..33.04 "},  // the bound Enter checks
                        {1, -2, 2, "3", " -2.0..2.0 "}};
  for (const Case& c : cases) {
    ScriptedKeys keys;
    TextUi ui{keys};
    DrawFramedBox(ui, 1, 1, 80, 25, 0x1F, 0x1F, "");
    const std::string bottom = TextAt(ui.screen, 25, 1, 80);
    // End is a key that neither changes the text nor leaves the field, so it shows the bottom line
    // being restored while editing goes on.
    keys.Type(c.typed).Type("\r").Press(kKeyEnd).Type("\x1b");
    // The offered value lies inside the range, so no range is shown on opening and the one seen
    // later must come from the refusal.
    double value = c.lowest;
    EXPECT_TRUE(Left(EditReal(ui,
                           {.row = 3, .column = 4, .width = 4, .decimals = c.decimals, .lowest = c.lowest,
                            .highest = c.highest},
                           value)));
    // For 5000 the digits are keys 0 to 3 and Enter is key 4, so entry 5 is the screen awaiting
    // End.
    const TextScreen& refused = keys.screenAtKey.at(std::string(c.typed).size() + 1);  // at the key after Enter
    const int width = static_cast<int>(std::string(c.range).size());
    EXPECT_EQ(TextAt(refused, 25, 80 - width, width), c.range);
    EXPECT_EQ(AttrAt(refused, 25, 80 - width), 0x1F);
    // Everything to the left of the range must be unchanged, so only the cells the range needs are
    // overwritten.
    EXPECT_EQ(TextAt(refused, 25, 1, 79 - width), bottom.substr(0, 79 - width));
    EXPECT_EQ(TextAt(refused, 25, 80, 1), bottom.substr(79));  // the corner stays
    EXPECT_EQ(TextAt(keys.screenAtKey.back(), 25, 1, 80), bottom) << "put back after the next key";
    EXPECT_EQ(TextAt(ui.screen, 25, 1, 80), bottom);
  }
}

}  // namespace

// A key the caller gives as leaving leaves any editor as Esc does, the
// value unchanged, and the outcome says which key it was; other keys, and
// the same key where the caller gives none, are the field's.
TEST(LineEditor, ALeavingKeyEndsTheFieldAsEscAndIsNamed) {
  constexpr KeyCode kF2 = ExtendedKey(kScanF1 + 1);
  constexpr KeyCode kF3 = ExtendedKey(kScanF1 + 2);
  constexpr std::array<KeyCode, 2> kLeaving{kF2, kF3};
  const FieldOutcome leftWithF3{FieldEnd::kLeavingKey, kF3};
  ScriptedKeys keys;
  TextUi ui{keys};
  // One script feeds five fields in turn: 31, 4, x and y are each typed and dropped by F3, and the
  // final 2 with Enter is accepted by the integer field.
  keys.Type("31").Press(kF3).Type("4").Press(kF3).Type("x").Press(kF3).Type("y").Press(kF3).Type("2\r");
  double real = 2500;
  EXPECT_EQ(EditReal(ui, {.row = 3, .column = 4, .width = 4, .lowest = 1300, .highest = 4000, .leavingKeys = kLeaving},
                     real),
            leftWithF3);
  // The 31 is below the lowest value, yet leaving is not held up by the range check.
  EXPECT_EQ(real, 2500);
  EXPECT_EQ(TextAt(ui.screen, 3, 4, 4), "2500");  // the typed text gone, the value shown again
  long integer = 1;
  EXPECT_EQ(EditInteger(ui, {.row = 4, .column = 4, .width = 1, .lowest = 0, .highest = 9, .leavingKeys = kLeaving},
                        integer),
            leftWithF3);
  EXPECT_EQ(integer, 1);
  std::string text = "tab86";
  EXPECT_EQ(EditString(ui, {.row = 5, .column = 4, .maxLength = 12, .leavingKeys = kLeaving}, text), leftWithF3);
  EXPECT_EQ(text, "tab86");
  std::string report = "METAR";
  EXPECT_EQ(EditLongText(ui, {.row = 6, .column = 4, .width = 20, .maxLength = 256, .leavingKeys = kLeaving}, report),
            leftWithF3);
  EXPECT_EQ(report, "METAR");
  // Giving leaving keys does not change Enter: the value is taken and the outcome equals a default
  // one.
  EXPECT_EQ(EditInteger(ui, {.row = 4, .column = 4, .width = 1, .lowest = 0, .highest = 9, .leavingKeys = kLeaving},
                        integer),
            FieldOutcome{});
  EXPECT_EQ(integer, 2);

  // Where the caller gives no leaving keys, F2 is no key of a field.
  ScriptedKeys plainKeys;
  TextUi plain{plainKeys};
  // F2 must neither end the field nor count as a first character, or Enter would not find 2500
  // still there.
  plainKeys.Press(kF2).Type("\r");
  EXPECT_EQ(EditReal(plain, {.row = 3, .column = 4, .width = 4, .lowest = 1300, .highest = 4000}, real),
            FieldOutcome{});
  EXPECT_EQ(real, 2500);
}

// A report is longer than the screen is wide: it scrolls within its field,
// a pasted tab is a blank, and the text is cut at its longest.
TEST(LineEditor, LongTextScrollsWithinItsField) {
  ScriptedKeys keys;
  TextUi ui{keys};
  keys.Type("METAR ZZZZ\t24008MPS 9999 M05/M08 Q1013\r");
  std::string text = "old report";
  bool escaped = true;
  escaped = Left(EditLongText(ui, {.row = 5, .column = 3, .width = 20, .maxLength = 256}, text));
  EXPECT_FALSE(escaped);
  EXPECT_EQ(text, "METAR ZZZZ 24008MPS 9999 M05/M08 Q1013");  // the first character replaced the old text
  // At the last key the field showed the end of the text, the cursor after it.
  const TextScreen& atEnter = keys.screenAtKey.back();
  // The text has 38 characters. Its last 19 and one blank for the cursor fill the 20 columns.
  EXPECT_EQ(TextAt(atEnter, 5, 3, 20), " 9999 M05/M08 Q1013 ");
  EXPECT_EQ(atEnter.cursorColumn, 3 + 19);  // on the blank after the text

  // Going on: what is typed adds to the text, up to the longest.
  ScriptedKeys more;
  TextUi ui2{more};
  // The existing text has 10 characters and the limit is 12, so 1 and 2 fit while 3, 4 and 5 beep
  // once each.
  more.Type("12345\r");
  std::string part = "Q1013 R24/";
  // Without goOn the first digit would replace the text, as in the report above.
  escaped = Left(EditLongText(ui2, {.row = 5, .column = 3, .width = 20, .maxLength = 12, .goOn = true}, part));
  EXPECT_EQ(part, "Q1013 R24/12");
  EXPECT_EQ(more.Beeps(), 3u);
}
