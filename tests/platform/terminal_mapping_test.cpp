// The terminal's colours and keys, as pure mappings.
#include <curses.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "platform/terminal/terminal_colours.h"
#include "platform/terminal/terminal_keys.h"

namespace {

// Checks the functions between the PC's screen and keyboard codes and the terminal's, by value
// alone: no terminal is opened and the tests share no state. An attribute byte holds the
// foreground in its low four bits and the background in the next three. PC colours have blue as
// bit 0 and red as bit 2, terminal colours the reverse, so most expected numbers are the PC number
// with those two bits swapped. Glyphs go from CP866 bytes to line-drawing letters, keys from
// curses codes, characters or escape sequences to PC key codes.
TEST(TerminalColours, SixteenColoursKeepEveryForeground) {
  const CellLook prompt = LookOfAttribute(0x1F, ColourMode::kSixteen);  // white on blue
  EXPECT_EQ(prompt.foreground, 15);
  EXPECT_EQ(prompt.background, 4);
  EXPECT_FALSE(prompt.bold);
  const CellLook field = LookOfAttribute(0x70, ColourMode::kSixteen);  // black on light grey
  EXPECT_EQ(field.foreground, 0);
  EXPECT_EQ(field.background, 7);
  const CellLook failure = LookOfAttribute(0x74, ColourMode::kSixteen);  // red on light grey
  EXPECT_EQ(failure.foreground, 1);
  // Yellow is 14, binary 1110; swapping bits 0 and 2 gives 1011, which is 11. The brightness bit,
  // 8, stays in place.
  const CellLook title = LookOfAttribute(0x1E, ColourMode::kSixteen);  // yellow on blue
  EXPECT_EQ(title.foreground, 11);
  const CellLook waiting = LookOfAttribute(0x3E, ColourMode::kSixteen);  // yellow on cyan
  EXPECT_EQ(waiting.background, 6);
  EXPECT_EQ(LookOfAttribute(0x1B, ColourMode::kSixteen).foreground, 14);  // light cyan
  EXPECT_EQ(LookOfAttribute(0x5F, ColourMode::kSixteen).background, 5);   // magenta
  EXPECT_EQ(LookOfAttribute(0x6E, ColourMode::kSixteen).background, 3);   // brown
}

// Eight colours have no bright half, so the brightness bit becomes bold: white 15 is colour 7 in
// bold. Dark grey, 8, is black in bold, and without the bold it could not be told from black.
TEST(TerminalColours, EightColoursShowBrightForegroundsBold) {
  const CellLook prompt = LookOfAttribute(0x1F, ColourMode::kEight);
  EXPECT_EQ(prompt.foreground, 7);
  EXPECT_EQ(prompt.background, 4);
  EXPECT_TRUE(prompt.bold);
  const CellLook frame = LookOfAttribute(0x38, ColourMode::kEight);  // dark grey on cyan
  EXPECT_EQ(frame.foreground, 0);
  EXPECT_TRUE(frame.bold);
  EXPECT_FALSE(LookOfAttribute(0x70, ColourMode::kEight).bold);
}

TEST(TerminalColours, EveryAttributeHasItsOwnPairWithinTheTerminalsPairs) {
  for (ColourMode mode : {ColourMode::kEight, ColourMode::kSixteen}) {
    // Eight foregrounds by eight backgrounds make 64 pairs; sixteen by eight make 128, and one
    // more leaves room for pair 0, the curses default.
    const int pairs = mode == ColourMode::kEight ? 64 : 129;
    std::vector<int> owner(pairs, -1);
    for (int attr = 0; attr < 0x80; ++attr) {
      const CellLook look = LookOfAttribute(static_cast<unsigned char>(attr), mode);
      // These two are ASSERTs because the pair is used as an index into owner just below.
      ASSERT_GE(look.pair, 0);
      ASSERT_LT(look.pair, pairs);
      // Backgrounds stay below 16, so each combination packs into a number of its own. With eight
      // colours 0x17 and 0x1F both give foreground 7 on background 4 and may share a pair, as bold
      // is not part of it.
      const int colours = look.foreground * 16 + look.background;
      if (owner[look.pair] == -1) owner[look.pair] = colours;
      EXPECT_EQ(owner[look.pair], colours) << "pair " << look.pair << " is shared by different colours";
    }
  }
}

TEST(TerminalColours, WithoutColoursLightBackgroundsAreReversed) {
  // Blue, the background here, is not reversed, so a bright foreground is marked by bold alone.
  EXPECT_FALSE(LookOfAttribute(0x1F, ColourMode::kMono).reverse);
  EXPECT_TRUE(LookOfAttribute(0x1F, ColourMode::kMono).bold);
  EXPECT_TRUE(LookOfAttribute(0x70, ColourMode::kMono).reverse);
  // The highlighted item stands out of the reversed pick window.
  EXPECT_TRUE(LookOfAttribute(0x3B, ColourMode::kMono).reverse);
  EXPECT_FALSE(LookOfAttribute(0x4F, ColourMode::kMono).reverse);
}

// Every one of the 16 screen colours, as foreground and (the first 8) as
// background, in each mode; the blink bit changes nothing.
TEST(TerminalColours, EveryScreenColourInEveryMode) {
  struct Colour {
    const char* name;
    short sixteen;  // the terminal's colour with 16 colours
    short eight;    // with 8, drawn bold when bright
  };
  // The position is the PC colour number. Each entry in the second half is the one eight places
  // before it with 8 added for sixteen colours and the same number for eight: green is 2 and 2,
  // light green 10 and 2.
  const Colour colours[16] = {
      {"black", 0, 0},        {"blue", 4, 4},          {"green", 2, 2},          {"cyan", 6, 6},
      {"red", 1, 1},          {"magenta", 5, 5},       {"brown", 3, 3},          {"light grey", 7, 7},
      {"dark grey", 8, 0},    {"light blue", 12, 4},   {"light green", 10, 2},   {"light cyan", 14, 6},
      {"light red", 9, 1},    {"light magenta", 13, 5}, {"yellow", 11, 3},       {"white", 15, 7},
  };
  // Without colours: the backgrounds that stand out from the blue screen
  // are drawn reversed.
  const bool monoReversed[8] = {false, false, false, true, false, true, true, true};
  // Runs past 0x7F to take in the blink bit, which the mask for bg drops: 0x9E expects the same
  // look as 0x1E, yellow on blue.
  for (int attr = 0; attr < 256; ++attr) {
    const int fg = attr & 15;
    const int bg = (attr >> 4) & 7;
    const auto cell = static_cast<unsigned char>(attr);
    SCOPED_TRACE(std::string(colours[fg].name) + " on " + colours[bg].name + (attr & 0x80 ? ", blinking" : ""));
    const CellLook sixteen = LookOfAttribute(cell, ColourMode::kSixteen);
    EXPECT_EQ(sixteen.foreground, colours[fg].sixteen);
    EXPECT_EQ(sixteen.background, colours[bg].sixteen);
    // Brightness is already in the colour number here, so bold would mark it twice.
    EXPECT_FALSE(sixteen.bold || sixteen.reverse);
    const CellLook eight = LookOfAttribute(cell, ColourMode::kEight);
    EXPECT_EQ(eight.foreground, colours[fg].eight);
    EXPECT_EQ(eight.background, colours[bg].eight);
    EXPECT_EQ(eight.bold, fg >= 8);
    EXPECT_FALSE(eight.reverse);
    const CellLook mono = LookOfAttribute(cell, ColourMode::kMono);
    EXPECT_EQ(mono.reverse, monoReversed[bg]);
    EXPECT_EQ(mono.bold, fg >= 8);
    // Pair 0 is the one pair curses has without any being set up.
    EXPECT_EQ(mono.pair, 0);
  }
  for (int c = 0; c < 16; ++c) {
    EXPECT_EQ(TerminalColourOf(c, ColourMode::kSixteen), colours[c].sixteen) << colours[c].name;
    EXPECT_EQ(TerminalColourOf(c, ColourMode::kEight), colours[c].eight) << colours[c].name;
  }
}

// Both the colours and the pairs must suffice. Sixteen colours with 64 pairs fall back to eight,
// since 129 pairs are needed; eight colours with only 8 pairs fall back to none. More than sixteen
// colours still gives kSixteen.
TEST(TerminalColours, ModeFollowsWhatTheTerminalHas) {
  EXPECT_EQ(ColourModeOf(true, 256, 65536), ColourMode::kSixteen);
  EXPECT_EQ(ColourModeOf(true, 16, 256), ColourMode::kSixteen);
  EXPECT_EQ(ColourModeOf(true, 8, 64), ColourMode::kEight);
  EXPECT_EQ(ColourModeOf(true, 16, 64), ColourMode::kEight);
  EXPECT_EQ(ColourModeOf(false, 0, 0), ColourMode::kMono);
  EXPECT_EQ(ColourModeOf(true, 8, 8), ColourMode::kMono);
}

TEST(TerminalGlyphs, FramesShadesAndBlocksHaveLineDrawingStandIns) {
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
  // The argument is a code page byte, so the letter q is plain text here and not the line it names
  // in the drawing set.
  EXPECT_EQ(LineDrawingOfCp866('q'), 0);
}

// Every byte of the code page: each frame character by the arms its shape
// has (up, down, left, right), double lines drawn single; shades, blocks
// and the few signs with a stand-in; nothing for the others.
TEST(TerminalGlyphs, EveryByteOfTheCodePage) {
  // Arms are spelt in the order u, d, l, r, because the lookup below compares whole strings: "rd"
  // would match no shape and leave the expected value 0.
  const std::pair<unsigned char, const char*> frames[] = {
      {0xB3, "ud"},   {0xB4, "udl"},  {0xB5, "udl"},  {0xB6, "udl"},  {0xB7, "dl"},   {0xB8, "dl"},
      {0xB9, "udl"},  {0xBA, "ud"},   {0xBB, "dl"},   {0xBC, "ul"},   {0xBD, "ul"},   {0xBE, "ul"},
      {0xBF, "dl"},   {0xC0, "ur"},   {0xC1, "ulr"},  {0xC2, "dlr"},  {0xC3, "udr"},  {0xC4, "lr"},
      {0xC5, "udlr"}, {0xC6, "udr"},  {0xC7, "udr"},  {0xC8, "ur"},   {0xC9, "dr"},   {0xCA, "ulr"},
      {0xCB, "dlr"},  {0xCC, "udr"},  {0xCD, "lr"},   {0xCE, "udlr"}, {0xCF, "ulr"},  {0xD0, "ulr"},
      {0xD1, "dlr"},  {0xD2, "dlr"},  {0xD3, "ur"},   {0xD4, "ur"},   {0xD5, "dr"},   {0xD6, "dr"},
      {0xD7, "udlr"}, {0xD8, "udlr"}, {0xD9, "ul"},   {0xDA, "dr"},
  };
  const std::pair<const char*, char> byArms[] = {{"ud", 'x'},  {"lr", 'q'},  {"dr", 'l'},  {"dl", 'k'},
                                                 {"ur", 'm'},  {"ul", 'j'},  {"udl", 'u'}, {"udr", 't'},
                                                 {"dlr", 'w'}, {"ulr", 'v'}, {"udlr", 'n'}};
  char expected[256] = {};
  // Joins the two tables by shape: 0xC9 has arms "dr", which byArms gives as 'l'.
  for (const auto& [byte, arms] : frames)
    for (const auto& [shape, standIn] : byArms)
      if (std::string_view(arms) == shape) expected[byte] = standIn;
  for (const unsigned char shade : {0xB0, 0xB1, 0xB2}) expected[shade] = 'a';
  for (const unsigned char block : {0xDB, 0xDC, 0xDD, 0xDE, 0xDF, 0xFE}) expected[block] = '0';
  expected[0xF8] = 'f';                      // degree
  expected[0xF9] = expected[0xFA] = '~';     // bullet, middle dot
  // The counter is an int because an unsigned char would wrap from 255 to 0 and never end the
  // loop.
  for (int byte = 0; byte < 256; ++byte)
    EXPECT_EQ(LineDrawingOfCp866(static_cast<unsigned char>(byte)), expected[byte]) << std::hex << byte;
}

// The flag tells whether the locale has Cyrillic letters, and when true the locale is kept
// whatever its name. When false the name decides: C, POSIX or null gives UTF-8 instead, while
// another named locale is refused.
TEST(TerminalGlyphs, LocaleKeptWhenItHasCyrillicLettersUtf8ForCAndPosixElseRefused) {
  EXPECT_EQ(FitOfCharacterType("ru_RU.KOI8-R", true), CharacterSetFit::kKeep);
  EXPECT_EQ(FitOfCharacterType("C.UTF-8", true), CharacterSetFit::kKeep);
  EXPECT_EQ(FitOfCharacterType("C", false), CharacterSetFit::kUtf8Instead);
  EXPECT_EQ(FitOfCharacterType("POSIX", false), CharacterSetFit::kUtf8Instead);
  EXPECT_EQ(FitOfCharacterType(nullptr, false), CharacterSetFit::kUtf8Instead);  // not installed
  EXPECT_EQ(FitOfCharacterType("en_US.ISO-8859-1", false), CharacterSetFit::kRefuse);
}

// Keys without a character become extended keys built from the PC scan code, written out here as
// numbers; Backspace and Enter become the plain codes 8 and 13. A curses code with no PC key, such
// as the mouse, gives kNoKey.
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
  EXPECT_EQ(KeyOfCursesCode(KEY_BACKSPACE), 8);
  EXPECT_EQ(KeyOfCursesCode(KEY_ENTER), 13);
  EXPECT_EQ(KeyOfCursesCode(KEY_F(1)), ExtendedKey(0x3B));
  EXPECT_EQ(KeyOfCursesCode(KEY_MOUSE), kNoKey);
}

TEST(TerminalKeys, CharactersBecomeCodePageBytes) {
  EXPECT_EQ(KeyOfCharacter(U'\r'), 13);
  EXPECT_EQ(KeyOfCharacter(U'\n'), 13);
  // Many terminals send DEL for the Backspace key, so it becomes the PC's 8.
  EXPECT_EQ(KeyOfCharacter(0x7F), 8);
  EXPECT_EQ(KeyOfCharacter(U'\t'), 9);
  EXPECT_EQ(KeyOfCharacter(U'5'), '5');
  EXPECT_EQ(KeyOfCharacter(U'?'), '?');
  // CP866 has the capitals from 0x80 in alphabetical order, so Д, the fifth, is 0x84. The euro
  // sign is not in the code page and gives no key.
  EXPECT_EQ(KeyOfCharacter(U'Д'), 0x84);
  EXPECT_EQ(KeyOfCharacter(U'я'), 0xEF);
  EXPECT_EQ(KeyOfCharacter(U'€'), kNoKey);
}

// The text is what follows the ESC byte. Cursor keys come as "[" or "O" forms depending on the
// terminal's mode, and Home and End also as numbered "~" forms.
TEST(TerminalKeys, EscapeSequencesTheDescriptionMayLack) {
  EXPECT_EQ(KeyOfEscapeSequence("[A"), kKeyUp);
  EXPECT_EQ(KeyOfEscapeSequence("OD"), kKeyLeft);
  // The number after the semicolon tells of held modifiers and is dropped: Ctrl+Right is plain
  // Right, as Shift+PgDn below is plain PgDn.
  EXPECT_EQ(KeyOfEscapeSequence("[1;5C"), kKeyRight);
  EXPECT_EQ(KeyOfEscapeSequence("[H"), kKeyHome);
  EXPECT_EQ(KeyOfEscapeSequence("OF"), kKeyEnd);
  EXPECT_EQ(KeyOfEscapeSequence("[1~"), kKeyHome);
  EXPECT_EQ(KeyOfEscapeSequence("[4~"), kKeyEnd);
  EXPECT_EQ(KeyOfEscapeSequence("[3~"), kKeyDelete);
  EXPECT_EQ(KeyOfEscapeSequence("[5~"), kKeyPgUp);
  EXPECT_EQ(KeyOfEscapeSequence("[6;2~"), kKeyPgDn);
  EXPECT_EQ(KeyOfEscapeSequence("OP"), ExtendedKey(0x3B));
  EXPECT_EQ(KeyOfEscapeSequence("[200~"), kNoKey);  // bracketed paste
  EXPECT_EQ(KeyOfEscapeSequence("[M"), kNoKey);
  EXPECT_EQ(KeyOfEscapeSequence("x"), kNoKey);
}

}  // namespace
