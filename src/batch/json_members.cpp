#include "batch/json_members.h"

#include <array>

namespace {

// The bytes a skip between strings stops at: the brackets and the start of
// the next string. A table keeps the loop over the other bytes to a load and
// a test each.
constexpr std::array<bool, 256> kStopBytes = [] {
  std::array<bool, 256> stops{};
  for (const unsigned char c : {'"', '{', '}', '[', ']'}) stops[c] = true;
  return stops;
}();

std::size_t NextStop(std::string_view text, std::size_t at) {
  while (at < text.size() && !kStopBytes[static_cast<unsigned char>(text[at])]) ++at;
  return at;
}

// The end of the string starting at text[at] (a quote), just past its
// closing quote; npos when unended. Quotes are found by a fast search; one
// is the end unless an odd run of backslashes stands before it.
std::size_t StringEnd(std::string_view text, std::size_t at) {
  for (std::size_t from = at + 1;;) {
    const std::size_t quote = text.find('"', from);
    if (quote == std::string_view::npos) return quote;
    std::size_t backslashes = 0;
    while (quote - backslashes > at + 1 && text[quote - backslashes - 1] == '\\') ++backslashes;
    if (backslashes % 2 == 0) return quote + 1;
    from = quote + 1;
  }
}

// The end of the object or array starting at text[at]; npos when unended.
std::size_t BracketsEnd(std::string_view text, std::size_t at) {
  int depth = 0;
  for (std::size_t i = at; (i = NextStop(text, i)) < text.size();) {
    const char c = text[i];
    if (c == '"') {
      i = StringEnd(text, i);
      if (i == std::string_view::npos) return i;
      continue;
    }
    if (c == '{' || c == '[') ++depth;
    else if (--depth == 0) return i + 1;
    ++i;
  }
  return std::string_view::npos;
}

}  // namespace

std::size_t SkipJsonBlanks(std::string_view text, std::size_t at) {
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\r' || text[at] == '\n')) ++at;
  return at;
}

std::size_t JsonValueEnd(std::string_view text, std::size_t at) {
  if (at >= text.size()) return std::string_view::npos;
  if (text[at] == '"') return StringEnd(text, at);
  if (text[at] == '{' || text[at] == '[') return BracketsEnd(text, at);
  while (at < text.size() && text[at] != ',' && text[at] != '}' && text[at] != ']') ++at;
  return at;
}

