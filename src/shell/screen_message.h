#pragma once
// A validation message of an input screen: centred on its row in the
// message colour; the screen then waits for one key press.
#include <string_view>

#include "platform/screen/text_ui.h"

void ShowScreenMessage(TextUi& ui, std::string_view utf8Text, int row);

// Until the screens of a menu item or a result key exist: a one-line notice
// on a cleared screen, one key, and the caller goes back to the menu.
void ShowSectionNotReady(TextUi& ui);
