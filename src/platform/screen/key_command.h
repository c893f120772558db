#pragma once
// The command of one key press, as the result screens, the table and the
// chart read them.
#include "platform/screen/key_source.h"
#include "platform/screen/text_ui.h"

using KeyCommand = int;

inline constexpr KeyCommand kCmdOther = 0;
inline constexpr KeyCommand kCmdEnter = 1;
inline constexpr KeyCommand kCmdEsc = 2;
inline constexpr KeyCommand kCmdSpace = 3;
inline constexpr KeyCommand kCmdLeft = 4;
inline constexpr KeyCommand kCmdRight = 5;
inline constexpr KeyCommand kCmdUp = 6;
inline constexpr KeyCommand kCmdDown = 7;
inline constexpr KeyCommand kCmdPgUp = 8;
inline constexpr KeyCommand kCmdPgDn = 9;
inline constexpr KeyCommand kCmdHome = 10;
inline constexpr KeyCommand kCmdEnd = 11;
inline constexpr KeyCommand kCmdTab = 12;

// The command of one whole key press.
KeyCommand CommandOfKey(KeyCode key);

// Waits for one key and returns its command.
KeyCommand ReadKeyCommand(TextUi& ui);
KeyCommand ReadKeyCommand(KeySource& keys);
