#pragma once
// The numbers of the edit fields: reading what the user typed, and the text
// a field offers for a value.
#include <optional>
#include <string>
#include <string_view>

#include "platform/text/trim_blanks.h"  // a field's text is read without its blanks

// A real as typed: optional blanks, sign, digits with an optional decimal
// point and exponent ("12", "-0.5", ".5", "1e3"). A comma, letters, an empty
// text or a value beyond the range of a double are not numbers.
std::optional<double> ParseRealText(std::string_view text);

// A whole number as typed: optional blanks, sign, digits.
std::optional<long> ParseIntegerText(std::string_view text);

// The text a field offers for a real: decimals digits after the point, no
// padding; a value that shows as zero carries no minus sign.
std::string OfferedRealText(double value, int decimals);
