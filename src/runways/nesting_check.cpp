#include "runways/nesting_check.h"

namespace {

// The position after the string that starts at start (a quote), with line
// moved on past the line ends inside it. An unfinished string ends at its
// line's end: the library reports it.
std::size_t AfterString(std::string_view text, std::size_t start, int& line) {
  const char quote = text[start];
  const bool escapes = quote == '"';  // a literal string ('...') has none
  const std::string_view triple(text.data() + start, text.size() - start);
  if (triple.starts_with(std::string(3, quote))) {
    std::size_t i = start + 3;
    while (i < text.size()) {
      if (escapes && text[i] == '\\') {
        if (i + 1 < text.size() && text[i + 1] == '\n') ++line;
        i += 2;
        continue;
      }
      if (text[i] == '\n') ++line;
      if (text.substr(i, 3) == std::string(3, quote)) {
        i += 3;
        // A multi-line string may end in one or two quotes of its own.
        for (int extra = 0; extra < 2 && i < text.size() && text[i] == quote; ++extra) ++i;
        return i;
      }
      ++i;
    }
    return i;
  }
  std::size_t i = start + 1;
  while (i < text.size() && text[i] != '\n') {
    if (escapes && text[i] == '\\') {
      i += 2;
      continue;
    }
    if (text[i] == quote) return i + 1;
    ++i;
  }
  return i;
}

}  // namespace

std::optional<NestingFault> FindTooDeepNesting(std::string_view text) {
  int line = 1;
  int depth = 0;  // brackets and braces open
  int parts = 1;  // of the key (or value) being read: its dots and one
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '"' || c == '\'') {
      i = AfterString(text, i, line);
      continue;
    }
    if (c == '#') {
      while (i < text.size() && text[i] != '\n') ++i;
      continue;
    }
    switch (c) {
      case '\n':
        ++line;
        parts = 1;
        break;
      case '[':
      case '{':
        if (++depth > kRunwayListMostNesting)
          return NestingFault{line, false};
        parts = 1;
        break;
      case ']':
      case '}':
        if (depth > 0) --depth;
        parts = 1;
        break;
      case '=':
      case ',':
        parts = 1;
        break;
      case '.':
        if (++parts > kRunwayListMostKeyParts)
          return NestingFault{line, true};
        break;
      default:
        break;
    }
    ++i;
  }
  return std::nullopt;
}
