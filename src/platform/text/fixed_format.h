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

