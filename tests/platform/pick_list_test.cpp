// The pick list: what it draws, how the keys move the highlight, what it
// returns, and the screen it leaves behind.
#include <gtest/gtest.h>

#include <array>

#include "platform/text/cp866.h"
#include "platform/screen/pick_list.h"
#include "platform/screen/scripted_keys.h"

namespace {

// Runs ShowPickList against a scripted keyboard: a test queues its keys first, the call reads them
// and returns, and the checks then look at the outcome, the live screen or the screen recorded as
// a key was read. Choices count from 1, kStates from 0. Russian strings are held in CP866, one
// byte a character, so a string's length is its width in columns.
const std::vector<std::string> kStates = {Cp("Сухая"),        Cp("Влажная"),
                                          Cp("Мокрая"),       Cp("Участки воды"),
                                          Cp("Залита водой"), Cp("Слякоть,мокрый снег"),
                                          Cp("Сухой снег")};

// The edges are the frame itself: columns 4 to 24 leave 19 inside, rows 10 to 18 leave seven. That
// just holds the seven states, the longest being 19 characters, so nothing scrolls.
PickListWindow StateWindow() {
  PickListWindow window;
  window.left = 4;
  window.top = 10;
  window.right = 24;
  window.bottom = 18;
  window.header = Cp(" Состояние ВПП ");
  return window;
}

struct PickListTest : ::testing::Test {
  // Must stay above ui, which is constructed from it: members are initialised in the order
  // declared.
  ScriptedKeys keys;
  TextUi ui{keys};
};

TEST_F(PickListTest, DrawsFramedWindowWithItemsAndHighlight) {
  keys.Press(kKeyEnter);
  ShowPickList(ui, StateWindow(), kStates, 3);
  const TextScreen& shown = keys.screenAtKey.at(0);
  EXPECT_EQ(Utf8FromCp866(TextAt(shown, 10, 4, 21)), "╔══ Состояние ВПП ══╗");
  EXPECT_EQ(Utf8FromCp866(TextAt(shown, 18, 24, 1)), "╝");
  EXPECT_EQ(AttrAt(shown, 10, 4), 0x38);
  EXPECT_EQ(AttrAt(shown, 10, 7), 0x38);  // the header, centred from column 7
  // Initial item 3 is index 2, so only row 13 is highlighted. Columns 5 and 23 are both checked
  // because the bar fills the inside width, beyond a short item's text.
  for (int i = 0; i < 7; ++i) {
    std::string item = kStates[i];
    item.resize(19, ' ');
    EXPECT_EQ(TextAt(shown, 11 + i, 5, 19), item);
    EXPECT_EQ(AttrAt(shown, 11 + i, 5), i == 2 ? 0x4F : 0x3B);
    EXPECT_EQ(AttrAt(shown, 11 + i, 23), i == 2 ? 0x4F : 0x3B);
  }
  EXPECT_FALSE(shown.cursorVisible);
}

TEST_F(PickListTest, KeysMoveTheHighlight) {
  struct Case {
    int initial;
    std::vector<KeyCode> keys;
    int expected;
    bool escaped;
  };
  // A start outside 1 to 7 becomes 1, even 8, which is not taken to the last item. With the whole
  // list in view a page key goes to its end.
  const std::vector<Case> cases = {
      {1, {kKeyEnter}, 1, false},
      {1, {kKeyDown, kKeyDown, kKeyEnter}, 3, false},
      {1, {kKeyUp, kKeyEnter}, 1, false},  // no further than the first
      {7, {kKeyDown, kKeyEnter}, 7, false},
      {3, {kKeyEnd, kKeyEnter}, 7, false},
      {6, {kKeyHome, kKeyEnter}, 1, false},
      {2, {kKeyPgDn, kKeyEnter}, 7, false},
      {5, {kKeyPgUp, kKeyEnter}, 1, false},
      {2, {'x', kKeyLeft, kKeyDown, kKeyEsc}, 3, true},  // Esc keeps the item it leaves on
      {0, {kKeyEnter}, 1, false},
      {8, {kKeyEnter}, 1, false},
  };
  for (const Case& c : cases) {
    ScriptedKeys script;
    TextUi pickUi{script};
    for (KeyCode k : c.keys) script.Press(k);
    const PickOutcome outcome = ShowPickList(pickUi, StateWindow(), kStates, c.initial);
    EXPECT_EQ(outcome.choice, c.expected) << "from " << c.initial;
    EXPECT_EQ(outcome.outcome.end == FieldEnd::kEscaped, c.escaped) << "from " << c.initial;
    // Nothing left over means the list did not return before the closing key.
    EXPECT_TRUE(script.keys.empty());
  }
}

TEST_F(PickListTest, TheScreenBelowIsRestored) {
  ui.textAttr = 0x1F;
  ClearScreen(ui);
  WriteAt(ui, Cp(" Толщина слоя осадков,мм          "), 10, 4, 0x1F);
  MoveCursor(ui, 9, 39);
  const TextScreen before = ui.screen;
  keys.Press(kKeyDown).Press(kKeyEnter);
  ShowPickList(ui, StateWindow(), kStates, 1);
  EXPECT_EQ(ui.screen, before);
}

TEST_F(PickListTest, ALongListScrollsInItsWindow) {
  std::vector<std::string> items;
  for (int i = 1; i <= 10; ++i) items.push_back("item " + std::to_string(i));
  PickListWindow window;
  window.left = 4;
  window.top = 10;
  window.right = 20;
  window.bottom = 15;  // four rows
  // Index 1 of screenAtKey is the screen as Up is read, so it shows the effect of End alone.
  keys.Press(kKeyEnd).Press(kKeyUp).Press(kKeyEnter);
  const PickOutcome outcome = ShowPickList(ui, window, items, 1);
  EXPECT_EQ(outcome.choice, 9);
  const TextScreen& atUp = keys.screenAtKey.at(1);  // after End: items 7..10 shown, 10 highlighted
  EXPECT_EQ(TextAt(atUp, 11, 5, 7), "item 7 ");
  EXPECT_EQ(TextAt(atUp, 14, 5, 7), "item 10");
  EXPECT_EQ(AttrAt(atUp, 14, 5), 0x4F);
}

}  // namespace

// A key the caller gives as leaving leaves the list as Esc does, and the
// outcome names it; Esc and Enter say which they were.
TEST(PickList, ALeavingKeyLeavesAsEscAndIsNamed) {
  constexpr KeyCode kF3 = ExtendedKey(kScanF1 + 2);
  constexpr std::array<KeyCode, 1> kLeaving{kF3};
  ScriptedKeys keys;
  TextUi ui{keys};
  // One script serves three calls: Down and F3 end the first on item 2, Esc ends the second, and
  // the third passes over F3 and ends at Enter. A call reading too many keys would upset the next.
  keys.Press(kKeyDown).Press(kF3).Press(kKeyEsc).Press(kF3).Press(kKeyEnter);
  PickListWindow window;
  window.leavingKeys = kLeaving;
  const PickOutcome left = ShowPickList(ui, window, {"a", "b", "c"}, 1);
  EXPECT_EQ(left.choice, 2);
  EXPECT_EQ(left.outcome, (FieldOutcome{FieldEnd::kLeavingKey, kF3}));
  EXPECT_EQ(ShowPickList(ui, window, {"a", "b", "c"}, 1).outcome, (FieldOutcome{FieldEnd::kEscaped, 0}));
  // Where the caller gives none, F3 is no key of the list.
  EXPECT_EQ(ShowPickList(ui, PickListWindow{}, {"a", "b", "c"}, 1).outcome, FieldOutcome{});
}
