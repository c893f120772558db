/*
 * Builds a JSON object as text, member by member, without a tree. Each Add function appends a key
 * and its value, and Finish closes the object; keys are not checked for duplicates.
 */
#include "batch/json_text.h"

#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

namespace {

void AppendString(std::string& out, std::string_view utf8) {
  // Malformed UTF-8 (from a path named in a request, say) becomes U+FFFD
  // instead of failing the whole answer.
  out += nlohmann::json(utf8).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The comma is left out while the text holds no more than its opening brace.
void AppendKey(JsonObjectText& object, std::string_view key) {
  if (object.text.size() > 1) object.text += ',';
  AppendString(object.text, key);
  object.text += ':';
}

}  // namespace

std::string JsonNumber(double value) {
  // JSON has no infinity or NaN.
  if (!std::isfinite(value)) return "null";
  char buffer[32];
  // Gives the shortest text that reads back as the same double, 0.1 as "0.1"; 32 characters are
  // enough for it.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

void AddNumber(JsonObjectText& object, std::string_view key, double value) {
  AppendKey(object, key);
  object.text += JsonNumber(value);
}

void AddInteger(JsonObjectText& object, std::string_view key, long long value) {
  AppendKey(object, key);
  object.text += std::to_string(value);
}

void AddBool(JsonObjectText& object, std::string_view key, bool value) {
  AppendKey(object, key);
  object.text += value ? "true" : "false";
}

void AddString(JsonObjectText& object, std::string_view key, std::string_view utf8) {
  AppendKey(object, key);
  AppendString(object.text, utf8);
}

void AddStrings(JsonObjectText& object, std::string_view key, const std::vector<std::string>& utf8) {
  AppendKey(object, key);
  object.text += '[';
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if (i > 0) object.text += ',';
    AppendString(object.text, utf8[i]);
  }
  object.text += ']';
}

std::string Finish(JsonObjectText& object) {
  object.text += '}';
  // The text is moved out, so nothing may be added to the object afterwards.
  return std::move(object.text);
}
