/*
 * Converts typed text to numbers and a number back to the text a field shows. Both parsers trim
 * the blanks, check the shape by hand, then require std::from_chars to use up the whole text, so
 * "12x" gives nullopt rather than 12. Being from_chars, the conversion ignores the locale.
 */
#include "platform/screen/number_text.h"

#include <charconv>
#include <cmath>

#include "platform/text/fixed_format.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipDigits(std::string_view text, std::size_t i) {
  while (i < text.size() && IsDigit(text[i])) ++i;
  return i;
}

// Checks the shape of a real before the library reads it, so that forms the
// library would also take ("inf", "nan", hexadecimal) are refused.
bool HasRealShape(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const std::size_t intStart = i;
  i = SkipDigits(text, i);
  bool digits = i > intStart;
  if (i < text.size() && text[i] == '.') {
    const std::size_t fracStart = ++i;
    i = SkipDigits(text, i);
    digits = digits || i > fracStart;
  }
  // One digit on either side of the point is enough: "5." and ".5" pass, "." and "-" do not.
  if (!digits) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t expStart = i;
    i = SkipDigits(text, i);
    if (i == expStart) return false;
  }
  return i == text.size();
}

}  // namespace

std::optional<double> ParseRealText(std::string_view raw) {
  std::string_view text = TrimBlanks(raw);
  if (!HasRealShape(text)) return std::nullopt;
  // from_chars takes a leading minus but no plus. The shape check has already ensured that the
  // text is not empty.
  if (text.front() == '+') text.remove_prefix(1);
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<long> ParseIntegerText(std::string_view raw) {
  std::string_view text = TrimBlanks(raw);
  const bool plus = !text.empty() && text.front() == '+';
  if (plus) text.remove_prefix(1);
  const bool minus = !plus && !text.empty() && text.front() == '-';
  // Once a plus is removed no minus is looked for, so "+-5" has '-' where a digit must stand and
  // is refused. The size test comes first so that "" and "-" are never indexed past their end.
  if (text.size() <= (minus ? 1u : 0u) || !IsDigit(text[minus ? 1 : 0])) return std::nullopt;
  long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string OfferedRealText(double value, int decimals) {
  std::string text = Fixed(value, 0, decimals);
  // "-0.00" consists only of these characters and becomes "0.00"; "-0.05" has another digit and
  // keeps its sign.
  if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return text;
}
