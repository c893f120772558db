#pragma once
// How a screen attribute looks on a terminal. With 16 colours each of the
// 16 foreground colours is its own colour; with 8 the bright foregrounds are
// the dark ones drawn bold (which most terminals show brighter); without
// colours light backgrounds are drawn reversed and bright foregrounds bold.
// Bit 7 of an attribute (blinking on a colour text display) is ignored.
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
