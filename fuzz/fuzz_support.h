#pragma once
// What every fuzz target shares: the check that stops the run with a message
// (libFuzzer then keeps the input that did it), the search for a number
// written as "nan" or "inf", and the bundled data file's records.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

// Stops the run (abort, which libFuzzer reports as a crash with the input).
[[noreturn]] void FuzzFailure(const char* what, std::string_view detail = {});

#define FUZZ_CHECK(condition, detail) \
  do {                                \
    if (!(condition)) FuzzFailure(#condition, detail); \
  } while (false)

// Whether text holds "nan" or "inf" in any case: how a non-finite number
// looks once formatted.
bool ShowsNonFinite(std::string_view text);

// The records of data/kf86v.dat, read once.
const std::vector<double>& BundledRecords();
