#pragma once
// What a calculation's failure code means, as the result screens tell the
// user, in UTF-8 and without the blanks that pad it on the screen.
#include <string_view>

#include "nomogram/calc_types.h"

// The text of a failure code; empty for 0 and for a code without a text.
std::string_view CalcErrorText(CalcError code);
