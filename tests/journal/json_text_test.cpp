// The JSON object writer: every byte of a string goes out as JSON has it,
// wherever it stands in the string, and objects nest in place.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "journal/json_text.h"

namespace {

// One byte as a JSON string holds it, written the long way: the quote and
// the backslash escaped, a control character as \u00XX, a byte that is not
// a whole UTF-8 character as U+FFFD.
std::string Expected(unsigned char byte) {
  static constexpr char kHex[] = "0123456789abcdef";
  if (byte == '"' || byte == '\\') return std::string{'\\', static_cast<char>(byte)};
  if (byte < 0x20) return std::string("\\u00") + kHex[byte >> 4] + kHex[byte & 0xF];
  if (byte >= 0x80) return "\xEF\xBF\xBD";
  return std::string(1, static_cast<char>(byte));
}

std::string StringMember(std::string_view value) {
  JsonObjectText object;
  AddString(object, "k", value);
  return Finish(object);
}

// A string of plain letters with one byte put at each place in turn: at the
// start, inside and at the end of a block of eight, and in the tail after
// the last whole block.
TEST(JsonText, EveryByteAtEveryPlaceIsWrittenAsJsonHasIt) {
  const std::string plain = "abcdefghijklmnopq";  // two blocks of eight and one byte more
  for (int byte = 1; byte < 256; ++byte) {
    for (std::size_t at = 0; at < plain.size(); ++at) {
      std::string value = plain;
      value[at] = static_cast<char>(byte);
      const std::string expected = R"({"k":")" + plain.substr(0, at) + Expected(static_cast<unsigned char>(byte)) +
                                   plain.substr(at + 1) + "\"}";
      ASSERT_EQ(StringMember(value), expected) << "byte " << byte << " at " << at;
    }
  }
}

TEST(JsonText, WholeUtf8CharactersPassAndBrokenOnesAreReplaced) {
  struct Case {
    std::string value, written;
  };
  const Case cases[] = {
      {"\xD0\xB2\xD0\xB7 12345678", "\xD0\xB2\xD0\xB7 12345678"},  // two letters of two bytes
      {"\xE2\x82\xAC", "\xE2\x82\xAC"},
      {"ab\xF0\x9F\x9B\xAB" "cd", "ab\xF0\x9F\x9B\xAB" "cd"},
      {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},  // an overlong slash
      {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // a surrogate
      {"tail \xE2\x82", "tail \xEF\xBF\xBD\xEF\xBF\xBD"},  // cut short
  };
  for (const Case& c : cases) EXPECT_EQ(StringMember(c.value), R"({"k":")" + c.written + "\"}") << c.value;
}

std::string ToChars(double value) {
  char text[32];
  return {text, std::to_chars(text, text + sizeof text, value).ptr};
}

// A number is the shortest text that reads back as the same double, as
// std::to_chars writes it, whichever way the writer finds it: every
// thousandth to ±2000 and near the largest short decimals, the forms where
// the plain and the exponent texts are as long, and doubles of every size.
TEST(JsonText, NumbersAreWrittenAsToCharsWritesThem) {
  for (long k = -2000000; k <= 2000000; ++k) {
    const double value = static_cast<double>(k) / 1000;
    ASSERT_EQ(JsonNumber(value), ToChars(value)) << k;
  }
  for (long k = 99990000; k < 100000000; ++k) {
    const double value = static_cast<double>(k) / 1000;
    ASSERT_EQ(JsonNumber(value), ToChars(value)) << k;
    ASSERT_EQ(JsonNumber(-value), ToChars(-value)) << k;
  }
  const double edges[] = {0.0, -0.0, 0.001, 0.009, 0.0005, 0.0001, 1e-7, 10000, 10000.5, 99999, 99999.999,
                          99999.9995, 100000, 1e5 + 0.5, 123456, 1e22, 0.1 + 0.2, 213.14352548281175,
                          std::nextafter(213.1, 0.0), std::nextafter(213.1, 1e9), 5e-324, 1.7976931348623157e308};
  for (const double value : edges) {
    EXPECT_EQ(JsonNumber(value), ToChars(value)) << value;
    EXPECT_EQ(JsonNumber(-value), ToChars(-value)) << value;
  }
  std::mt19937_64 random(20261229);
  std::uniform_real_distribution<double> figure(-1e5, 1e5);
  for (int i = 0; i < 200000; ++i) {
    const double near = figure(random);
    // The figure itself, and rounded to one, two and three decimals.
    for (const double value : {near, std::round(near), std::round(near * 10) / 10, std::round(near * 100) / 100,
                               std::round(near * 1000) / 1000}) {
      ASSERT_EQ(JsonNumber(value), ToChars(value)) << value;
    }
    double bits = 0;
    const std::uint64_t pattern = random();
    std::memcpy(&bits, &pattern, sizeof bits);
    if (!std::isfinite(bits)) continue;
    ASSERT_EQ(JsonNumber(bits), ToChars(bits));
  }
  EXPECT_EQ(JsonNumber(std::numeric_limits<double>::quiet_NaN()), "null");
}

TEST(JsonText, ObjectsNestInPlace) {
  JsonObjectText object;
  AddInteger(object, "a", 1);
  OpenObject(object, "empty");
  CloseObject(object);
  OpenObject(object, "b");
  AddString(object, "c", "d");
  OpenObject(object, "e");
  AddBool(object, "f", true);
  CloseObject(object);
  AddNumber(object, "g", 0.5);
  CloseObject(object);
  AddJsonText(object, "h", "{}");
  AddString(object, "i", "{");
  const std::string text = Finish(object);
  EXPECT_EQ(text, R"({"a":1,"empty":{},"b":{"c":"d","e":{"f":true},"g":0.5},"h":{},"i":"{"})");
  EXPECT_TRUE(nlohmann::json::accept(text));
}

TEST(JsonText, TheFirstMemberOfANestedObjectHasNoComma) {
  JsonObjectText object;
  OpenObject(object, "only");
  AddInteger(object, "x", 2);
  CloseObject(object);
  EXPECT_EQ(Finish(object), R"({"only":{"x":2}})");
}

}  // namespace
