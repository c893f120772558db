#pragma once
// A picture made of the terminal's character cells: one character and one
// colour (0..15 of the standard palette) a cell, on black. Written to the
// terminal in the locale's character set with the colour sequences the
// terminal takes, without the image library.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/terminal_picture/chart_form.h"
#include "platform/terminal_picture/terminal_takeover.h"

struct TextCell {
  char32_t character = U' ';
  std::uint8_t colour = 7;
  bool operator==(const TextCell&) const = default;
};

struct TextCellGrid {
  TextCellGrid(int columns, int rows);
  int columns, rows;
  std::vector<TextCell> cells;  // row after row

  bool Inside(int row, int column) const { return row >= 0 && row < rows && column >= 0 && column < columns; }
  TextCell& At(int row, int column) { return cells[static_cast<std::size_t>(row) * columns + column]; }
  const TextCell& At(int row, int column) const { return cells[static_cast<std::size_t>(row) * columns + column]; }
  // Sets one cell; a cell off the grid is left out.
  void Put(int row, int column, char32_t character, std::uint8_t colour);
  // A text from column on, as far as the row goes.
  void Write(int row, int column, std::u32string_view text, std::uint8_t colour);
};

// Which characters a terminal can show, beyond letters, digits and the
// marks of ASCII.
struct CellRepertoire {
  bool braille = true;      // the 2 x 4 dot patterns U+2801..U+28FF
  bool lineDrawing = true;  // the single-line box drawing characters
};

// What the character set can hold, asked of the C library's converter: a
// locale without braille (KOI8-R, CP1251, CP866), and the Linux console,
// whose font has none whatever the locale. Reads the codeset and TERM.
CellRepertoire CellRepertoireOf(const ChartEnvironment& env);

// True when the character set (as the locale names it: "UTF-8", "KOI8-R",
// "CP1251", "IBM866"...) has the character.
bool CodesetHas(std::string_view codeset, char32_t character);

// The bytes that draw the grid from the top left, each row begun by moving
// the cursor to it, in the character set given (a character it lacks as
// '?'), each change of colour as one sequence for the colour depth: in
// direct colour the palette's own red, green and blue; in 256 and 16 the
// terminal's colour of the same name (light green its bright green, light
// red its bright red), by number up to 15 or as 30..37 and 90..97; in 8 the
// bright ones as their dark ones drawn bold.
std::string EncodeTextCells(const TextCellGrid& grid, std::string_view codeset, ChartColourDepth colours);

// The sequence that sets the foreground to palette colour 0..15 on black.
std::string CellColourSequence(std::uint8_t colour, ChartColourDepth colours);

// The grid on the whole terminal, past curses (see TerminalTakeover): the
// grid drawn from the top left with the cursor hidden; the caller draws a
// grid of the terminal's new size when Resized says so.
struct TerminalCellScreen {
  TerminalCellScreen(int fd, std::string codeset, ChartColourDepth colours)
      : takeover(fd), codeset(std::move(codeset)), colours(colours) {}
  void Show(const TextCellGrid& grid);
  void Close() { takeover.Close(); }

  TerminalTakeover takeover;
  std::string codeset;
  ChartColourDepth colours;
};
