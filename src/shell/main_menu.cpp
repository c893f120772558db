/*
 * Alternates between the menu, which leaves a number in shell.menuChoice, and the item that number
 * names. One Shell serves the whole run and is passed by reference, so what one item leaves in it
 * is there for the next.
 */
#include "shell/main_menu.h"

#include "platform/text/cp866.h"
#include "platform/screen/line_editor.h"
#include "shell/screen_colours.h"
#include "shell/landing_item.h"
#include "shell/noise_item.h"
#include "shell/takeoff_item.h"

void ShowMainMenu(Shell& shell) {
  TextUi& ui = shell.ui;
  ui.textAttr = kNormalAttr;
  ClearScreen(ui);
  DrawFramedBox(ui, 1, 1, 80, 25, kFrameAttr, kMenuHeaderAttr, "");
  DrawFramedBox(ui, 17, 9, 61, 22, kFrameAttr, kFrameAttr, "");
  WriteAt(ui, Cp(VersionTextUtf8(shell.setup.windEntry)), 2, 65, kNormalAttr);
  WriteCentred(ui, Cp("РАСЧЕТ ВЗЛЕТНО-ПОСАДОЧНЫХ ХАРАКТЕРИСТИК ИЛ-86"), 5, kTitleAttr);
  // Padded to one length, so that the items start in one column.
  WriteCentred(ui, Cp("1 - взлетные характеристики  "), 10, kPromptAttr);
  WriteCentred(ui, Cp("2 - посадочные характеристики"), 12, kPromptAttr);
  WriteCentred(ui, Cp("3 - ожидаемый уровень шума   "), 14, kPromptAttr);
  WriteCentred(ui, Cp("4 - взлет при заданнном шуме "), 16, kPromptAttr);
  WriteCentred(ui, Cp("5 - конец работы             "), 18, kPromptAttr);
  // Esc keeps the previous choice, and that item runs.
  long choice = shell.menuChoice;
  (void)EditInteger(ui,
                    {.prompt = Cp(" Ваш выбор: "), .row = 20, .column = 30, .width = 1, .lowest = 1, .highest = 6,
                     .promptAttr = kPromptAttr, .fieldAttr = kFieldAttr},
                    choice);
  // The field admits 1 to 6, so the narrowing to int loses nothing.
  shell.menuChoice = static_cast<int>(choice);
}

void RunMainMenu(TextUi& ui, const ShellSetup& setup) {
  // A ProtocolFile cannot be copied, so the shell refers to this object; it has to be declared
  // first in order to outlive the shell.
  ProtocolFile protocol(setup.protocolPath);
  SetFrameCharacters(ui, kDoubleFrame);
  Shell shell{ui, setup, protocol, HeldConditions{}, TakeoffResults{}};
  for (;;) {
    ShowMainMenu(shell);
    if (shell.menuChoice == 5 || shell.menuChoice == 6) break;
    ui.textAttr = kNormalAttr;
    ClearScreen(ui);
    // Choices 3 and 4 both reach the last branch, and the noise item reads menuChoice itself to
    // tell them apart. A new menu number needs its own branch here, or it would run the noise
    // item.
    if (shell.menuChoice == 1) RunTakeoffItem(shell);
    else if (shell.menuChoice == 2) RunLandingItem(shell);
    else RunNoiseItem(shell);
  }
  // Closed on both ways out, and before Delete, which expects a closed file.
  protocol.Close();
  if (shell.menuChoice == 5) protocol.Delete();
}
