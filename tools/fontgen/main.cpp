// fontgen FONT.psf.gz OUTPUT.cpp
//
// Writes the 256 glyphs of the canvas font in code page 866 order: for each
// byte the glyph the console font shows for that byte's Unicode character.
// The control bytes 0x00..0x1F and 0x7F stand for no character; the font has
// no glyph for them and they get a blank one. Any other byte the font lacks
// is an error, so a wrong font cannot slip into the build.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "platform/text/cp866.h"
#include "psf_font.h"

namespace {

constexpr int kGlyphRows = 8;

bool IsControlByte(int byte) { return byte < 0x20 || byte == 0x7F; }

std::string Hex(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%02X", static_cast<unsigned>(value));
  return text;
}

std::string CodePoint(char32_t character) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(character));
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: fontgen FONT.psf.gz OUTPUT.cpp\n";
    return 2;
  }
  const std::string fontPath = argv[1];
  const std::string outputPath = argv[2];

  PsfFont font;
  std::string error;
  if (!ReadPsfFont(fontPath, font, error)) {
    std::cerr << "fontgen: " << error << "\n";
    return 1;
  }
  if (font.glyphHeight != kGlyphRows) {
    std::cerr << "fontgen: " << fontPath << " has glyphs of " << font.glyphHeight << " rows, not 8\n";
    return 1;
  }

  std::string table;
  std::string blankBytes;
  for (int byte = 0; byte < 256; ++byte) {
    const char32_t character = UnicodeOfCp866(static_cast<unsigned char>(byte));
    const auto found = font.glyphOfCharacter.find(character);
    const bool blank = found == font.glyphOfCharacter.end();
    if (blank && !IsControlByte(byte)) {
      std::cerr << "fontgen: " << fontPath << " has no glyph for code page 866 byte " << Hex(byte)
                << " (" << CodePoint(character) << ")\n";
      return 1;
    }
    if (blank) blankBytes.append(" ").append(Hex(byte));
    table += "    {{";
    const std::size_t first = blank ? 0 : static_cast<std::size_t>(found->second) * kGlyphRows;
    for (int row = 0; row < kGlyphRows; ++row) {
      const int bits = blank ? 0 : font.bitmaps[first + static_cast<std::size_t>(row)];
      table += Hex(bits);
      if (row + 1 < kGlyphRows) table += ", ";
    }
    table.append("}},  // ").append(Hex(byte)).append("\n");
  }

  // Written beside the target and renamed into place, so that an interrupted
  // run leaves no half-written source behind.
  const std::string partPath = outputPath + ".part";
  {
    std::ofstream out(partPath, std::ios::binary | std::ios::trunc);
    out << "// Generated at build time by fontgen from "
        << std::filesystem::path(fontPath).filename().string() << "; do not edit.\n"
        << "// Bytes without a glyph of their own (blank):" << blankBytes << "\n"
        << "#include \"platform/canvas/font_8x8.h\"\n\n"
        << "const std::array<Glyph8x8, 256> kFont8x8Cp866 = {{\n"
        << table << "}};\n";
    if (!out.good()) {
      std::cerr << "fontgen: cannot write " << partPath << "\n";
      return 1;
    }
  }
  std::error_code renameError;
  std::filesystem::rename(partPath, outputPath, renameError);
  if (renameError) {
    std::cerr << "fontgen: cannot write " << outputPath << ": " << renameError.message() << "\n";
    return 1;
  }
  return 0;
}
