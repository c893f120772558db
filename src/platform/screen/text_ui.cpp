/*
 * Draws into the virtual screen held by TextUi and reads keys for the dialogues. Box and placed
 * writes go through PutCell, which drops cells off the screen, while writes at the cursor also
 * wrap and scroll. The device sees nothing until UpdateScreen, which ReadKeyPress and KeyPressed
 * call before they turn to the key source. WaitKey hands out an extended key in two parts, and
 * pendingScanCode carries the second part between calls, so all three key functions look at it
 * first.
 */
#include "platform/screen/text_ui.h"

#include <algorithm>

#include "platform/text/fixed_format.h"

namespace {

int ClampColumn(int column) { return std::clamp(column, 1, kScreenColumns); }
int ClampRow(int row) { return std::clamp(row, 1, kScreenRows); }

void PutCell(TextUi& ui, int column, int row, unsigned char ch, unsigned char attr) {
  // The clipping for the writers here: without the test CellAt would throw for a box or text that
  // runs over the edge.
  if (OnScreen(column, row)) CellAt(ui.screen, column, row) = ScreenCell{ch, attr};
}

void ScrollUp(TextUi& ui) {
  auto& rows = ui.screen.cells;
  // Moving forward is right for this overlap, as each row is copied up before it is overwritten
  // itself.
  std::move(rows.begin() + 1, rows.end(), rows.begin());
  rows.back().fill(ScreenCell{' ', ui.textAttr});
}

void AdvanceToNextLine(TextUi& ui) {
  ui.screen.cursorColumn = 1;
  if (ui.screen.cursorRow < kScreenRows) ++ui.screen.cursorRow;
  else ScrollUp(ui);
}

}  // namespace

void SetFrameCharacters(TextUi& ui, const FrameCharacters& frame) { ui.frame = frame; }

void ClearScreen(TextUi& ui) {
  for (auto& row : ui.screen.cells) row.fill(ScreenCell{' ', ui.textAttr});
  ui.screen.cursorColumn = 1;
  ui.screen.cursorRow = 1;
}

// A box as left, top, right, bottom, then its attribute: the order of every
// box and every writer of the screen layer.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the screen layer's box order
void FillBox(TextUi& ui, int left, int top, int right, int bottom, unsigned char attr) {
  for (int r = top; r <= bottom; ++r)
    for (int c = left; c <= right; ++c) PutCell(ui, c, r, ' ', attr);
}

void DrawFramedBox(TextUi& ui, int left, int top, int right, int bottom, unsigned char frameAttr,
                   unsigned char headerAttr, std::string_view header) {
  // A frame needs at least two columns and two rows for its four corners; anything smaller draws
  // nothing.
  if (right <= left || bottom <= top) return;
  // The names follow the element order of FrameCharacters, so the two must change together.
  const auto [vertical, horizontal, lowerRight, upperRight, lowerLeft, upperLeft] = ui.frame;
  for (int c = left + 1; c < right; ++c) {
    PutCell(ui, c, top, horizontal, frameAttr);
    PutCell(ui, c, bottom, horizontal, frameAttr);
  }
  for (int r = top + 1; r < bottom; ++r) {
    PutCell(ui, left, r, vertical, frameAttr);
    PutCell(ui, right, r, vertical, frameAttr);
  }
  PutCell(ui, left, top, upperLeft, frameAttr);
  PutCell(ui, right, top, upperRight, frameAttr);
  PutCell(ui, left, bottom, lowerLeft, frameAttr);
  PutCell(ui, right, bottom, lowerRight, frameAttr);
  if (header.empty()) return;
  // The header stays between the corners; a longer one is cut.
  const int room = right - left - 1;
  const std::string_view shown = header.substr(0, static_cast<std::size_t>(room));
  // Centres over the full width, corners included: for left 1, right 20 and 6 characters it gives
  // column 8, with 7 border cells on either side. A header cut to room starts at left + 1.
  const int start = left + (right - left + 1 - static_cast<int>(shown.size())) / 2;
  for (std::size_t i = 0; i < shown.size(); ++i)
    PutCell(ui, start + static_cast<int>(i), top, static_cast<unsigned char>(shown[i]), headerAttr);
}

void WriteAt(TextUi& ui, std::string_view text, int row, int column, unsigned char attr) {
  for (std::size_t i = 0; i < text.size(); ++i)
    PutCell(ui, column + static_cast<int>(i), row, static_cast<unsigned char>(text[i]), attr);
}

int CentredColumn(std::string_view text) {
  const int length = static_cast<int>(text.size());
  // A text of 10 characters starts at column 36 and ends at 45; one of 80 or more starts at column
  // 1 and is clipped on the right.
  return length >= kScreenColumns ? 1 : (kScreenColumns - length) / 2 + 1;
}

void WriteCentred(TextUi& ui, std::string_view text, int row, unsigned char attr) {
  WriteAt(ui, text, row, CentredColumn(text), attr);
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): row, column as the whole screen layer takes them
void MoveCursor(TextUi& ui, int row, int column) {
  ui.screen.cursorColumn = ClampColumn(column);
  ui.screen.cursorRow = ClampRow(row);
}

void WriteText(TextUi& ui, std::string_view text) {
  for (char c : text) {
    // Every byte becomes a cell, line feeds and carriage returns included; only WriteLineEnd or a
    // full row starts a new line.
    PutCell(ui, ui.screen.cursorColumn, ui.screen.cursorRow, static_cast<unsigned char>(c), ui.textAttr);
    // The wrap happens as soon as column 80 is filled, not at the next character. Writing to the
    // bottom right cell therefore scrolls the screen, and WriteLine with 80 characters from column
    // 1 leaves an empty row after them.
    if (ui.screen.cursorColumn < kScreenColumns) ++ui.screen.cursorColumn;
    else AdvanceToNextLine(ui);
  }
}

void WriteNumber(TextUi& ui, double value, int width, int decimals) { WriteText(ui, Fixed(value, width, decimals)); }

void WriteLineEnd(TextUi& ui) { AdvanceToNextLine(ui); }

void WriteLine(TextUi& ui, std::string_view text) {
  WriteText(ui, text);
  WriteLineEnd(ui);
}

void HideCursor(TextUi& ui) { ui.screen.cursorVisible = false; }
void ShowCursor(TextUi& ui) { ui.screen.cursorVisible = true; }

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): left, top, right, bottom, as every box here
SavedWindow SaveWindow(const TextUi& ui, int left, int top, int right, int bottom) {
  SavedWindow saved;
  // Clamped, and stored that way, so that CellAt cannot throw here or in RestoreWindow.
  saved.left = ClampColumn(left);
  saved.top = ClampRow(top);
  saved.right = ClampColumn(right);
  saved.bottom = ClampRow(bottom);
  for (int r = saved.top; r <= saved.bottom; ++r)
    for (int c = saved.left; c <= saved.right; ++c) saved.cells.push_back(CellAt(ui.screen, c, r));
  saved.cursorColumn = ui.screen.cursorColumn;
  saved.cursorRow = ui.screen.cursorRow;
  saved.cursorVisible = ui.screen.cursorVisible;
  saved.cursorShape = ui.screen.cursorShape;
  return saved;
}

void RestoreWindow(TextUi& ui, const SavedWindow& saved) {
  // Walks the cells row by row in the order SaveWindow pushed them; a different loop order would
  // put them in the wrong places.
  std::size_t i = 0;
  for (int r = saved.top; r <= saved.bottom; ++r)
    for (int c = saved.left; c <= saved.right; ++c) CellAt(ui.screen, c, r) = saved.cells.at(i++);
  ui.screen.cursorColumn = saved.cursorColumn;
  ui.screen.cursorRow = saved.cursorRow;
  ui.screen.cursorVisible = saved.cursorVisible;
  ui.screen.cursorShape = saved.cursorShape;
}

void UpdateScreen(TextUi& ui) { ui.device->Show(ui.screen); }

void Beep(TextUi& ui) { ui.device->Beep(); }

KeyCode ReadKeyPress(TextUi& ui) {
  // If WaitKey has already returned 0 for an extended key, the owed scan code is turned back into
  // the whole key here, without waiting for a new one.
  if (ui.pendingScanCode >= 0) {
    const KeyCode key = ExtendedKey(static_cast<unsigned char>(ui.pendingScanCode));
    ui.pendingScanCode = -1;
    return key;
  }
  UpdateScreen(ui);
  return ui.keys->ReadKey();
}

unsigned char WaitKey(TextUi& ui) {
  if (ui.pendingScanCode >= 0) {
    const int scanCode = ui.pendingScanCode;
    ui.pendingScanCode = -1;
    return static_cast<unsigned char>(scanCode);
  }
  // Nothing is pending at this point, so this shows the screen and waits for a fresh key.
  const KeyCode key = ReadKeyPress(ui);
  if (!IsExtendedKey(key)) return static_cast<unsigned char>(key);
  ui.pendingScanCode = ScanCodeOf(key);
  return 0;
}

bool KeyPressed(TextUi& ui) {
  if (ui.pendingScanCode >= 0) return true;
  // Shown here too, so a loop that only polls for a key still brings its drawing to the device.
  UpdateScreen(ui);
  return ui.keys->KeyWaiting();
}
