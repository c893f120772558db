#include "psf_font.h"

#include <zlib.h>

namespace {

constexpr std::uint8_t kPsf1Magic0 = 0x36, kPsf1Magic1 = 0x04;
constexpr std::uint8_t kPsf1Mode512 = 0x01;     // 512 glyphs instead of 256
constexpr std::uint8_t kPsf1ModeHasTab = 0x02;  // a Unicode table follows
constexpr std::uint8_t kPsf1ModeSeq = 0x04;     // the table may hold sequences
constexpr std::uint16_t kPsf1Separator = 0xFFFF;  // ends the entry of a glyph
constexpr std::uint16_t kPsf1StartSeq = 0xFFFE;   // starts a combining sequence

// The whole file, through zlib, which reads plain files unchanged.
bool ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
  gzFile file = gzopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  std::uint8_t chunk[16384];
  int got = 0;
  while ((got = gzread(file, chunk, sizeof chunk)) > 0) bytes.insert(bytes.end(), chunk, chunk + got);
  const bool ok = got == 0;
  gzclose(file);
  return ok;
}

}  // namespace

bool ReadPsfFont(const std::string& path, PsfFont& font, std::string& error) {
  std::vector<std::uint8_t> bytes;
  if (!ReadWholeFile(path, bytes)) {
    error = "cannot read " + path;
    return false;
  }
  if (bytes.size() < 4 || bytes[0] != kPsf1Magic0 || bytes[1] != kPsf1Magic1) {
    error = path + " is not a PSF 1 console font";
    return false;
  }
  const std::uint8_t mode = bytes[2];
  if ((mode & (kPsf1ModeHasTab | kPsf1ModeSeq)) == 0) {
    error = path + " has no Unicode table";
    return false;
  }
  const int glyphCount = (mode & kPsf1Mode512) != 0 ? 512 : 256;
  font.glyphHeight = bytes[3];
  const std::size_t bitmapSize = static_cast<std::size_t>(glyphCount) * static_cast<std::size_t>(font.glyphHeight);
  if (bytes.size() < 4 + bitmapSize) {
    error = path + " is cut short in its glyphs";
    return false;
  }
  font.bitmaps.assign(bytes.begin() + 4, bytes.begin() + 4 + static_cast<std::ptrdiff_t>(bitmapSize));

  // The table: for each glyph in turn, 16-bit little-endian characters, then
  // optional sequences (each after a start mark), then the separator. Only
  // single characters matter here; sequences are passed over.
  std::size_t at = 4 + bitmapSize;
  int glyph = 0;
  bool inSequence = false;
  while (glyph < glyphCount && at + 1 < bytes.size()) {
    const auto value = static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
    at += 2;
    if (value == kPsf1Separator) {
      ++glyph;
      inSequence = false;
    } else if (value == kPsf1StartSeq) {
      inSequence = true;
    } else if (!inSequence) {
      font.glyphOfCharacter.emplace(char32_t{value}, glyph);
    }
  }
  if (glyph < glyphCount) {
    error = path + " is cut short in its Unicode table";
    return false;
  }
  return true;
}
