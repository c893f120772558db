// Writing, framing and the cursor on the virtual screen.
#include <gtest/gtest.h>

#include "platform/screen/console_input.h"
#include "platform/text/cp866.h"
#include "platform/screen/scripted_keys.h"
#include "platform/screen/text_ui.h"

namespace {

struct ScreenTest : ::testing::Test {
  ScriptedKeys keys;
  TextUi ui{keys};
};

TEST_F(ScreenTest, ClearScreenFillsWithBlanksInTheTextAttribute) {
  // A mark, its colour and a moved cursor give ClearScreen something to undo.
  WriteAt(ui, "x", 5, 5, 0x4E);
  MoveCursor(ui, 10, 30);
  ui.textAttr = 0x1F;
  ClearScreen(ui);
  for (int r = 1; r <= kScreenRows; ++r) {
    EXPECT_EQ(RowText(ui.screen, r), std::string(80, ' '));
    EXPECT_EQ(AttrAt(ui.screen, r, 1), 0x1F);
    EXPECT_EQ(AttrAt(ui.screen, r, 80), 0x1F);
  }
  EXPECT_EQ(ui.screen.cursorColumn, 1);
  EXPECT_EQ(ui.screen.cursorRow, 1);
}

TEST_F(ScreenTest, WriteAtPlacesTextWithoutMovingTheCursorAndCutsAtTheEdge) {
  // Positions in MoveCursor and WriteAt are row first, then column; the box functions take left,
  // top, right, bottom.
  MoveCursor(ui, 8, 7);
  WriteAt(ui, Cp("Версия 9.3К"), 2, 65, 0x1F);
  EXPECT_EQ(TextAt(ui.screen, 2, 65, 11), Cp("Версия 9.3К"));
  EXPECT_EQ(AttrAt(ui.screen, 2, 65), 0x1F);
  // The cell just before the text keeps 0x07, the attribute of a screen not yet written on.
  EXPECT_EQ(AttrAt(ui.screen, 2, 64), 0x07);
  EXPECT_EQ(ui.screen.cursorColumn, 7);
  EXPECT_EQ(ui.screen.cursorRow, 8);
  // Columns 78 to 80 take "abc"; the rest is dropped, unlike WriteText, which goes on in the next
  // row.
  WriteAt(ui, "abcdef", 3, 78, 0x1A);  // must not spill into row 4
  EXPECT_EQ(TextAt(ui.screen, 3, 78, 3), "abc");
  EXPECT_EQ(TextAt(ui.screen, 4, 1, 3), "   ");
}

TEST_F(ScreenTest, WriteCentredPutsTheTextInTheMiddleOfTheRow) {
  // 49 characters: (80 - 49) / 2 = 15 blanks before it.
  const std::string text = Cp(" Большая высота аэродрома. Нажмите любую клавишу ");
  // Guards the arithmetic: in CP866 each character is one byte, so size() is also the width on the
  // screen.
  ASSERT_EQ(text.size(), 49u);
  WriteCentred(ui, text, 7, 0x1A);
  EXPECT_EQ(TextAt(ui.screen, 7, 16, 49), text);
  EXPECT_EQ(AttrAt(ui.screen, 7, 16), 0x1A);
  EXPECT_EQ(AttrAt(ui.screen, 7, 15), 0x07);
  EXPECT_EQ(CentredColumn(std::string(80, 'x')), 1);
  // (80 - 2) / 2 = 39 blanks come first, so the text starts in column 40.
  EXPECT_EQ(CentredColumn("ab"), 40);
}

TEST_F(ScreenTest, FramedBoxHasDoubleLinesAndACentredHeader) {
  ui.textAttr = 0x1F;
  ClearScreen(ui);
  DrawFramedBox(ui, 1, 1, 80, 25, 0x1F, 0x1B, Cp(" Взлетные характеристики Ил-86 "));
  // A 31-character header: (80 - 31) / 2 = 24 cells of the frame before it.
  std::string top = "╔";
  // The corner is the first of the 24 cells, which leaves 23 bars here. On the right, 80 - 24 - 31
  // = 25 cells remain: 24 bars and the other corner.
  for (int i = 0; i < 23; ++i) top += "═";
  top += " Взлетные характеристики Ил-86 ";
  for (int i = 0; i < 24; ++i) top += "═";
  top += "╗";
  EXPECT_EQ(RowUtf8(ui.screen, 1), top);
  EXPECT_EQ(Utf8FromCp866(TextAt(ui.screen, 12, 1, 1)), "║");
  EXPECT_EQ(Utf8FromCp866(TextAt(ui.screen, 12, 80, 1)), "║");
  EXPECT_EQ(Utf8FromCp866(TextAt(ui.screen, 25, 1, 1)), "╚");
  EXPECT_EQ(Utf8FromCp866(TextAt(ui.screen, 25, 80, 1)), "╝");
  EXPECT_EQ(AttrAt(ui.screen, 1, 25), 0x1B);  // the header, 31 characters from column 25
  EXPECT_EQ(AttrAt(ui.screen, 1, 55), 0x1B);
  EXPECT_EQ(AttrAt(ui.screen, 1, 24), 0x1F);
  EXPECT_EQ(AttrAt(ui.screen, 1, 56), 0x1F);
  EXPECT_EQ(TextAt(ui.screen, 12, 2, 78), std::string(78, ' '));  // the inside is left alone
}

TEST_F(ScreenTest, FrameWithoutHeaderAndOtherFrameCharacters) {
  SetFrameCharacters(ui, kSingleFrame);
  // Columns 17 to 21 and rows 9 to 11, edges included: a box of 5 by 3 cells with one row of three
  // blanks inside.
  DrawFramedBox(ui, 17, 9, 21, 11, 0x1F, 0x1F, "");
  EXPECT_EQ(Utf8FromCp866(TextAt(ui.screen, 9, 17, 5)), "┌───┐");
  EXPECT_EQ(Utf8FromCp866(TextAt(ui.screen, 10, 17, 5)), "│   │");
  EXPECT_EQ(Utf8FromCp866(TextAt(ui.screen, 11, 17, 5)), "└───┘");
}

TEST_F(ScreenTest, WritingAtTheCursorAdvancesWrapsAndScrolls) {
  ui.textAttr = 0x1F;
  MoveCursor(ui, 21, 4);
  WriteText(ui, Cp(" Принятия решения           "));
  // Width 3 and no decimals: the 28 characters before it and these 3 take columns 4 to 34, which
  // leaves the cursor in column 35.
  WriteNumber(ui, 265.5, 3, 0);  // a half goes to the even integer
  EXPECT_EQ(TextAt(ui.screen, 21, 4, 31), Cp(" Принятия решения           266"));
  EXPECT_EQ(ui.screen.cursorColumn, 35);
  WriteLineEnd(ui);
  EXPECT_EQ(ui.screen.cursorColumn, 1);
  EXPECT_EQ(ui.screen.cursorRow, 22);

  // Two cells are left in the row, so "ab" fills them and "c" wraps to the start of row 2.
  MoveCursor(ui, 1, 79);
  WriteText(ui, "abc");
  EXPECT_EQ(TextAt(ui.screen, 1, 79, 2), "ab");
  EXPECT_EQ(TextAt(ui.screen, 2, 1, 1), "c");

  WriteAt(ui, "top", 1, 1, 0x1F);
  WriteAt(ui, "bottom", 25, 1, 0x1F);
  MoveCursor(ui, 25, 1);
  // "next" is written over the start of "bottom" in row 25, and the scroll then carries it to row
  // 24. Row 25 comes in blank, the old row 1 is lost and the cursor stays on the last row.
  WriteLine(ui, "next");  // the line end on row 25 moves everything up
  EXPECT_EQ(TextAt(ui.screen, 24, 1, 4), "next");
  EXPECT_EQ(TextAt(ui.screen, 25, 1, 6), "      ");
  EXPECT_EQ(ui.screen.cursorRow, 25);
  EXPECT_NE(TextAt(ui.screen, 1, 1, 3), "top");
}

TEST_F(ScreenTest, RestoringAWindowPutsBackCellsAndCursor) {
  WriteAt(ui, "under the window", 10, 4, 0x1F);
  MoveCursor(ui, 3, 40);
  // Hidden here and shown again below, so that the comparison also covers the cursor's visibility,
  // not just its place.
  HideCursor(ui);
  const TextScreen before = ui.screen;
  // Must come before the box is filled, and with the same corners, or the cells drawn over could
  // not be put back.
  const SavedWindow saved = SaveWindow(ui, 4, 10, 24, 18);
  FillBox(ui, 4, 10, 24, 18, 0x3B);
  DrawFramedBox(ui, 4, 10, 24, 18, 0x38, 0x38, "x");
  MoveCursor(ui, 11, 5);
  ShowCursor(ui);
  RestoreWindow(ui, saved);
  EXPECT_EQ(ui.screen, before);
}

}  // namespace

namespace {

TEST(ConsoleInput, ReadLineEchoesTakesBackAndEndsTheLine) {
  ScriptedKeys keys;
  TextUi ui{keys};
  ui.textAttr = 0x1F;
  MoveCursor(ui, 5, 10);
  // The backspace takes the x back, on the screen as well as in the result, and the 3 lands in its
  // cell. The left arrow is not text and changes nothing; the return ends the line.
  keys.Type("12x\b3").Press(kKeyLeft).Type("\r");
  EXPECT_EQ(ReadLine(ui, 5), "123");
  EXPECT_EQ(TextAt(ui.screen, 5, 10, 4), "123 ");
  EXPECT_EQ(AttrAt(ui.screen, 5, 10), 0x1F);
  EXPECT_EQ(ui.screen.cursorColumn, 1);
  EXPECT_EQ(ui.screen.cursorRow, 6);

  // The f and g are read and dropped; only the return ends the input, even when the five places
  // are full.
  keys.Type("abcdefg\r");  // no more than the length asked for
  EXPECT_EQ(ReadLine(ui, 5), "abcde");
}

}  // namespace
