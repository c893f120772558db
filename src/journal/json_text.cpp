#include "journal/json_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/text/cp866.h"

namespace {

// Length of the well-formed UTF-8 sequence at text[i], 0 when it is not one.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  std::size_t length = 0;
  unsigned char lowest = 0x80, highest = 0xBF;  // the second byte's range
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) lowest = 0xA0;   // no overlong forms
    if (lead == 0xED) highest = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) lowest = 0x90;
    if (lead == 0xF4) highest = 0x8F;  // nothing above U+10FFFF
  } else {
    return 0;
  }
  if (i + length > text.size() || byte(i + 1) < lowest || byte(i + 1) > highest) return 0;
  for (std::size_t k = 2; k < length; ++k)
    if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
  return length;
}

// Whether the byte goes into a JSON string as it is: printable ASCII but
// the quote and the backslash.
bool IsPlainAscii(unsigned char c) { return c >= 0x20 && c < 0x80 && c != '"' && c != '\\'; }

std::size_t PlainRunEnd(std::string_view text, std::size_t from) {
  while (from < text.size() && IsPlainAscii(static_cast<unsigned char>(text[from]))) ++from;
  return from;
}

// Whether any byte of the eight is one a JSON string cannot hold as it is:
// a control character, a byte of a multibyte character (checked one by
// one), the quote or the backslash. Each test is the exact "some byte is
// zero" (or "below n") of bytes below 0x80, which the first test leaves.
bool AnyNotPlain(std::uint64_t eight) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ULL, kHighs = 0x8080808080808080ULL;
  const auto anyZero = [](std::uint64_t v) { return (v - kOnes) & ~v & kHighs; };
  return ((eight & kHighs) | ((eight - 0x20 * kOnes) & ~eight & kHighs) | anyZero(eight ^ ('"' * kOnes)) |
          anyZero(eight ^ ('\\' * kOnes))) != 0;
}

// Whether the whole text needs nothing done, eight bytes at a time.
bool AllPlainAscii(std::string_view text) {
  std::size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t eight = 0;
    std::memcpy(&eight, text.data() + i, 8);
    if (AnyNotPlain(eight)) return false;
  }
  return PlainRunEnd(text, i) == text.size();
}

// A string that needs a byte escaped or checked. Malformed UTF-8 (from a
// path named in a request, say) becomes U+FFFD instead of making the answer
// unreadable.
void AppendEscapedString(std::string& out, std::string_view utf8) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (std::size_t i = 0; i < utf8.size();) {
    // A run that needs nothing done goes out at once.
    if (const std::size_t plain = PlainRunEnd(utf8, i); plain > i) {
      out.append(utf8.data() + i, plain - i);
      i = plain;
      continue;
    }
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c >= 0x80) {
      const std::size_t length = Utf8SequenceLength(utf8, i);
      if (length == 0) {
        out += "\xEF\xBF\xBD";
        ++i;
      } else {
        out.append(utf8.data() + i, length);
        i += length;
      }
      continue;
    }
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else {  // a control character
      out += "\\u00";
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
    ++i;
  }
  out += '"';
}

// A JSON string; most (the names, the paths) need nothing done.
void AppendString(std::string& out, std::string_view utf8) {
  if (!AllPlainAscii(utf8)) return AppendEscapedString(out, utf8);
  out += '"';
  out.append(utf8.data(), utf8.size());
  out += '"';
}

// The JSON text of one CP866 byte: its character in UTF-8 (at most three
// bytes), or an escape (six).
struct JsonChar {
  char bytes[6];
  unsigned char size;
};

const std::array<JsonChar, 256>& JsonCharsOfCp866() {
  static const std::array<JsonChar, 256> table = [] {
    std::array<JsonChar, 256> t{};
    for (int byte = 0; byte < 256; ++byte) {
      std::string quoted;
      AppendString(quoted, Utf8FromCp866(std::string(1, static_cast<char>(byte))));
      JsonChar& c = t[static_cast<std::size_t>(byte)];
      c.size = static_cast<unsigned char>(quoted.size() - 2);
      quoted.copy(c.bytes, c.size, 1);
    }
    return t;
  }();
  return table;
}

void AppendCp866String(std::string& out, std::string_view cp866) {
  const auto& chars = JsonCharsOfCp866();
  std::size_t size = 2;
  for (const char byte : cp866) size += chars[static_cast<unsigned char>(byte)].size;
  const std::size_t start = out.size();
  out.resize(start + size);
  char* to = &out[start];
  *to++ = '"';
  for (const char byte : cp866) {
    const JsonChar& c = chars[static_cast<unsigned char>(byte)];
    for (unsigned k = 0; k < c.size; ++k) *to++ = c.bytes[k];
  }
  *to = '"';
}

// A member follows the object's '{' or the value before it (which never
// ends in '{').
void AppendKey(JsonObjectText& object, std::string_view key) {
  if (object.text.size() > 1 && object.text.back() != '{') object.text += ',';
  AppendString(object.text, key);
  object.text += ':';
}

}  // namespace

namespace {

// Most figures are short decimals (3000, 213.1, 400.03): a value below 1e5
// that has a text of at most three decimals reading back as itself is
// written from that text's digits, as std::to_chars writes it, without its
// search for the shortest. Any such text is one of three decimals too, so
// one test finds whether there is one; its trailing zeros dropped, it is the
// shortest text (no two texts with as many decimals read back as one value
// this small), and for these the plain form is never longer than the
// exponent form. Zero (whose sign to_chars keeps) and every other value go
// to std::to_chars. Gives the end of the text, or null.
char* PutShortDecimal(double value, char* out) {
  if (!(std::fabs(value) < 1e5) || value == 0) return nullptr;
  // Within 1e-8 of a whole number when a text of three decimals reads back.
  long digits = std::lround(std::fabs(value) * 1000);
  if (static_cast<double>(digits) / 1000 != std::fabs(value)) return nullptr;  // both exact: as reading would round
  int decimals = 3;
  for (; decimals > 0 && digits % 10 == 0; --decimals) digits /= 10;
  if (value < 0) *out++ = '-';
  char fraction[3];
  for (int i = decimals - 1; i >= 0; --i, digits /= 10) fraction[i] = static_cast<char>('0' + digits % 10);
  out = std::to_chars(out, out + 8, digits).ptr;
  if (decimals == 0) return out;
  *out++ = '.';
  for (int i = 0; i < decimals; ++i) *out++ = fraction[i];
  return out;
}

void AppendNumber(std::string& out, double value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  char buffer[32];
  char* end = PutShortDecimal(value, buffer);
  if (end == nullptr) end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  out.append(buffer, end);
}

}  // namespace

std::string JsonNumber(double value) {
  std::string text;
  AppendNumber(text, value);
  return text;
}

void AddNumber(JsonObjectText& object, std::string_view key, double value) {
  AppendKey(object, key);
  AppendNumber(object.text, value);
}

void AddInteger(JsonObjectText& object, std::string_view key, long long value) {
  AppendKey(object, key);
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  object.text.append(buffer, result.ptr);
}

void AddBool(JsonObjectText& object, std::string_view key, bool value) {
  AppendKey(object, key);
  object.text += value ? "true" : "false";
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): a member's name, then its value, as JSON writes them
void AddString(JsonObjectText& object, std::string_view key, std::string_view utf8) {
  AppendKey(object, key);
  AppendString(object.text, utf8);
}

void AddCp866Strings(JsonObjectText& object, std::string_view key, const std::vector<std::string>& cp866) {
  AppendKey(object, key);
  object.text += '[';
  for (std::size_t i = 0; i < cp866.size(); ++i) {
    if (i > 0) object.text += ',';
    AppendCp866String(object.text, cp866[i]);
  }
  object.text += ']';
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): a member's name, then its value, as JSON writes them
void AddJsonText(JsonObjectText& object, std::string_view key, std::string_view json) {
  AppendKey(object, key);
  object.text += json;
}

void AddMemberText(JsonObjectText& object, std::string_view member) {
  if (object.text.size() > 1 && object.text.back() != '{') object.text += ',';
  object.text += member;
}

void OpenObject(JsonObjectText& object, std::string_view key) {
  AppendKey(object, key);
  object.text += '{';
}

void CloseObject(JsonObjectText& object) { object.text += '}'; }

std::string Finish(JsonObjectText& object) {
  object.text += '}';
  return std::move(object.text);
}
