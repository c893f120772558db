#include "platform/fixed_format.h"

#include <cstdio>

std::string Fixed(double value, int width, int decimals) {
  if (width < 0) width = 0;
  if (decimals < 0) decimals = 0;
  char buffer[400];
  const int n = std::snprintf(buffer, sizeof buffer, "%*.*f", width, decimals, value);
  if (n >= 0 && static_cast<std::size_t>(n) < sizeof buffer) return std::string(buffer, n);
  // A value too large for the buffer (about 1e308 with decimals): format it on the heap.
  std::string out(static_cast<std::size_t>(n) + 1, '\0');
  std::snprintf(out.data(), out.size(), "%*.*f", width, decimals, value);
  out.pop_back();
  return out;
}
