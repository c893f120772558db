#pragma once
// The members of a JSON object on one line, each value as the text it
// stands as, found without reading the object into a tree: the replay reads
// a journal line's request and results this way, and its results member by
// member. Keys are taken as they stand between their quotes (the journal's
// own keys have no escapes).
#include <cstddef>
#include <string_view>

struct JsonMember {
  std::string_view key;
  std::string_view value;  // the value's JSON text, blanks after it left off
};

// Past blanks (space, tab, CR, LF) from text[at].
std::size_t SkipJsonBlanks(std::string_view text, std::size_t at);

// The end of the value starting at text[at] (just past it); npos when it
// does not end. A string ends at its first unescaped quote, an object or
// array at the bracket that closes it, anything else at the next comma or
// closing bracket.
std::size_t JsonValueEnd(std::string_view text, std::size_t at);

// Calls visit(member) for each member of the object that is the whole of
// `text` (blanks around it allowed), in order; false, after the members
// seen, when text is not one object as this scan sees it.
template <typename Visit>
bool ForEachJsonMember(std::string_view text, Visit&& visit) {
  std::size_t at = SkipJsonBlanks(text, 0);
  if (at >= text.size() || text[at] != '{') return false;
  at = SkipJsonBlanks(text, at + 1);
  if (at < text.size() && text[at] == '}') return SkipJsonBlanks(text, at + 1) == text.size();
  for (;;) {
    if (at >= text.size() || text[at] != '"') return false;
    const std::size_t keyEnd = JsonValueEnd(text, at);
    if (keyEnd == std::string_view::npos) return false;
    const std::string_view key = text.substr(at + 1, keyEnd - at - 2);
    at = SkipJsonBlanks(text, keyEnd);
    if (at >= text.size() || text[at] != ':') return false;
    at = SkipJsonBlanks(text, at + 1);
    const std::size_t end = JsonValueEnd(text, at);
    if (end == std::string_view::npos || end == at) return false;
    std::string_view value = text.substr(at, end - at);
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
    visit(JsonMember{key, value});
    at = SkipJsonBlanks(text, end);
    if (at < text.size() && text[at] == ',') {
      at = SkipJsonBlanks(text, at + 1);
      continue;
    }
    return at < text.size() && text[at] == '}' && SkipJsonBlanks(text, at + 1) == text.size();
  }
}
