// What counts as a number in an edit field.
#include <gtest/gtest.h>

#include "platform/screen/number_text.h"

namespace {

TEST(NumberText, RealsAsTyped) {
  EXPECT_EQ(ParseRealText("12"), 12.0);
  EXPECT_EQ(ParseRealText("-0.5"), -0.5);
  EXPECT_EQ(ParseRealText("+3"), 3.0);
  EXPECT_EQ(ParseRealText(".5"), 0.5);
  EXPECT_EQ(ParseRealText("5."), 5.0);
  // Blanks around the number are dropped; a blank inside it, as in "- 1" below, makes the text
  // invalid.
  EXPECT_EQ(ParseRealText(" 81.6 "), 81.6);
  EXPECT_EQ(ParseRealText("1e3"), 1000.0);
  // "1e999" is well formed but beyond the range of a double, and must give no value instead of
  // infinity. "inf", "nan" and "0x10" are forms that strtod would take.
  for (const char* bad : {"", " ", "-", ".", "1,5", "1.2.3", "12a", "e5", "1e", "inf", "nan", "0x10", "--1",
                          "+-1", "1e999", "- 1"})
    EXPECT_FALSE(ParseRealText(bad).has_value()) << bad;
}

TEST(NumberText, WholeNumbersAsTyped) {
  EXPECT_EQ(ParseIntegerText("30"), 30);
  EXPECT_EQ(ParseIntegerText("-5"), -5);
  EXPECT_EQ(ParseIntegerText("+1"), 1);
  EXPECT_EQ(ParseIntegerText(" 6"), 6);
  // The twenty-digit number does not fit even in 64 bits, so overflow gives no value instead of a
  // clipped one.
  for (const char* bad : {"", "1.5", "1e2", "a", "+-1", "-", "99999999999999999999"})
    EXPECT_FALSE(ParseIntegerText(bad).has_value()) << bad;
}

TEST(NumberText, OfferedTextHasTheDecimalsAndNoMinusZero) {
  EXPECT_EQ(OfferedRealText(2500, 0), "2500");
  EXPECT_EQ(OfferedRealText(0.7, 1), "0.7");
  EXPECT_EQ(OfferedRealText(180.25, 1), "180.2");  // the exact half of the binary value goes to even
  EXPECT_EQ(OfferedRealText(-45, 0), "-45");
  EXPECT_EQ(OfferedRealText(-0.0, 1), "0.0");
  // -0.04 rounds to zero at one decimal, and the sign goes with it.
  EXPECT_EQ(OfferedRealText(-0.04, 1), "0.0");
  EXPECT_EQ(OfferedRealText(33.5, 0), "34");
}

}  // namespace
