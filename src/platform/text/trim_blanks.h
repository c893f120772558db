#pragma once
// A text without the blanks before and after it: a field's text, a note, a
// label written with room around it.
#include <string_view>

std::string_view TrimBlanks(std::string_view text);
