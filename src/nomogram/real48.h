#pragma once
// The 6-byte floating-point format of the nomogram data file.
//
// Byte 0 is the exponent with bias 129 (0 means zero, whatever follows);
// bytes 1..5 hold a 39-bit fraction, least significant byte first, and bit 7
// of byte 5 is the sign. Value = (-1)^s * (1 + f / 2^39) * 2^(e - 129).
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

using Real48Bytes = std::array<std::uint8_t, 6>;

// Exact: every Real48 value is a double.
double DecodeReal48(const Real48Bytes& bytes);

// count consecutive records of 6 bytes each into out.
void DecodeReal48Records(const std::uint8_t* bytes, std::size_t count, double* out);

// Rounds the significand to 40 bits (halfway cases away from zero); a result
// below the smallest exponent becomes zero. Returns nothing when the magnitude
// is too large for the format, or the value is not finite.
std::optional<Real48Bytes> EncodeReal48(double value);
