// The key commands and the result key prompt.
#include <gtest/gtest.h>

#include "platform/screen/key_command.h"
#include "shell/result_key_prompt.h"
#include "shell_harness.h"

namespace {

TEST(KeyCommand, EveryKeyHasItsCommand) {
  // Command 0 means that the key has none. 'H' and 'K' have the character codes 0x48 and 0x4B,
  // which are also the scan codes of Up and Left, so they must give 0 and not 6 or 4.
  const std::pair<KeyCode, KeyCommand> cases[] = {
      {kKeyEnter, 1}, {kKeyEsc, 2},    {kKeySpace, 3}, {kKeyLeft, 4}, {kKeyRight, 5},   {kKeyUp, 6},
      {kKeyDown, 7},  {kKeyPgUp, 8},   {kKeyPgDn, 9},  {kKeyHome, 10}, {kKeyEnd, 11},   {kKeyTab, 12},
      {'a', 0},       {kKeyDelete, 0}, {'H', 0},       {'K', 0},      {ExtendedKey(0x3B), 0},
  };
  for (const auto& [key, command] : cases) {
    ScriptedKeys keys;
    TextUi ui{keys};
    keys.Press(key);
    EXPECT_EQ(ReadKeyCommand(ui), command) << key;
    EXPECT_TRUE(keys.keys.empty());
    // With -1 no second half of an extended key is left over to be taken for the next key.
    EXPECT_EQ(ui.pendingScanCode, -1);
  }
}

struct PromptCase {
  // The same key can lead elsewhere under another item: Tab opens the table for 1 and 2 but starts
  // over for 3.
  int menuChoice;
  KeyCode key;
  PromptChoice expected;
};

TEST(ResultKeyPrompt, KeysLeadWhereTheyShould) {
  const PromptCase cases[] = {
      {1, kKeyEsc, PromptChoice::kMenu},       {1, kKeyTab, PromptChoice::kTable},
      {1, kKeySpace, PromptChoice::kChart},    {1, kKeyEnter, PromptChoice::kStartOver},
      {1, kKeyUp, PromptChoice::kStartOver},   {1, kKeyEnd, PromptChoice::kStartOver},
      {1, 'q', PromptChoice::kStartOver},      {2, kKeyTab, PromptChoice::kTable},
      {2, kKeySpace, PromptChoice::kChart},    {3, kKeyTab, PromptChoice::kStartOver},
      {3, kKeySpace, PromptChoice::kStartOver}, {4, kKeyEsc, PromptChoice::kMenu},
  };
  for (const PromptCase& c : cases) {
    ShellOnScreen s;
    s.shell.menuChoice = c.menuChoice;
    // A marker well above the prompt's rows 23 and 24; whether it survives tells if the screen was
    // cleared.
    WriteAt(s.h.ui, "results", 19, 3, 0x1F);
    s.h.keys.Press(c.key);
    EXPECT_EQ(RunResultKeyPrompt(s.shell), c.expected) << c.menuChoice << " " << c.key;
    EXPECT_EQ(s.h.ui.pendingScanCode, -1);
    // The cursor is hidden while the prompt waits, so it has to be switched on again before the
    // return.
    EXPECT_TRUE(s.h.ui.screen.cursorVisible);
    // Esc clears the screen before the menu.
    EXPECT_EQ(TextAt(s.h.ui.screen, 19, 3, 7) == "results", c.expected != PromptChoice::kMenu);
  }
}

TEST(ResultKeyPrompt, PromptTextsOfTakeoffAndNoise) {
  for (int menuChoice : {1, 3}) {
    ShellOnScreen s;
    s.shell.menuChoice = menuChoice;
    s.h.keys.Type("\r");
    RunResultKeyPrompt(s.shell);
    // The screen as it was when the first key was read, with the prompt still waiting; after the
    // return the cursor would be visible again.
    const TextScreen& shown = s.h.keys.screenAtKey.at(0);
    const std::string again = Cp(" Повторение расчета - любая другая клавиша ");
    EXPECT_EQ(TextAt(shown, 24, CentredColumn(again), static_cast<int>(again.size())), again);
    EXPECT_EQ(AttrAt(shown, 24, CentredColumn(again)), 0x1E);
    // Item 3 has neither table nor chart, so its line offers Esc alone.
    const std::string keysLine =
        Cp(menuChoice == 1 ? " Выход в меню  -  \" Esc \", таблица  - \"Tab\", график - \"пробел\" "
                           : " Выход в меню  -  \" Esc \" ");
    EXPECT_EQ(TextAt(shown, 23, CentredColumn(keysLine), static_cast<int>(keysLine.size())), keysLine);
    EXPECT_EQ(AttrAt(shown, 23, CentredColumn(keysLine)), 0x1E);
    EXPECT_FALSE(shown.cursorVisible);
  }
}

}  // namespace
