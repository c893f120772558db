/*
 * Turns three kinds of terminal input into the program's key codes: curses codes, single
 * characters and the text after an Esc. The functions keep no state and do not call one another,
 * so the caller picks the one that suits what it read.
 */
#include "platform/terminal/terminal_keys.h"

#include <curses.h>

#include "platform/text/cp866.h"

KeyCode KeyOfCursesCode(int key) {
  // KEY_F codes are consecutive, so KEY_F(3) gives kScanF1 + 2; F11 and above end as kNoKey.
  if (key >= KEY_F(1) && key <= KEY_F(10)) return ExtendedKey(static_cast<unsigned char>(kScanF1 + (key - KEY_F(1))));
  switch (key) {
    case KEY_UP: return kKeyUp;
    case KEY_DOWN: return kKeyDown;
    case KEY_LEFT: return kKeyLeft;
    case KEY_RIGHT: return kKeyRight;
    case KEY_HOME: case KEY_A1: case KEY_FIND: return kKeyHome;
    case KEY_END: case KEY_C1: case KEY_SELECT: return kKeyEnd;
    case KEY_PPAGE: case KEY_A3: return kKeyPgUp;
    case KEY_NPAGE: case KEY_C3: return kKeyPgDn;
    case KEY_DC: return kKeyDelete;
    case KEY_IC: return kKeyInsert;
    case KEY_BACKSPACE: return kKeyBackspace;
    case KEY_ENTER: return kKeyEnter;
    default: return kNoKey;
  }
}

KeyCode KeyOfCharacter(char32_t c) {
  if (c == '\r' || c == '\n') return kKeyEnter;
  if (c == 0x7F || c == 0x08) return kKeyBackspace;
  if (c < 0x80) return static_cast<KeyCode>(c);
  // A typed '?' has already returned above as ASCII, so '?' here can only mean that there was no
  // match.
  const unsigned char byte = Cp866OfUnicode(c);
  return byte == '?' ? kNoKey : byte;  // a character the code page does not have
}

KeyCode KeyOfEscapeSequence(std::string_view body) {
  if (body.size() < 2 || (body[0] != '[' && body[0] != 'O')) return kNoKey;
  const char final = body.back();
  switch (final) {
    case 'A': return kKeyUp;
    case 'B': return kKeyDown;
    case 'C': return kKeyRight;
    case 'D': return kKeyLeft;
    case 'H': return kKeyHome;
    case 'F': return kKeyEnd;
    case 'P': case 'Q': case 'R': case 'S':
      // "OR" gives kScanF1 + 2, which is F3; after '[' these letters are no key.
      return body[0] == 'O' ? ExtendedKey(static_cast<unsigned char>(kScanF1 + (final - 'P'))) : kNoKey;
    case '~': break;
    default: return kNoKey;
  }
  // "[n~" or "[n;m~": n names the key, m the modifiers (ignored).
  int n = 0;
  std::size_t i = 1;
  // Stops at the first non-digit: "[3;5~" gives 3, Delete, while "[~" leaves 0 and ends as kNoKey.
  for (; i < body.size() && body[i] >= '0' && body[i] <= '9'; ++i) n = n * 10 + (body[i] - '0');
  switch (n) {
    case 1: case 7: return kKeyHome;
    case 2: return kKeyInsert;
    case 3: return kKeyDelete;
    case 4: case 8: return kKeyEnd;
    case 5: return kKeyPgUp;
    case 6: return kKeyPgDn;
    default: return kNoKey;
  }
}
