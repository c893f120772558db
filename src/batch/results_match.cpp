#include "batch/results_match.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "chains/calc_error_text.h"

namespace {

// The text still to be matched, taken from the front.
struct Cursor {
  std::string_view rest;

  bool Take(std::string_view expected) {
    if (!rest.starts_with(expected)) return false;
    rest.remove_prefix(expected.size());
    return true;
  }
  // `"name":`, after a comma unless it is the first member.
  bool TakeKey(std::string_view name, bool first) {
    return (first || Take(",")) && Take("\"") && Take(name) && Take("\":");
  }
  bool TakeInteger(long long value) {
    long long read = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), read);
    if (error != std::errc() || read != value) return false;
    rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
    return true;
  }
  // The same number to the last bit (-0 is not 0); a value that is not
  // finite is written as null.
  bool TakeReal(double value) {
    if (!std::isfinite(value)) return Take("null");
    double read = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), read);
    if (error != std::errc() || std::bit_cast<std::uint64_t>(read) != std::bit_cast<std::uint64_t>(value))
      return false;
    rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
    return true;
  }
  bool TakeValue(const AnswerValue& value) {
    switch (value.kind) {
      case AnswerValue::kReal: return TakeReal(value.value);
      case AnswerValue::kInteger: return TakeInteger(static_cast<long long>(value.value));
      case AnswerValue::kBool: return Take(value.value != 0 ? "true" : "false");
    }
    return false;
  }
};

}  // namespace

// The text is matched as the writer writes it, with no blanks: any other
// form is left to the full comparison.
bool ResultsTextIs(std::string_view text, const AnswerResults& now) {
  if (!CalcErrorText(now.calcError).empty() || !now.fault.empty()) return false;
  Cursor cursor{text};
  if (!cursor.Take("{") || !cursor.TakeKey("calcError", true) || !cursor.TakeInteger(now.calcError)) return false;
  if (now.values != nullptr)
    for (const AnswerValue& value : *now.values)
      if (!cursor.TakeKey(value.name, false) || !cursor.TakeValue(value)) return false;
  // A number read whole stops before the comma or brace after it; one that
  // went on ("3.0" for 3, "1e5") leaves a byte these would not take.
  return cursor.Take("}") && cursor.rest.empty();
}
