/*
 * Breaks text into lines that fit a width, and shows prepared lines in a framed box until a key is
 * pressed, restoring the screen beneath before returning that key.
 */
#include "shell/text_box.h"

#include <algorithm>

#include "shell/screen_colours.h"

std::vector<std::string> WrappedLines(const std::string& text, int width) {
  std::vector<std::string> lines;
  const std::size_t most = static_cast<std::size_t>(std::max(width, 1));
  std::size_t at = 0;
  while (text.size() - at > most) {
    // A blank just past the width also counts: "aaa bbb ccc" at width 7 breaks at index 7 into
    // "aaa bbb" and "ccc". A word longer than the width is cut at the width.
    std::size_t cut = text.rfind(' ', at + most);
    if (cut == std::string::npos || cut <= at) cut = at + most;
    lines.push_back(text.substr(at, cut - at));
    at = cut;
    while (at < text.size() && text[at] == ' ') ++at;
  }
  lines.push_back(text.substr(at));
  return lines;
}

KeyCode ShowTextBox(TextUi& ui, const TextBox& box) {
  const SavedWindow saved = SaveWindow(ui, box.left, box.top, box.right, box.bottom);
  FillBox(ui, box.left, box.top, box.right, box.bottom, kPromptAttr);
  DrawFramedBox(ui, box.left, box.top, box.right, box.bottom, kFrameAttr, kFrameAttr, box.header);
  const int width = box.right - box.left - 3;
  // A footer takes the last row inside the frame; lines that do not fit above it are dropped.
  const int lastRow = box.bottom - (box.footer.empty() ? 1 : 2);
  int row = box.top + 1;
  for (const std::string& line : box.lines) {
    if (row > lastRow) break;
    WriteAt(ui, line.substr(0, static_cast<std::size_t>(width)), row++, box.left + 2, kPromptAttr);
  }
  if (!box.footer.empty()) WriteAt(ui, box.footer.substr(0, width), box.bottom - 1, box.left + 2, kTitleAttr);
  HideCursor(ui);
  const KeyCode key = ReadKeyPress(ui);
  RestoreWindow(ui, saved);
  return key;
}
