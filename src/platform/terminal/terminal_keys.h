#pragma once
// Terminal input to PC key codes: curses key codes, characters (Unicode, as
// a UTF-8 terminal sends them) and escape sequences that the terminal
// description does not list.
#include <string_view>

#include "platform/screen/keys.h"

inline constexpr KeyCode kNoKey = -1;  // input that is not a key the program knows

KeyCode KeyOfCursesCode(int cursesKey);
KeyCode KeyOfCharacter(char32_t character);
// body: what followed Esc, e.g. "[A", "OH", "[3~", "[1;5C".
KeyCode KeyOfEscapeSequence(std::string_view body);
