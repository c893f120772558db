/*
 * Converts between CP866 bytes and Unicode, with UTF-8 as the outer form. Bytes below 0x80 are the
 * same in both; the upper half rests on one table, indexed directly to decode and searched to
 * encode, with shortcuts for the main Cyrillic letters. The string functions work a character at a
 * time on top of these two lookups, and text that cannot be decoded or held becomes question marks
 * instead of stopping the conversion.
 */
#include "platform/text/cp866.h"

#include <array>

namespace {

// Code points of bytes 0x80..0xFF of code page 866.
constexpr std::array<char16_t, 128> kUpperHalf = {
    // 0x80..0x9F: А..Я
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    // 0xA0..0xAF: а..п
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    // 0xB0..0xDF: shades and box drawing
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    // 0xE0..0xEF: р..я
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
    // 0xF0..0xFF
    0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0,
};

// The lead byte carries the length in its top bits and each later byte six bits of the code:
// U+0416 gives D0 96, U+2500 gives E2 94 80.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

char32_t UnicodeOfCp866(unsigned char byte) {
  return byte < 0x80 ? char32_t{byte} : char32_t{kUpperHalf[byte - 0x80]};
}

unsigned char Cp866OfUnicode(char32_t codePoint) {
  if (codePoint < 0x80) return static_cast<unsigned char>(codePoint);
  // The Cyrillic letters of most texts directly; the rest by the table.
  if (codePoint >= 0x0410 && codePoint <= 0x043F) return static_cast<unsigned char>(0x80 + (codePoint - 0x0410));
  // The lower-case letters are split in two because 0xB0..0xDF hold box drawing: U+043F is 0xAF,
  // but U+0440 is 0xE0.
  if (codePoint >= 0x0440 && codePoint <= 0x044F) return static_cast<unsigned char>(0xE0 + (codePoint - 0x0440));
  // Table position plus 0x80 is the byte: U+0401 stands at index 112, giving 0xF0.
  for (std::size_t i = 0; i < kUpperHalf.size(); ++i)
    if (kUpperHalf[i] == codePoint) return static_cast<unsigned char>(0x80 + i);
  return '?';
}

std::string Cp866FromUtf8(std::string_view utf8) {
  std::string out;
  AppendCp866FromUtf8(out, utf8);
  return out;
}

void AppendCp866FromUtf8(std::string& out, std::string_view utf8) {
  // At most one CP866 byte per UTF-8 byte: write through a pointer into room
  // made once, then cut to the length written.
  const std::size_t start = out.size();
  // This may move the buffer, so dst is taken only afterwards, and utf8 must not point into out.
  out.resize(start + utf8.size());
  char* dst = out.data() + start;
  const auto* src = reinterpret_cast<const unsigned char*>(utf8.data());
  const std::size_t size = utf8.size();
  std::size_t i = 0;
  while (i < size) {
    const unsigned char lead = src[i];
    if (lead < 0x80) {
      *dst++ = static_cast<char>(lead);
      ++i;
      continue;
    }
    int length = 0;
    char32_t cp = 0;
    if ((lead & 0xE0) == 0xC0) { length = 2; cp = lead & 0x1F; }
    else if ((lead & 0xF0) == 0xE0) { length = 3; cp = lead & 0x0F; }
    else if ((lead & 0xF8) == 0xF0) { length = 4; cp = lead & 0x07; }
    // The length stays 0 for a lead that is a continuation byte or is 0xF8 and above. A sequence
    // cut off by the end of the text fails here, before a byte past the end is read.
    bool valid = length > 0 && i + length <= size;
    for (int k = 1; valid && k < length; ++k) {
      const unsigned char next = src[i + k];
      if ((next & 0xC0) != 0x80) valid = false;
      else cp = (cp << 6) | (next & 0x3F);
    }
    if (!valid) {
      *dst++ = '?';
      ++i;
      continue;
    }
    *dst++ = static_cast<char>(Cp866OfUnicode(cp));
    i += length;
  }
  out.resize(static_cast<std::size_t>(dst - out.data()));
}

std::string Utf8FromCp866(std::string_view cp866) {
  std::string out;
  // Enough for Cyrillic at two bytes each; box drawing takes three, so the string may still grow.
  out.reserve(cp866.size() * 2);
  for (char c : cp866) AppendUtf8(out, UnicodeOfCp866(static_cast<unsigned char>(c)));
  return out;
}
