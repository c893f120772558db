// The terminal's colours and keys, as pure mappings.
#include <curses.h>
#include <gtest/gtest.h>

#include "platform/terminal/terminal_colours.h"
#include "platform/terminal/terminal_keys.h"

namespace {

// Checks the terminal's mappings with literal inputs and no terminal opened; curses.h only
// supplies the KEY_ codes. The colour tests turn a PC attribute byte into a CellLook for each
// ColourMode, and ColourModeOf picks that mode from what the terminal reports. The glyph tests
// turn CP866 bytes into line-drawing letters and judge a locale's character set. The key tests
// bring curses codes, typed characters and escape sequences to the same PC key codes. No test
// leaves state behind, so their order does not matter.
TEST(TerminalColours, SixteenColoursKeepEveryForeground) {
  // The low half of the byte is the foreground, the high half the background. PC numbering has
  // blue in bit 0 and red in bit 2, curses the reverse, so the two bits swap: background 1 becomes
  // 4, while 15 stays 15.
  const CellLook prompt = LookOfAttribute(0x1F, ColourMode::kSixteen);  // white on blue
  EXPECT_EQ(prompt.foreground, 15);
  EXPECT_EQ(prompt.background, 4);
  EXPECT_FALSE(prompt.bold);
  const CellLook field = LookOfAttribute(0x70, ColourMode::kSixteen);  // black on light grey
  EXPECT_EQ(field.foreground, 0);
  EXPECT_EQ(field.background, 7);
  const CellLook failure = LookOfAttribute(0x74, ColourMode::kSixteen);  // red on light grey
  EXPECT_EQ(failure.foreground, 1);
  // 0xE is the bright bit 8 plus 6 (binary 110); swapped, 6 becomes 3 (011), and 8 + 3 = 11.
  const CellLook title = LookOfAttribute(0x1E, ColourMode::kSixteen);  // yellow on blue
  EXPECT_EQ(title.foreground, 11);
  const CellLook waiting = LookOfAttribute(0x3E, ColourMode::kSixteen);  // yellow on cyan
  EXPECT_EQ(waiting.background, 6);
  EXPECT_EQ(LookOfAttribute(0x1B, ColourMode::kSixteen).foreground, 14);  // light cyan
  EXPECT_EQ(LookOfAttribute(0x5F, ColourMode::kSixteen).background, 5);   // magenta
  EXPECT_EQ(LookOfAttribute(0x6E, ColourMode::kSixteen).background, 3);   // brown
}

TEST(TerminalColours, EightColoursShowBrightForegroundsBold) {
  const CellLook prompt = LookOfAttribute(0x1F, ColourMode::kEight);
  // With eight colours the bright bit cannot be part of the number: 15 becomes 7, and bold carries
  // the brightness.
  EXPECT_EQ(prompt.foreground, 7);
  EXPECT_EQ(prompt.background, 4);
  EXPECT_TRUE(prompt.bold);
  // Without bold, dark grey (8) would look the same as black (0).
  const CellLook frame = LookOfAttribute(0x38, ColourMode::kEight);  // dark grey on cyan
  EXPECT_EQ(frame.foreground, 0);
  EXPECT_TRUE(frame.bold);
  EXPECT_FALSE(LookOfAttribute(0x70, ColourMode::kEight).bold);
}

TEST(TerminalColours, EveryAttributeHasItsOwnPairWithinTheTerminalsPairs) {
  for (ColourMode mode : {ColourMode::kEight, ColourMode::kSixteen}) {
    // 8 x 8 = 64 pairs cover eight colours. Sixteen foregrounds on eight backgrounds make 128, and
    // the bound of 129 leaves room for one pair number more.
    const int pairs = mode == ColourMode::kEight ? 64 : 129;
    std::vector<int> owner(pairs, -1);
    for (int attr = 0; attr < 0x80; ++attr) {
      const CellLook look = LookOfAttribute(static_cast<unsigned char>(attr), mode);
      // These two must stop the test, since the pair is used as an index into owner below.
      ASSERT_GE(look.pair, 0);
      ASSERT_LT(look.pair, pairs);
      const int colours = look.foreground * 16 + look.background;
      // The first attribute to use a pair claims it, and later ones must have the same colours.
      // Bold is not compared, so with eight colours 0x17 and 0x1F may share a pair: both are 7 on
      // 4.
      if (owner[look.pair] == -1) owner[look.pair] = colours;
      EXPECT_EQ(owner[look.pair], colours) << "pair " << look.pair << " is shared by different colours";
    }
  }
}

TEST(TerminalColours, WithoutColoursLightBackgroundsAreReversed) {
  // Without colours the background decides reverse and a bright foreground decides bold: 0x1F is
  // bright white on dark blue, so bold but not reversed.
  EXPECT_FALSE(LookOfAttribute(0x1F, ColourMode::kMono).reverse);
  EXPECT_TRUE(LookOfAttribute(0x1F, ColourMode::kMono).bold);
  EXPECT_TRUE(LookOfAttribute(0x70, ColourMode::kMono).reverse);
  // The highlighted item stands out of the reversed pick window.
  EXPECT_TRUE(LookOfAttribute(0x3B, ColourMode::kMono).reverse);
  EXPECT_FALSE(LookOfAttribute(0x4F, ColourMode::kMono).reverse);
}

TEST(TerminalColours, ModeFollowsWhatTheTerminalHas) {
  EXPECT_EQ(ColourModeOf(true, 256, 65536), ColourMode::kSixteen);
  EXPECT_EQ(ColourModeOf(true, 16, 256), ColourMode::kSixteen);
  EXPECT_EQ(ColourModeOf(true, 8, 64), ColourMode::kEight);
  // Sixteen colours are not enough by themselves: 64 pairs cannot hold the 128 combinations, so
  // the mode drops to eight.
  EXPECT_EQ(ColourModeOf(true, 16, 64), ColourMode::kEight);
  EXPECT_EQ(ColourModeOf(false, 0, 0), ColourMode::kMono);
  // Eight pairs cannot hold the 64 combinations of eight colours, so colour is given up.
  EXPECT_EQ(ColourModeOf(true, 8, 8), ColourMode::kMono);
}

TEST(TerminalGlyphs, FramesShadesAndBlocksHaveLineDrawingStandIns) {
  // The results are the letters of the VT100 line-drawing set. It has single lines only, so double
  // and single frames fall together: 0xC9 and 0xDA both give 'l'.
  EXPECT_EQ(LineDrawingOfCp866(0xC9), 'l');  // double upper left corner
  EXPECT_EQ(LineDrawingOfCp866(0xCD), 'q');  // double horizontal
  EXPECT_EQ(LineDrawingOfCp866(0xBA), 'x');  // double vertical
  EXPECT_EQ(LineDrawingOfCp866(0xBB), 'k');
  EXPECT_EQ(LineDrawingOfCp866(0xC8), 'm');
  EXPECT_EQ(LineDrawingOfCp866(0xBC), 'j');
  EXPECT_EQ(LineDrawingOfCp866(0xC5), 'n');  // single cross
  EXPECT_EQ(LineDrawingOfCp866(0xD1), 'w');  // double top, single down
  EXPECT_EQ(LineDrawingOfCp866(0xB6), 'u');  // single left, double vertical
  EXPECT_EQ(LineDrawingOfCp866(0xDA), 'l');
  EXPECT_EQ(LineDrawingOfCp866(0xB1), 'a');
  EXPECT_EQ(LineDrawingOfCp866(0xDB), '0');
  EXPECT_EQ(LineDrawingOfCp866(0xDF), '0');
  EXPECT_EQ(LineDrawingOfCp866(0xF8), 'f');
  EXPECT_EQ(LineDrawingOfCp866(0x80), 0);  // a letter is never drawn as a line
  EXPECT_EQ(LineDrawingOfCp866(0xE0), 0);
  // 'q' is the answer for a horizontal line, but as input it is plain text and must stay so.
  EXPECT_EQ(LineDrawingOfCp866('q'), 0);
}

TEST(TerminalGlyphs, LocaleKeptWhenItHasCyrillicLettersUtf8ForCAndPosixElseRefused) {
  // The flag says whether the character set has the Cyrillic letters. When it is false, the name
  // decides between switching to UTF-8 and refusing.
  EXPECT_EQ(FitOfCharacterType("ru_RU.KOI8-R", true), CharacterSetFit::kKeep);
  EXPECT_EQ(FitOfCharacterType("C.UTF-8", true), CharacterSetFit::kKeep);
  EXPECT_EQ(FitOfCharacterType("C", false), CharacterSetFit::kUtf8Instead);
  EXPECT_EQ(FitOfCharacterType("POSIX", false), CharacterSetFit::kUtf8Instead);
  EXPECT_EQ(FitOfCharacterType(nullptr, false), CharacterSetFit::kUtf8Instead);  // not installed
  EXPECT_EQ(FitOfCharacterType("en_US.ISO-8859-1", false), CharacterSetFit::kRefuse);
}

TEST(TerminalKeys, CursesCodesBecomePcKeys) {
  EXPECT_EQ(KeyOfCursesCode(KEY_UP), ExtendedKey(0x48));
  EXPECT_EQ(KeyOfCursesCode(KEY_DOWN), ExtendedKey(0x50));
  EXPECT_EQ(KeyOfCursesCode(KEY_LEFT), ExtendedKey(0x4B));
  EXPECT_EQ(KeyOfCursesCode(KEY_RIGHT), ExtendedKey(0x4D));
  EXPECT_EQ(KeyOfCursesCode(KEY_PPAGE), ExtendedKey(0x49));
  EXPECT_EQ(KeyOfCursesCode(KEY_NPAGE), ExtendedKey(0x51));
  EXPECT_EQ(KeyOfCursesCode(KEY_HOME), ExtendedKey(0x47));
  EXPECT_EQ(KeyOfCursesCode(KEY_END), ExtendedKey(0x4F));
  EXPECT_EQ(KeyOfCursesCode(KEY_DC), ExtendedKey(0x53));
  // Backspace and Enter give plain bytes, not extended keys, the same 8 and 13 that KeyOfCharacter
  // gives for 0x7F and for CR or LF.
  EXPECT_EQ(KeyOfCursesCode(KEY_BACKSPACE), 8);
  EXPECT_EQ(KeyOfCursesCode(KEY_ENTER), 13);
  EXPECT_EQ(KeyOfCursesCode(KEY_F(1)), ExtendedKey(0x3B));
  EXPECT_EQ(KeyOfCursesCode(KEY_MOUSE), kNoKey);
}

TEST(TerminalKeys, CharactersBecomeCodePageBytes) {
  EXPECT_EQ(KeyOfCharacter(U'\r'), 13);
  EXPECT_EQ(KeyOfCharacter(U'\n'), 13);
  EXPECT_EQ(KeyOfCharacter(0x7F), 8);
  EXPECT_EQ(KeyOfCharacter(U'\t'), 9);
  EXPECT_EQ(KeyOfCharacter(U'5'), '5');
  EXPECT_EQ(KeyOfCharacter(U'?'), '?');
  // CP866 splits its lower-case letters into two blocks; this capital and the last small letter
  // probe both ends of the alphabet's layout.
  EXPECT_EQ(KeyOfCharacter(U'Д'), 0x84);
  EXPECT_EQ(KeyOfCharacter(U'я'), 0xEF);
  EXPECT_EQ(KeyOfCharacter(U'€'), kNoKey);
}

TEST(TerminalKeys, EscapeSequencesTheDescriptionMayLack) {
  // The sequence is passed without its leading Esc. Both the "[" and the "O" forms are accepted,
  // as terminals send either one depending on their keypad mode.
  EXPECT_EQ(KeyOfEscapeSequence("[A"), kKeyUp);
  EXPECT_EQ(KeyOfEscapeSequence("OD"), kKeyLeft);
  // The part after the semicolon tells of Shift or Ctrl and is dropped: Ctrl+Right is plain Right.
  EXPECT_EQ(KeyOfEscapeSequence("[1;5C"), kKeyRight);
  EXPECT_EQ(KeyOfEscapeSequence("[H"), kKeyHome);
  EXPECT_EQ(KeyOfEscapeSequence("OF"), kKeyEnd);
  EXPECT_EQ(KeyOfEscapeSequence("[1~"), kKeyHome);
  EXPECT_EQ(KeyOfEscapeSequence("[4~"), kKeyEnd);
  EXPECT_EQ(KeyOfEscapeSequence("[3~"), kKeyDelete);
  EXPECT_EQ(KeyOfEscapeSequence("[5~"), kKeyPgUp);
  EXPECT_EQ(KeyOfEscapeSequence("[6;2~"), kKeyPgDn);
  EXPECT_EQ(KeyOfEscapeSequence("OP"), ExtendedKey(0x3B));
  // The number has to be read whole; 200 is no key, although it begins with a digit that could be
  // one.
  EXPECT_EQ(KeyOfEscapeSequence("[200~"), kNoKey);  // bracketed paste
  EXPECT_EQ(KeyOfEscapeSequence("[M"), kNoKey);
  EXPECT_EQ(KeyOfEscapeSequence("x"), kNoKey);
}

}  // namespace
