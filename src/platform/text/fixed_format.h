#pragma once
// The one fixed-point number formatter of the program, the "w:d" form used on
// the screen, in the protocol file and in the table file alike: the number
// rounded to d decimals (no decimal point when d is 0), right-aligned in a
// field of w characters, wider when it needs more room.
//
// Rounding is that of C's "%*.*f": the exact binary value is rounded, an exact
// half goes to the even digit, and a negative value that rounds to zero keeps
// its minus sign ("-0.0"). A value that is not finite (infinity, NaN) is
// written as w stars (one when w is 0), never as "inf" or "nan".
#include <string>

std::string Fixed(double value, int width, int decimals);

// The same, appended to out.
void AppendFixed(std::string& out, double value, int width, int decimals);

// How many decimals a number is shown with where it stands alone (a range's
// bound, a decoded value): the fewest that show it exactly, from fewest up
// to most; most when none does.
struct DecimalsNeeded {
  int fewest = 0;
  int most = 2;
};

// The number with the decimals it needs, without padding ("1300", "43.96",
// "-15.5"); a value that shows as zero never keeps a minus sign.
std::string NeededDecimalsText(double value, DecimalsNeeded decimals = {});

