/*
 * Maps SDL input to the program's key codes: named keys by their keycode, typed characters by the
 * CP866 byte of their text. Letters give -1 as key presses and count only as text, so that one
 * press is not taken twice.
 */
#include "platform/window/sdl_keys.h"

#include "platform/text/cp866.h"

KeyCode KeyOfSdlKeyDown(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE: return kKeyEsc;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return kKeyEnter;
    case SDLK_TAB: return kKeyTab;
    case SDLK_BACKSPACE: return kKeyBackspace;
    case SDLK_UP: return kKeyUp;
    case SDLK_DOWN: return kKeyDown;
    case SDLK_LEFT: return kKeyLeft;
    case SDLK_RIGHT: return kKeyRight;
    case SDLK_HOME: return kKeyHome;
    case SDLK_END: return kKeyEnd;
    case SDLK_PAGEUP: return kKeyPgUp;
    case SDLK_PAGEDOWN: return kKeyPgDn;
    case SDLK_INSERT: return kKeyInsert;
    case SDLK_DELETE: return kKeyDelete;
    default: break;
  }
  // F3 gives kScanF1 + 2; F11 and above fall through to -1.
  if (key >= SDLK_F1 && key <= SDLK_F10) return ExtendedKey(static_cast<unsigned char>(kScanF1 + (key - SDLK_F1)));
  return -1;
}

std::vector<KeyCode> KeysOfSdlText(std::string_view utf8) {
  std::vector<KeyCode> keys;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // A stray continuation byte counts as length 1, and substr shortens a sequence cut off at the
    // end; the codec makes question marks of both, which are dropped below.
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    const std::string_view character = utf8.substr(i, length);
    i += length;
    const std::string byte = Cp866FromUtf8(character);
    // The codec turns what it cannot hold into '?': only a typed '?' is one.
    if (byte.size() != 1 || (byte[0] == '?' && character != "?")) continue;
    const auto code = static_cast<unsigned char>(byte[0]);
    if (code < 0x20) continue;
    keys.push_back(code);
  }
  return keys;
}
