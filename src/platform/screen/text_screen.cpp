/*
 * Gives access to the cells of the virtual screen and reads them back as text.
 */
#include "platform/screen/text_screen.h"

#include <algorithm>

#include "platform/text/cp866.h"

// The at() calls throw std::out_of_range for a position off the screen, so callers check OnScreen
// or clamp first.
ScreenCell& CellAt(TextScreen& screen, int column, int row) { return screen.cells.at(row - 1).at(column - 1); }

const ScreenCell& CellAt(const TextScreen& screen, int column, int row) {
  return screen.cells.at(row - 1).at(column - 1);
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): row, column as the whole screen layer takes them
std::string TextAt(const TextScreen& screen, int row, int column, int length) {
  std::string text;
  // Positions off the screen are skipped instead of reaching CellAt, so a bad row gives an empty
  // text and no exception.
  for (int c = column; c < column + length && c <= kScreenColumns; ++c)
    if (OnScreen(c, row)) text += static_cast<char>(CellAt(screen, c, row).ch);
  return text;
}

std::string RowText(const TextScreen& screen, int row) { return TextAt(screen, row, 1, kScreenColumns); }

std::string RowUtf8(const TextScreen& screen, int row) { return Utf8FromCp866(RowText(screen, row)); }

unsigned char AttrAt(const TextScreen& screen, int row, int column) { return CellAt(screen, column, row).attr; }
