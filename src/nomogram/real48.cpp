#include "nomogram/real48.h"

#include <bit>
#include <cmath>

namespace {
inline double DecodeReal48Bytes(const std::uint8_t* b) {
  const int exponent = b[0];
  if (exponent == 0) return 0.0;
  std::uint64_t fraction = 0;
  for (int k = 5; k >= 1; --k) fraction = (fraction << 8) | b[k];
  const bool negative = (fraction >> 39) & 1;
  fraction &= (std::uint64_t{1} << 39) - 1;
  // Every Real48 exponent (2^-128 .. 2^126) is a normal double exponent, so
  // the double is assembled bit for bit: the 39 fraction bits become the top
  // of the 52-bit double fraction.
  const std::uint64_t bits = (std::uint64_t{negative} << 63) |
                             (static_cast<std::uint64_t>(exponent - 129 + 1023) << 52) | (fraction << 13);
  return std::bit_cast<double>(bits);
}
}  // namespace

double DecodeReal48(const Real48Bytes& b) { return DecodeReal48Bytes(b.data()); }

void DecodeReal48Records(const std::uint8_t* bytes, std::size_t count, double* out) {
  for (std::size_t k = 0; k < count; ++k) out[k] = DecodeReal48Bytes(bytes + 6 * k);
}

std::optional<Real48Bytes> EncodeReal48(double value) {
  Real48Bytes out{};
  if (!std::isfinite(value)) return std::nullopt;
  if (value == 0.0) return out;
  const bool negative = std::signbit(value);
  int exp2 = 0;
  // magnitude = m * 2^exp2 with m in [0.5, 1)
  const double m = std::frexp(std::fabs(value), &exp2);
  // Significand as 40-bit integer plus the dropped bits: m * 2^40 in [2^39, 2^40).
  const double scaled = std::ldexp(m, 40);
  double whole = std::floor(scaled);
  // Round on the first dropped bit: halfway and above go away from zero.
  if (scaled - whole >= 0.5) whole += 1.0;
  std::uint64_t significand = static_cast<std::uint64_t>(whole);
  int e = exp2 - 1 + 129;  // value = 1.f * 2^(exp2 - 1)
  if (significand == (std::uint64_t{1} << 40)) {  // carry out of the significand
    significand >>= 1;
    e += 1;
  }
  if (e <= 0) return out;  // too small: zero
  if (e > 255) return std::nullopt;
  const std::uint64_t fraction = significand & ((std::uint64_t{1} << 39) - 1);
  out[0] = static_cast<std::uint8_t>(e);
  for (int k = 1; k <= 5; ++k) out[k] = static_cast<std::uint8_t>(fraction >> (8 * (k - 1)));
  if (negative) out[5] |= 0x80;
  return out;
}
