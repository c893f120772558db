#pragma once
// A PC screen font (PSF version 1) as the Linux console keeps it: glyph
// bitmaps of one byte per row and a table of the Unicode characters each
// glyph shows.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct PsfFont {
  int glyphHeight = 0;                        // rows per glyph (bytes)
  std::vector<std::uint8_t> bitmaps;          // glyph g at [g * glyphHeight, ...)
  std::map<char32_t, int> glyphOfCharacter;   // the first glyph that shows a character
};

// Reads a PSF 1 font, gzipped or plain. Fills error and returns false when
// the file cannot be read or is no PSF 1 font with a Unicode table.
bool ReadPsfFont(const std::string& path, PsfFont& font, std::string& error);
