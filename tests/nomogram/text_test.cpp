/*
 * Checks conversion between UTF-8 and code page 866, formatting of numbers into text fields and
 * rounding of halves to even, comparing results with literal bytes, texts or numbers. The tests
 * share no state, so their order does not matter. Most use a table or loop whose failure message
 * names the input.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/text/cp866.h"
#include "platform/text/fixed_format.h"
#include "platform/text/numeric.h"

namespace {

TEST(Cp866, EveryByteRoundTripsThroughUtf8) {
  // The counter is an int because an unsigned char would wrap from 255 to 0 and never end the
  // loop.
  for (int b = 0; b < 256; ++b) {
    const std::string one(1, static_cast<char>(b));
    EXPECT_EQ(Cp866FromUtf8(Utf8FromCp866(one)), one) << b;
  }
}

TEST(Cp866, KnownLettersAndBoxCharacters) {
  EXPECT_EQ(Cp866FromUtf8("Ая ЁёНп╔═╗║┌─┐│"),
            "\x80\xEF\x20\xF0\xF1\x8D\xAF\xC9\xCD\xBB\xBA\xDA\xC4\xBF\xB3");
  EXPECT_EQ(Utf8FromCp866("\x48\xA0"), "Hа");  // Latin H, Cyrillic а
  EXPECT_EQ(Cp866FromUtf8("€"), "?");           // not in the code page
  EXPECT_EQ(Cp866FromUtf8("\xD0"), "?");         // truncated sequence
  // The literal is split because b is a hex digit: written together, the escape would swallow it.
  EXPECT_EQ(Cp866FromUtf8("a\xFF" "b"), "a?b");  // malformed byte
}

TEST(Fixed, RoundsLikePrintfTiesToEvenAndKeepsTheSign) {
  // The width w is a minimum, so longer text is kept whole instead of being cut.
  const struct { double v; int w, d; const char* text; } cases[] = {
      {215.0, 4, 1, "215.0"},   // wider than the field
      {2500, 4, 0, "2500"},     {5.0, 4, 1, " 5.0"},     {0.5, 3, 0, "  0"},
      {1.5, 1, 0, "2"},         {2.5, 1, 0, "2"},        {-0.4, 3, 0, " -0"},
      {-0.04, 4, 1, "-0.0"},    {1.0, 4, 2, "1.00"},     {0.8999, 5, 3, "0.900"},
      {1802.5 / 10, 5, 1, "180.2"},  // 180.25 is below the half in binary
      {0.125, 5, 2, " 0.12"},   // exact half: to even
      {-7.5, 1, 0, "-8"},
  };
  for (const auto& c : cases) EXPECT_EQ(Fixed(c.v, c.w, c.d), c.text) << c.v << ":" << c.w << ":" << c.d;
  // 1e300 has 301 digits before the point; the point and one decimal make 303.
  EXPECT_EQ(Fixed(1e300, 4, 1).size(), 303u);
}

// A number that is not finite never shows as "inf" or "nan" in a field.
TEST(Fixed, ANumberThatIsNotFiniteFillsItsFieldWithStars) {
  EXPECT_EQ(Fixed(-HUGE_VAL, 6, 1), "******");
  EXPECT_EQ(Fixed(HUGE_VAL, 3, 0), "***");
  // Even a field of width zero gets one star, so the bad number stays visible.
  EXPECT_EQ(Fixed(std::nan(""), 0, 2), "*");
  std::string line = "V1 ";
  AppendFixed(line, -std::nan(""), 4, 0);
  EXPECT_EQ(line, "V1 ****");
}

TEST(NeededDecimalsText, TheFewestDecimalsThatShowTheNumberExactlyAndNoMinusZero) {
  // With decimals {1, 2}, 3 still shows one decimal.
  const struct {
    double value;
    DecimalsNeeded decimals;
    const char* text;
  } cases[] = {
      {1300, {}, "1300"},          {43.96, {}, "43.96"},        {-15.5, {}, "-15.5"},
      {43.996, {}, "44.00"},       {-0.001, {}, "0.00"},        {-0.0, {}, "0"},
      {0.2, {1, 2}, "0.2"},        {3, {1, 2}, "3.0"},          {2.785, {0, 1}, "2.8"},
  };
  for (const auto& c : cases) EXPECT_EQ(NeededDecimalsText(c.value, c.decimals), c.text) << c.value;
}

TEST(RoundHalfEven, ExactHalvesGoToEven) {
  // Rounding halves away from zero would give 1803 here.
  EXPECT_EQ(RoundHalfEven(1802.5), 1802.0);
  EXPECT_EQ(RoundHalfEven(1803.5), 1804.0);
  EXPECT_EQ(RoundHalfEven(-2.5), -2.0);
  EXPECT_EQ(RoundHalfEven(81.6), 82.0);
}

}  // namespace
