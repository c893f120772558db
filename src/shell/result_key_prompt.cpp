/*
 * Shows the two key lines under a result, waits for one command and turns it into the caller's
 * next step. Table and chart are offered, and accepted, only for menu items 1 and 2; the same flag
 * decides both, so text and behaviour agree. The cursor is hidden just for the wait.
 */
#include "shell/result_key_prompt.h"

#include "platform/text/cp866.h"
#include "platform/screen/key_command.h"
#include "shell/screen_colours.h"

PromptChoice RunResultKeyPrompt(Shell& shell) {
  TextUi& ui = shell.ui;
  const bool tableAndChart = shell.menuChoice == 1 || shell.menuChoice == 2;
  HideCursor(ui);
  WriteCentred(ui, Cp(" Повторение расчета - любая другая клавиша "), 24, kTitleAttr);
  WriteCentred(ui,
               Cp(tableAndChart ? " Выход в меню  -  \" Esc \", таблица  - \"Tab\", график - \"пробел\" "
                                : " Выход в меню  -  \" Esc \" "),
               23, kTitleAttr);
  const KeyCommand command = ReadKeyCommand(ui);
  ShowCursor(ui);
  if (command == kCmdEsc) {
    ClearScreen(ui);
    return PromptChoice::kMenu;
  }
  if (tableAndChart && command == kCmdSpace) return PromptChoice::kChart;
  if (tableAndChart && command == kCmdTab) return PromptChoice::kTable;
  return PromptChoice::kStartOver;
}
