/*
 * Echoes typed characters until Enter, keeping the returned line and the screen in step; Esc has
 * no special role and is dropped.
 */
#include "platform/screen/console_input.h"

std::string ReadLine(TextUi& ui, int maxLength) {
  std::string line;
  ShowCursor(ui);
  for (;;) {
    const KeyCode key = ReadKeyPress(ui);
    if (key == kKeyEnter) break;
    if (key == kKeyBackspace || key == 0x7F) {
      // With nothing typed the cursor must stay put, or it would back into the text before the
      // input.
      if (line.empty()) continue;
      line.pop_back();
      MoveCursor(ui, ui.screen.cursorRow, ui.screen.cursorColumn - 1);
      WriteAt(ui, " ", ui.screen.cursorRow, ui.screen.cursorColumn, ui.textAttr);
    } else if (!IsExtendedKey(key) && key >= 0x20 && key != 0x7F &&
               static_cast<int>(line.size()) < maxLength) {
      line += static_cast<char>(key);
      WriteText(ui, std::string(1, static_cast<char>(key)));
    }
  }
  WriteLineEnd(ui);
  return line;
}
