// The Real48 decoder on any bytes: every record is a finite number, the
// block decoder agrees with the single one, and a value with a non-zero
// exponent encodes back to exactly its bytes.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "nomogram/real48.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::size_t count = size / 6;
  std::vector<double> block(count);
  DecodeReal48Records(data, count, block.data());
  for (std::size_t i = 0; i < count; ++i) {
    Real48Bytes bytes;
    std::memcpy(bytes.data(), data + 6 * i, 6);
    const double value = DecodeReal48(bytes);
    FUZZ_CHECK(std::isfinite(value), std::to_string(value));
    FUZZ_CHECK(std::memcmp(&value, &block[i], sizeof value) == 0, "block and single decoding differ");
    const auto encoded = EncodeReal48(value);
    FUZZ_CHECK(encoded.has_value(), std::to_string(value));
    if (bytes[0] != 0) FUZZ_CHECK(*encoded == bytes, std::to_string(value));
    else FUZZ_CHECK(value == 0, std::to_string(value));
  }
  return 0;
}
