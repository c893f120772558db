#include "platform/terminal_picture/text_cells.h"

#include <iconv.h>

#include <bit>
#include <cstdint>
#include <string>

#include "platform/canvas/canvas.h"

namespace {

// The terminal's colour number of each palette colour 0..7 (the terminal's
// order is black, red, green, yellow, blue, magenta, cyan, white).
constexpr int kTerminalColourOf[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// One converter from UTF-32 into the character set, closed on every way out.
struct Converter {
  explicit Converter(std::string_view codeset)
      : handle(iconv_open(std::string(codeset).c_str(), "UTF-32LE")),
        // iconv_open tells a failure by the handle with every bit set.
        ok(handle != std::bit_cast<iconv_t>(~std::uintptr_t{0})) {}
  ~Converter() {
    if (Ok()) iconv_close(handle);
  }
  // A copy would close the same iconv handle a second time.
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  bool Ok() const { return ok; }

  // The bytes of one character, empty when the set lacks it.
  std::string Bytes(char32_t character) {
    // The lowest byte goes first, matching UTF-32LE whatever the byte order of the machine: U+253C
    // becomes 3C 25 00 00.
    char in[4] = {static_cast<char>(character & 0xFF), static_cast<char>((character >> 8) & 0xFF),
                  static_cast<char>((character >> 16) & 0xFF), static_cast<char>((character >> 24) & 0xFF)};
    char out[16];
    char* inPointer = in;
    char* outPointer = out;
    std::size_t inLeft = sizeof in, outLeft = sizeof out;
    iconv(handle, nullptr, nullptr, nullptr, nullptr);  // a fresh state for each character
    if (iconv(handle, &inPointer, &inLeft, &outPointer, &outLeft) == static_cast<std::size_t>(-1)) return {};
    return std::string(out, static_cast<std::size_t>(outPointer - out));
  }

  iconv_t handle;
  bool ok;
};

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

}  // namespace

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): columns x rows of an area
TextCellGrid::TextCellGrid(int columns, int rows)
    : columns(columns > 0 ? columns : 0),
      rows(rows > 0 ? rows : 0),
      cells(static_cast<std::size_t>(this->columns) * static_cast<std::size_t>(this->rows)) {}

void TextCellGrid::Put(int row, int column, char32_t character, std::uint8_t colour) {
  if (Inside(row, column)) At(row, column) = {character, colour};
}

// Clipped on both sides by Put: a text starting at column -2 loses its first two characters and
// shows the third in column 0.
void TextCellGrid::Write(int row, int column, std::u32string_view text, std::uint8_t colour) {
  for (char32_t character : text) Put(row, column++, character, colour);
}

bool CodesetHas(std::string_view codeset, char32_t character) {
  Converter converter(codeset);
  return converter.Ok() && !converter.Bytes(character).empty();
}

CellRepertoire CellRepertoireOf(const ChartEnvironment& env) {
  const std::string_view codeset = env.codeset;
  const std::string_view term = env.term;
  CellRepertoire repertoire;
  const bool linuxConsole = term == "linux" || StartsWith(term, "linux-");
  repertoire.braille = !linuxConsole && CodesetHas(codeset, U'\u28FF');
  repertoire.lineDrawing = CodesetHas(codeset, U'┼') && CodesetHas(codeset, U'┌');
  return repertoire;
}

std::string CellColourSequence(std::uint8_t colour, ChartColourDepth colours) {
  colour &= 0x0F;
  switch (colours) {
    case ChartColourDepth::kTrueColour: {
      const RgbColour c = kStandardPalette[colour];
      return "\x1b[0;40;38;2;" + std::to_string(c.r) + ";" + std::to_string(c.g) + ";" + std::to_string(c.b) + "m";
    }
    case ChartColourDepth::k256:  // the terminal's first 16, in its own order
      return "\x1b[0;40;38;5;" + std::to_string(kTerminalColourOf[colour & 7] + (colour & 8)) + "m";
    case ChartColourDepth::k16:  // a bright colour by its own number
      return std::string(colour >= 8 ? "\x1b[0;40;9" : "\x1b[0;40;3") + std::to_string(kTerminalColourOf[colour & 7]) + "m";
    case ChartColourDepth::k8:
      break;
  }
  // Eight colours: a bright one is its dark one drawn bold.
  return std::string(colour >= 8 ? "\x1b[0;1;40;3" : "\x1b[0;40;3") + std::to_string(kTerminalColourOf[colour & 7]) + "m";
}

std::string EncodeTextCells(const TextCellGrid& grid, std::string_view codeset, ChartColourDepth colours) {
  Converter converter(codeset);
  std::string bytes;
  for (int row = 0; row < grid.rows; ++row) {
    bytes += "\x1b[" + std::to_string(row + 1) + ";1H";
    // No cell colour equals -1, so each row starts with a colour sequence of its own.
    int colour = -1;
    for (int column = 0; column < grid.columns; ++column) {
      const TextCell& cell = grid.At(row, column);
      if (cell.colour != colour) {
        colour = cell.colour;
        bytes += CellColourSequence(cell.colour, colours);
      }
      std::string character = converter.Ok() ? converter.Bytes(cell.character) : std::string();
      // Also the path when iconv has no converter for the codeset: ASCII still goes out unchanged,
      // and the rest as question marks.
      if (character.empty()) character = cell.character < 0x80 ? std::string(1, static_cast<char>(cell.character)) : "?";
      bytes += character;
    }
  }
  bytes += "\x1b[0m";
  return bytes;
}

void TerminalCellScreen::Show(const TextCellGrid& grid) {
  takeover.ShowPicture("\x1b[?25l" + EncodeTextCells(grid, codeset, colours));
}
