#include "platform/text/fixed_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Fixed-point digits of value with the given decimals into buffer; returns
// the length. std::to_chars with a precision is exactly printf's "%.*f" (the
// exact binary value rounded, ties to even) without the locale and format
// parsing.
std::size_t FixedDigits(double value, int decimals, char* buffer, std::size_t capacity) {
  const auto r = std::to_chars(buffer, buffer + capacity, value, std::chars_format::fixed, decimals);
  if (r.ec == std::errc()) return static_cast<std::size_t>(r.ptr - buffer);
  return 0;
}

}  // namespace

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): value, width, decimals: the order of the w:d form
void AppendFixed(std::string& out, double value, int width, int decimals) {
  if (width < 0) width = 0;
  if (decimals < 0) decimals = 0;
  // A number that is not finite has no digits to show: the field is filled
  // with stars, so that neither "inf" nor "nan" ever reaches a screen, a
  // protocol line or a table as if it were a value.
  if (!std::isfinite(value)) {
    out.append(static_cast<std::size_t>(width > 0 ? width : 1), '*');
    return;
  }
  char buffer[128];
  std::size_t length = FixedDigits(value, decimals, buffer, sizeof buffer);
  if (length == 0) {  // too long for the buffer (about 1e100 and more): printf on the heap
    const int n = std::snprintf(nullptr, 0, "%.*f", decimals, value);
    std::string wide(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(wide.data(), wide.size(), "%.*f", decimals, value);
    wide.pop_back();
    if (static_cast<std::size_t>(width) > wide.size()) out.append(width - wide.size(), ' ');
    out += wide;
    return;
  }
  if (static_cast<std::size_t>(width) > length) out.append(width - length, ' ');
  out.append(buffer, length);
}

std::string NeededDecimalsText(double value, DecimalsNeeded decimals) {
  const int most = std::max(decimals.most, decimals.fewest);
  std::string text;
  for (int shown = std::max(decimals.fewest, 0); shown <= most; ++shown) {
    text = Fixed(value, 0, shown);
    if (std::fabs(std::strtod(text.c_str(), nullptr) - value) < 1e-9) break;
  }
  if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return text;
}

std::string Fixed(double value, int width, int decimals) {
  std::string out;
  AppendFixed(out, value, width, decimals);
  return out;
}
