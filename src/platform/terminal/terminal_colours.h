#pragma once
// How a screen attribute looks on a terminal. With 16 colours each of the
// 16 foreground colours is its own colour; with 8 the bright foregrounds are
// the dark ones drawn bold (which most terminals show brighter); without
// colours light backgrounds are drawn reversed and bright foregrounds bold.
// Bit 7 of an attribute (blinking on a colour text display) is ignored.
// A character the terminal's character set lacks is drawn as curses' line
// drawing character nearest to it.
#include <string_view>

enum class ColourMode { kMono, kEight, kSixteen };

struct CellLook {
  short foreground = 7;  // terminal colour numbers (0 black, 1 red, 2 green, 3 yellow, 4 blue, ...)
  short background = 0;
  short pair = 0;        // the colour pair that draws them; 0 with no colours
  bool bold = false;
  bool reverse = false;
};

// The colour mode a terminal with this many colours and pairs allows.
ColourMode ColourModeOf(bool hasColours, int colours, int colourPairs);

CellLook LookOfAttribute(unsigned char attr, ColourMode mode);

// The terminal colour number of a display colour 0..15 (the terminal's
// order is black, red, green, yellow, blue, magenta, cyan, white).
short TerminalColourOf(int displayColour, ColourMode mode);

// The curses line-drawing character (the letter of the terminal's
// alternate character set: 'q' a horizontal line, 'l' the upper left
// corner, 'a' a shade, '0' a block...) that stands in for a CP866 frame,
// shade or block character, double lines drawn single; 0 for the others.
char LineDrawingOfCp866(unsigned char byte);

// How the terminal's character set is used, from the character type the
// environment names (nullptr when that locale is not installed, which the
// C library treats as "C") and whether its character set has the Cyrillic
// letters.
enum class CharacterSetFit {
  kKeep,         // drawn in the locale's own character set (UTF-8, KOI8-R, CP1251, CP866...)
  kUtf8Instead,  // C or POSIX: drawn in UTF-8, as a terminal of today expects
  kRefuse,       // a character set without Cyrillic letters: the screens cannot be shown
};
CharacterSetFit FitOfCharacterType(const char* localeName, bool hasCyrillicLetters);
