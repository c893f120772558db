/*
 * Reports a failed check on stderr and aborts, finds "nan" or "inf" in text, and loads the bundled
 * records on first use.
 */
#include "fuzz_support.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "nomogram/nomogram_file.h"

void FuzzFailure(const char* what, std::string_view detail) {
  std::fprintf(stderr, "fuzz check failed: %s\n  %.*s\n", what, static_cast<int>(detail.size()), detail.data());
  std::abort();
}

bool ShowsNonFinite(std::string_view text) {
  // Adding 3 to i, rather than subtracting it from the unsigned size, keeps texts shorter than
  // three characters from wrapping round.
  for (std::size_t i = 0; i + 3 <= text.size(); ++i) {
    char t[3];
    // The cast matters for CP866 letters: tolower is undefined for negative char values.
    for (int k = 0; k < 3; ++k) t[k] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i + k])));
    if ((t[0] == 'n' && t[1] == 'a' && t[2] == 'n') || (t[0] == 'i' && t[1] == 'n' && t[2] == 'f')) return true;
  }
  return false;
}

const std::vector<double>& BundledRecords() {
  static const std::vector<double> records = LoadNomogramRecords(PERFCALC_BUNDLED_DATA);
  return records;
}
