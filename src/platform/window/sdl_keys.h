#pragma once
// What a key pressed in the chart window means to the program. Characters
// come from the window's text input (so the keyboard layout and Shift are
// the system's business) and become their CP866 byte; the keys that type
// no character come from the key-down events.
#include <SDL_keycode.h>

#include <string_view>
#include <vector>

#include "platform/screen/keys.h"

// The key code of a key-down event for a key that types no character (Esc,
// Enter, Tab, Backspace, arrows, Home, End, PgUp, PgDn, Insert, Delete,
// F1..F10), or -1 when the key is left to the text input or means nothing.
KeyCode KeyOfSdlKeyDown(SDL_Keycode key);

// The keys of one text-input event: each character as its CP866 byte;
// characters the code page lacks are dropped.
std::vector<KeyCode> KeysOfSdlText(std::string_view utf8);
