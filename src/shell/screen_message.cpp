#include "shell/screen_message.h"

#include "platform/text/cp866.h"
#include "shell/screen_colours.h"

void ShowScreenMessage(TextUi& ui, std::string_view utf8Text, int row) {
  WriteCentred(ui, Cp(utf8Text), row, kMessageAttr);
  // The whole key press, so that an arrow's second code is not left over
  // for the next field to take as a character.
  ReadKeyPress(ui);
}

void ShowSectionNotReady(TextUi& ui) {
  ui.textAttr = kNormalAttr;
  ClearScreen(ui);
  ShowScreenMessage(ui, " Этот раздел еще не готов. Нажмите любую клавишу ", 12);
}
