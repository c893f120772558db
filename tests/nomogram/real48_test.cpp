/*
 * Checks the conversion between six-byte Real48 numbers and double in both directions: known byte
 * patterns, zero, exact round trips, rounding and range limits. In these bytes the first is the
 * exponent, biased by 129, and the top bit of the last is the sign. EncodeReal48 gives an empty
 * optional for what does not fit, where RoundToReal48 throws.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "nomogram/real48.h"
#include "nomogram/real48_file.h"

namespace {

struct Example {
  Real48Bytes bytes;
  double value;
};

// For example -7.5 is -1.875 * 2^2: the exponent byte is 129 + 2 = 0x83, and 0xF0 is the sign bit
// with the fraction bits .111 after it.
const Example kExamples[] = {
    {{0x81, 0, 0, 0, 0, 0x00}, 1.0},
    {{0x83, 0, 0, 0, 0, 0xF0}, -7.5},
    {{0x84, 0, 0, 0, 0, 0x70}, 15.0},
    {{0x88, 0, 0, 0, 0, 0x57}, 215.0},
    {{0x8B, 0, 0, 0, 0, 0x2F}, 1400.0},
    {{0x7C, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C}, 0.05000000000001137},
    {{0x7F, 0x9A, 0x99, 0x99, 0x99, 0x19}, 0.3},
};

TEST(Real48, DecodesAndEncodesTheExamples) {
  for (const auto& e : kExamples) {
    const double decoded = DecodeReal48(e.bytes);
    if (e.value == 0.3) {
      EXPECT_NEAR(decoded, 0.3, 1e-12);
    } else {
      EXPECT_EQ(decoded, e.value);
    }
    // 0.05 has no exact Real48 form, so the table holds the value its rounded bytes decode to.
    const auto encoded = EncodeReal48(e.value == 0.05000000000001137 ? 0.05 : e.value);
    ASSERT_TRUE(encoded.has_value());
    EXPECT_EQ(*encoded, e.bytes) << e.value;
  }
}

TEST(Real48, ZeroExponentIsZeroWhateverFollows) {
  EXPECT_EQ(DecodeReal48({0x00, 0xFF, 0x12, 0x34, 0x56, 0xFF}), 0.0);
  EXPECT_EQ(*EncodeReal48(0.0), (Real48Bytes{0, 0, 0, 0, 0, 0}));
}

TEST(Real48, DecodingIsExactAndRoundTrips) {
  // Every Real48 value is a double: decode, encode, decode gives the same.
  const Real48Bytes samples[] = {{0x90, 0x01, 0x02, 0x03, 0x04, 0x85}, {0x01, 0, 0, 0, 0, 0},
                                 {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, {0x75, 0x11, 0x22, 0x33, 0x44, 0x55}};
  for (const auto& b : samples) EXPECT_EQ(*EncodeReal48(DecodeReal48(b)), b);
  EXPECT_EQ(DecodeReal48({0x01, 0, 0, 0, 0, 0}), std::ldexp(1.0, -128));
}

TEST(Real48, EncodingRoundsHalfAwayFromZeroAndCarries) {
  // 1 + 2^-40 is exactly half a unit of the 40-bit significand: rounds up.
  const double half = 1.0 + std::ldexp(1.0, -40);
  // Rounding ties to even would give 1.0 here, since the last bit of 1.0 is 0.
  EXPECT_EQ(DecodeReal48(*EncodeReal48(half)), 1.0 + std::ldexp(1.0, -39));
  EXPECT_EQ(DecodeReal48(*EncodeReal48(-half)), -(1.0 + std::ldexp(1.0, -39)));
  // Just below half: rounds down.
  EXPECT_EQ(DecodeReal48(*EncodeReal48(1.0 + std::ldexp(1.0, -41))), 1.0);
  // All ones plus half a unit carries into the exponent: 2.0.
  const double allOnes = 2.0 - std::ldexp(1.0, -39);
  EXPECT_EQ(DecodeReal48(*EncodeReal48(allOnes + std::ldexp(1.0, -40))), 2.0);
}

TEST(Real48, TooSmallIsZeroTooLargeIsAnError) {
  EXPECT_EQ(DecodeReal48(*EncodeReal48(std::ldexp(1.0, -130))), 0.0);
  // The exponent byte would have to be 127 + 129 = 256.
  EXPECT_FALSE(EncodeReal48(std::ldexp(1.0, 127)).has_value());
  EXPECT_TRUE(EncodeReal48(std::ldexp(1.0, 126) * 1.5).has_value());
  EXPECT_FALSE(EncodeReal48(NAN).has_value());
  EXPECT_FALSE(EncodeReal48(INFINITY).has_value());
  EXPECT_THROW(RoundToReal48(1e39), std::runtime_error);
}

}  // namespace
