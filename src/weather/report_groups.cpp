/*
 * Decides what kind of weather-report group a piece of text is by its shape, not by whether its
 * values make sense. Most tests walk a GroupCursor along the group: a step that matches removes
 * its text from the front, and one that fails leaves the cursor where it was. An optional part is
 * a step whose result is ignored, and AtEnd rejects leftovers.
 */
#include "weather/report_groups.h"

#include <algorithm>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// All or nothing: rest moves only after n digits have been read. Callers test whether the optional
// holds a value, so "0000" counts as a match although its value is 0.
std::optional<int> GroupCursor::Digits(std::size_t n) {
  if (rest.size() < n) return std::nullopt;
  int value = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (!IsDigit(rest[i])) return std::nullopt;
    value = value * 10 + (rest[i] - '0');
  }
  rest.remove_prefix(n);
  return value;
}

bool GroupCursor::Word(std::string_view word) {
  if (!rest.starts_with(word)) return false;
  rest.remove_prefix(word.size());
  return true;
}

std::optional<std::string_view> GroupCursor::OneOf(std::initializer_list<std::string_view> words) {
  // The first match wins, so a longer word has to stand before its own prefix: with "N" ahead of
  // "NE", the group "0800NE" would leave an "E" behind and fail.
  for (std::string_view w : words)
    if (Word(w)) return w;
  return std::nullopt;
}

std::optional<char> GroupCursor::CharOf(std::string_view chars) {
  if (rest.empty() || chars.find(rest.front()) == std::string_view::npos) return std::nullopt;
  const char c = rest.front();
  rest.remove_prefix(1);
  return c;
}

bool IsDigits(std::string_view text) { return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit); }

bool AllSlashes(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c == '/'; });
}

bool IsObservationTime(std::string_view group) {
  GroupCursor g{group};
  return g.Digits(6) && g.Word("Z") && g.AtEnd();
}

bool IsFractionMiles(std::string_view group) {
  GroupCursor g{group};
  g.CharOf("PM");
  if (!g.Digits(1)) return false;
  // Two digits are tried first: "1/16SM" takes 16, while "1/4SM" fails that step at the "S", loses
  // nothing and then takes 4.
  if (!g.Word("/") || !(g.Digits(2) || g.Digits(1))) return false;
  return g.Word("SM") && g.AtEnd();
}

bool IsVisibility(std::string_view group) {
  GroupCursor metres{group};
  // Four leading digits settle the group as metres, with no fallback to miles. The miles forms
  // start again on a fresh cursor.
  if (metres.Digits(4)) {
    if (metres.AtEnd()) return true;
    return metres.OneOf({"NDV", "NE", "NW", "SE", "SW", "N", "E", "S", "W"}) && metres.AtEnd();
  }
  if (IsFractionMiles(group)) return true;
  GroupCursor miles{group};
  miles.CharOf("PM");
  if (!(miles.Digits(2) || miles.Digits(1))) return false;
  return miles.Word("SM") && miles.AtEnd();
}

bool IsRunwayVisualRange(std::string_view group) {
  GroupCursor g{group};
  if (!g.Word("R") || !g.Digits(2)) return false;
  g.CharOf("LCR");
  if (!g.Word("/")) return false;
  g.CharOf("PM");
  if (!g.Digits(4)) return false;
  // A "V" makes a second four-digit value compulsory. "R06L/0600V1000FT/U" passes, and the unit,
  // slash and trend letter after the values may each be missing.
  if (g.Word("V")) {
    g.CharOf("PM");
    if (!g.Digits(4)) return false;
  }
  g.Word("FT");
  g.Word("/");
  g.CharOf("UDN");
  return g.AtEnd();
}

bool IsPresentWeather(std::string_view group) {
  if (group == "NSW") return true;
  GroupCursor g{group};
  // A sign is looked for only without "VC", so "VC+SH" is refused.
  if (!g.Word("VC")) g.CharOf("+-");
  const bool descriptor = g.OneOf({"MI", "BC", "PR", "DR", "BL", "SH", "TS", "FZ"}).has_value();
  int phenomena = 0;
  // The loop stops at three phenomena; a fourth stays in the cursor and makes AtEnd fail. A
  // descriptor alone, such as "TS", is enough.
  while (phenomena < 3 && g.OneOf({"DZ", "RA", "SN", "SG", "IC", "PL", "GR", "GS", "UP", "BR", "FG", "FU", "VA",
                                   "DU", "SA", "HZ", "PO", "SQ", "FC", "SS", "DS"}))
    ++phenomena;
  return (descriptor || phenomena > 0) && g.AtEnd();
}

bool IsRecentWeather(std::string_view group) {
  // IsPresentWeather would accept a sign, so it is excluded here: "RERA" passes and "RE+RA" does
  // not.
  return group.size() > 2 && group.starts_with("RE") && IsPresentWeather(group.substr(2)) &&
         group.substr(2, 1) != "+" && group.substr(2, 1) != "-";
}

bool IsCloud(std::string_view group) {
  if (group == "NSC" || group == "NCD" || group == "SKC" || group == "CLR") return true;
  GroupCursor g{group};
  if (g.Word("VV")) return (g.Digits(3) || g.Word("///")) && g.AtEnd();
  if (!g.OneOf({"FEW", "SCT", "BKN", "OVC", "///"})) return false;
  if (!g.Digits(3) && !g.Word("///")) return false;
  // Slashes can replace amount, height and type separately, so "BKN020CB", "///015" and "//////CB"
  // all pass.
  g.OneOf({"CB", "TCU", "///"});
  return g.AtEnd();
}
