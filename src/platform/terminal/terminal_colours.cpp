#include "platform/terminal/terminal_colours.h"

#include <cstring>

namespace {
// Display colour 0..7 (black, blue, green, cyan, red, magenta, brown, grey)
// to the terminal's first eight colours.
constexpr short kTerminalOfDisplay[8] = {0, 4, 2, 6, 1, 5, 3, 7};
}  // namespace

ColourMode ColourModeOf(bool hasColours, int colours, int colourPairs) {
  if (!hasColours) return ColourMode::kMono;
  if (colours >= 16 && colourPairs >= 129) return ColourMode::kSixteen;
  if (colours >= 8 && colourPairs >= 64) return ColourMode::kEight;
  return ColourMode::kMono;
}

short TerminalColourOf(int displayColour, ColourMode mode) {
  const short base = kTerminalOfDisplay[displayColour & 7];
  return mode == ColourMode::kSixteen && (displayColour & 8) ? static_cast<short>(base + 8) : base;
}

CellLook LookOfAttribute(unsigned char attr, ColourMode mode) {
  const int foreground = attr & 0x0F;
  const int background = (attr >> 4) & 0x07;
  const bool bright = (foreground & 8) != 0;
  CellLook look;
  switch (mode) {
    case ColourMode::kSixteen:
      look.foreground = TerminalColourOf(foreground, mode);
      look.background = TerminalColourOf(background, mode);
      look.pair = static_cast<short>(1 + background * 16 + foreground);
      break;
    case ColourMode::kEight:
      look.foreground = TerminalColourOf(foreground & 7, mode);
      look.background = TerminalColourOf(background, mode);
      // 64 pairs leave no room for black on black: it takes pair 0, the
      // terminal's own colours.
      look.pair = static_cast<short>(background * 8 + (foreground & 7));
      look.bold = bright;
      break;
    case ColourMode::kMono:
      // Cyan, magenta, brown and grey backgrounds stand out from the blue
      // of the screen: the edit fields, the pick window, the key lines.
      look.reverse = background == 3 || background == 5 || background == 6 || background == 7;
      look.bold = bright;
      break;
  }
  return look;
}

char LineDrawingOfCp866(unsigned char byte) {
  // 0xB0..0xDF: three shades, then the single, double and mixed lines and
  // the blocks, in the code page's order.
  static constexpr char kStandIns[] =
      "aaa"
      "xuuukkuxkjjjk"
      "mvwtqnttmlvwtqnv"
      "vwwmmllnnjl"
      "00000";
  static_assert(sizeof kStandIns - 1 == 0xE0 - 0xB0);
  if (byte >= 0xB0 && byte < 0xE0) return kStandIns[byte - 0xB0];
  switch (byte) {
    case 0xF8: return 'f';  // degree
    case 0xF9:
    case 0xFA: return '~';  // bullet, middle dot
    case 0xFE: return '0';  // black square
    default: return 0;
  }
}

CharacterSetFit FitOfCharacterType(const char* localeName, bool hasCyrillicLetters) {
  if (hasCyrillicLetters) return CharacterSetFit::kKeep;
  if (localeName == nullptr || std::strcmp(localeName, "C") == 0 || std::strcmp(localeName, "POSIX") == 0)
    return CharacterSetFit::kUtf8Instead;
  return CharacterSetFit::kRefuse;
}
