#pragma once
// The virtual text screen: 80 x 25 cells of one CP866 byte and one colour
// attribute each, as on a colour text display. Everything the program shows
// is drawn here first; a device (the terminal, or scripted keys in tests)
// then shows it. Positions are 1-based: column 1..80, row 1..25.
//
// An attribute byte holds the foreground colour in its low four bits and the
// background colour in bits 4..6 (the 16 colours of a colour text display:
// 0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta, 6 brown, 7 light grey,
// 8..15 their bright forms).
#include <array>
#include <string>
#include <string_view>

inline constexpr int kScreenColumns = 80;
inline constexpr int kScreenRows = 25;

struct ScreenCell {
  unsigned char ch = ' ';
  unsigned char attr = 0x07;
  bool operator==(const ScreenCell&) const = default;
};

enum class CursorShape : unsigned char { kLine, kBlock };

struct TextScreen {
  std::array<std::array<ScreenCell, kScreenColumns>, kScreenRows> cells{};  // [row - 1][column - 1]
  int cursorColumn = 1;
  int cursorRow = 1;
  bool cursorVisible = true;
  CursorShape cursorShape = CursorShape::kLine;
  bool operator==(const TextScreen&) const = default;
};

inline bool OnScreen(int column, int row) {
  return column >= 1 && column <= kScreenColumns && row >= 1 && row <= kScreenRows;
}

ScreenCell& CellAt(TextScreen& screen, int column, int row);
const ScreenCell& CellAt(const TextScreen& screen, int column, int row);

// Reading the screen back (tests, the terminal): the CP866 text of length
// cells from column on row (cut at the right edge), and one row as UTF-8.
std::string TextAt(const TextScreen& screen, int row, int column, int length);
std::string RowText(const TextScreen& screen, int row);
std::string RowUtf8(const TextScreen& screen, int row);
unsigned char AttrAt(const TextScreen& screen, int row, int column);
