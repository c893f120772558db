// The JSON object writer: every byte of a string goes out as JSON has it,
// wherever it stands in the string, and objects nest in place.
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
