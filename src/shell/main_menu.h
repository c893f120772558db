#pragma once
// The spine of a run: the protocol file, the held conditions, the main menu
// and the way from each item's screens back to it. Returns after menu item
// 5 (the protocol file deleted) or 6 (kept).
#include "platform/screen/text_ui.h"
#include "shell/shell_context.h"

void RunMainMenu(TextUi& ui, const ShellSetup& setup);

// One menu visit: draws the menu and reads menuChoice.
void ShowMainMenu(Shell& shell);
