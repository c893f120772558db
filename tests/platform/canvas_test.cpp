// Drawing on the graphics canvas: lines, bars, clipping and the 8 x 8 font.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <utility>

#include "platform/canvas/canvas_draw.h"
#include "platform/text/cp866.h"
#include "platform/canvas/font_8x8.h"

namespace {

using Pixels = std::set<std::pair<int, int>>;

// Every pixel of the canvas in the given colour.
Pixels PixelsOf(const Canvas& canvas, int colour) {
  Pixels found;
  for (int y = 0; y < kCanvasHeight; ++y)
    for (int x = 0; x < kCanvasWidth; ++x)
      if (PixelAt(canvas, x, y) == colour) found.insert({x, y});
  return found;
}

// The pixels a line should have: one per step along the longer axis, from
// the end with the smaller coordinate there, the other coordinate being the
// true one rounded to the nearest pixel, a tie towards the starting end.
Pixels ExpectedLine(int x0, int y0, int x1, int y1) {
  // A line at exactly 45 degrees counts as shallow and is stepped along x.
  const bool steep = std::abs(y1 - y0) > std::abs(x1 - x0);
  if (steep) {
    std::swap(x0, y0);
    std::swap(x1, y1);
  }
  // Starting from the smaller coordinate makes the result independent of the order in which the
  // ends are given.
  if (x0 > x1) {
    std::swap(x0, x1);
    std::swap(y0, y1);
  }
  // The minor distance is kept positive and its sign applied last. The integer division below then
  // rounds down as a floor, and ties go to the starting end on falling lines as well as rising
  // ones.
  const int major = x1 - x0, minor = std::abs(y1 - y0), sign = y1 >= y0 ? 1 : -1;
  Pixels line;
  // Both ends are included, so a single point still gives one pixel. For (0,0) to (4,1), k = 2
  // gives (4 + 3) / 8 = 0 and k = 3 gives (6 + 3) / 8 = 1.
  for (int k = 0; k <= major; ++k) {
    // round(k * minor / major), half down: floor((2 k minor + major - 1) / (2 major))
    const int offset = major == 0 ? 0 : (2 * k * minor + major - 1) / (2 * major);
    const int x = x0 + k, y = y0 + sign * offset;
    // Steep lines were computed with x and y exchanged, so they are exchanged back here.
    line.insert(steep ? std::pair{y, x} : std::pair{x, y});
  }
  return line;
}

TEST(CanvasLine, SetsTheRoundedPixelsWithBothEndsInEitherDirection) {
  struct Case {
    const char* what;
    int x0, y0, x1, y1;
  };
  const Case cases[] = {
      {"horizontal", 10, 20, 30, 20},    {"horizontal backwards", 30, 20, 10, 20},
      {"vertical", 5, 5, 5, 40},         {"vertical upwards", 5, 40, 5, 5},
      {"shallow", 0, 0, 17, 5},          {"shallow, right to left", 17, 5, 0, 0},
      {"steep", 100, 100, 107, 160},     {"steep, bottom to top", 107, 160, 100, 100},
      {"steep falling", 50, 10, 40, 90}, {"diagonal", 0, 0, 9, 9},
      {"exact ties", 0, 0, 4, 1},        {"exact ties reversed", 4, 1, 0, 0},
      {"single point", 7, 8, 7, 8},
  };
  for (const Case& c : cases) {
    Canvas canvas;
    SetColour(canvas, 12);
    DrawLine(canvas, c.x0, c.y0, c.x1, c.y1);
    const Pixels drawn = PixelsOf(canvas, 12);
    // Comparing whole sets catches stray pixels as well as missing ones.
    EXPECT_EQ(drawn, ExpectedLine(c.x0, c.y0, c.x1, c.y1)) << c.what;
    EXPECT_TRUE(drawn.count({c.x0, c.y0}) && drawn.count({c.x1, c.y1})) << c.what;
  }
}

TEST(CanvasLine, TiesGoToTheLeftEndInBothDirections) {
  // The true line y = x/4 passes midway at x = 2: the left end's row wins.
  for (const bool reversed : {false, true}) {
    Canvas canvas;
    SetColour(canvas, 9);
    if (reversed)
      DrawLine(canvas, 4, 1, 0, 0);
    else
      DrawLine(canvas, 0, 0, 4, 1);
    // The pixels are written out by hand, so this check does not depend on ExpectedLine.
    EXPECT_EQ(PixelsOf(canvas, 9), (Pixels{{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 1}})) << reversed;
  }
}

TEST(CanvasLine, LineToDrawsFromTheCurrentPositionAndMovesIt) {
  Canvas canvas;
  SetColour(canvas, 3);
  MoveTo(canvas, 10, 10);
  LineTo(canvas, 20, 10);
  LineTo(canvas, 20, 15);
  EXPECT_EQ(canvas.currentX, 20);
  EXPECT_EQ(canvas.currentY, 15);
  Pixels expected = ExpectedLine(10, 10, 20, 10);
  // The corner (20,10) belongs to both segments; the set holds it once.
  expected.merge(ExpectedLine(20, 10, 20, 15));
  EXPECT_EQ(PixelsOf(canvas, 3), expected);
}

TEST(CanvasClipping, PartsOffTheCanvasAreLeftOutAndNothingElseChanges) {
  Canvas canvas;
  SetColour(canvas, 14);
  // Each of these four points lies just one pixel past a different edge. With a plain y * width +
  // x index, (kCanvasWidth, 5) would turn up at the start of row 6.
  PutPixel(canvas, -1, 0, 14);
  PutPixel(canvas, 0, -1, 14);
  PutPixel(canvas, kCanvasWidth, 5, 14);
  PutPixel(canvas, 5, kCanvasHeight, 14);
  EXPECT_TRUE(PixelsOf(canvas, 14).empty());

  // A line through the canvas keeps exactly its on-canvas pixels.
  DrawLine(canvas, -50, -10, 700, 360);
  // The expected line is computed in full and then filtered. Clipping must therefore keep the
  // rounding of the whole line; drawing anew from a cut end could move pixels by a row.
  Pixels onCanvas;
  for (const auto& p : ExpectedLine(-50, -10, 700, 360))
    if (p.first >= 0 && p.first < kCanvasWidth && p.second >= 0 && p.second < kCanvasHeight) onCanvas.insert(p);
  EXPECT_EQ(PixelsOf(canvas, 14), onCanvas);

  // Far off and at the extremes of int: nothing drawn, nothing overflows.
  Canvas blank;
  DrawLine(blank, 2'000'000'000, 5, 2'000'000'010, 5);
  // The second character would start at 2147483640 + 8, which is more than an int can hold.
  OutTextXY(blank, 2'147'483'640, 2'147'483'640, "ABC");
  OutTextXY(blank, -2'147'483'000, 0, "ABC");
  Bar(blank, -2'000'000'000, -2'000'000'000, -1, -1);
  // A new canvas is all colour 0, so a full count means that none of the calls left a mark.
  EXPECT_EQ(PixelsOf(blank, 0).size(), static_cast<std::size_t>(kCanvasWidth * kCanvasHeight));
}

TEST(CanvasBar, FillsItsCornersInWhiteWhateverTheDrawingColour) {
  Canvas canvas;
  SetColour(canvas, 7);
  MoveTo(canvas, 3, 4);
  Bar(canvas, 150, 340, 500, 350);  // the bottom row lies below the canvas
  Pixels expected;
  for (int y = 340; y < kCanvasHeight; ++y)
    for (int x = 150; x <= 500; ++x) expected.insert({x, y});
  // The bar is found in colour 15 although 7 was set, and the checks after it show that the
  // drawing colour and the current position are left as they were.
  EXPECT_EQ(PixelsOf(canvas, 15), expected);
  EXPECT_EQ(canvas.drawColour, 7);
  EXPECT_EQ(canvas.currentX, 3);
  EXPECT_EQ(canvas.currentY, 4);

  Canvas swapped;
  Bar(swapped, 20, 12, 10, 10);  // corners given right to left, bottom to top
  // Both corners are included: columns 10 to 20 are 11, rows 10 to 12 are 3.
  EXPECT_EQ(PixelsOf(swapped, 15).size(), 11u * 3u);
  EXPECT_EQ(PixelAt(swapped, 10, 10), 15);
  EXPECT_EQ(PixelAt(swapped, 20, 12), 15);
}

TEST(CanvasState, ClearFillsWithTheBackgroundAndColoursKeepFourBits) {
  Canvas canvas;
  SetColour(canvas, 4);
  DrawLine(canvas, 0, 0, 100, 100);
  MoveTo(canvas, 30, 40);
  SetBackgroundColour(canvas, 1);
  ClearCanvas(canvas);
  // The full count also shows that the line drawn in colour 4 is gone. Clearing takes the current
  // position back from (30,40) to the origin.
  EXPECT_EQ(PixelsOf(canvas, 1).size(), static_cast<std::size_t>(kCanvasWidth * kCanvasHeight));
  EXPECT_EQ(canvas.currentX, 0);
  EXPECT_EQ(canvas.currentY, 0);

  SetColour(canvas, 0x1A);
  EXPECT_EQ(canvas.drawColour, 0x0A);
  // PutPixel takes its colour as an argument, so it has to cut it to four bits itself: 0xFF
  // becomes 15.
  PutPixel(canvas, 1, 1, 0xFF);
  EXPECT_EQ(PixelAt(canvas, 1, 1), 15);
}

// Counts the pixels a glyph sets, from 0 for a blank one to 64 for a full cell.
int SetBitsOf(const Glyph8x8& glyph) {
  int bits = 0;
  for (const auto row : glyph) bits += __builtin_popcount(row);
  return bits;
}

TEST(CanvasFont, LettersHaveGlyphsAndControlBytesAreBlank) {
  const unsigned char latinA = 'A';
  const auto cyrillicZhe = static_cast<unsigned char>(Cp("Ж")[0]);
  EXPECT_GT(SetBitsOf(kFont8x8Cp866[latinA]), 8);
  EXPECT_GT(SetBitsOf(kFont8x8Cp866[cyrillicZhe]), 8);
  // Two different letters must not share a glyph, which the bit counts alone would not show.
  EXPECT_NE(kFont8x8Cp866[latinA], kFont8x8Cp866[cyrillicZhe]);
  EXPECT_EQ(SetBitsOf(kFont8x8Cp866[' ']), 0);
  EXPECT_EQ(SetBitsOf(kFont8x8Cp866[0x01]), 0);
  EXPECT_EQ(SetBitsOf(kFont8x8Cp866[0x7F]), 0);
  // The full block: every pixel set.
  EXPECT_EQ(SetBitsOf(kFont8x8Cp866[0xDB]), 64);
}

TEST(CanvasText, DrawsEachByteAsItsGlyphInTheDrawingColour) {
  const std::string text = Cp("Ж1");
  Canvas canvas;
  SetColour(canvas, 11);
  OutTextXY(canvas, 20, 30, text);
  for (int i = 0; i < 2; ++i) {
    // The cast is needed because Ж is byte 0x86, which is negative where char is signed and would
    // index before the table.
    const Glyph8x8& glyph = kFont8x8Cp866[static_cast<unsigned char>(text[static_cast<std::size_t>(i)])];
    for (int row = 0; row < 8; ++row)
      for (int column = 0; column < 8; ++column) {
        // The highest bit of a row is its leftmost pixel: a row of 0x80 sets column 0 only.
        const bool set = (glyph[static_cast<std::size_t>(row)] >> (7 - column)) & 1;
        EXPECT_EQ(PixelAt(canvas, 20 + 8 * i + column, 30 + row), set ? 11 : 0) << i << " " << row << " " << column;
      }
  }
  // The loop looks only inside the two cells; the total shows that nothing was drawn outside them.
  EXPECT_EQ(PixelsOf(canvas, 11).size(),
            static_cast<std::size_t>(SetBitsOf(kFont8x8Cp866[static_cast<unsigned char>(text[0])]) +
                                     SetBitsOf(kFont8x8Cp866[static_cast<unsigned char>(text[1])])));
  EXPECT_EQ(TextWidth(text), 16);
  // Five letters are five CP866 bytes of 8 pixels each; counting UTF-8 bytes would give 80.
  EXPECT_EQ(TextWidth(Cp("Масса")), 40);
  EXPECT_EQ(TextHeight(text), 8);
}

TEST(CanvasText, IsCutAtTheCanvasEdges) {
  const std::string block(3, '\xDB');  // full blocks show every pixel
  Canvas canvas;
  // Of the 24 pixels of text width only 12 fit: the first block whole, half of the second and none
  // of the third. Three of the eight rows remain.
  OutTextXY(canvas, kCanvasWidth - 12, kCanvasHeight - 3, block);
  // Here 24 - 5 = 19 columns and 8 - 6 = 2 rows are left on the canvas.
  OutTextXY(canvas, -5, -6, block);
  Pixels expected;
  for (int y = kCanvasHeight - 3; y < kCanvasHeight; ++y)
    for (int x = kCanvasWidth - 12; x < kCanvasWidth; ++x) expected.insert({x, y});
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 19; ++x) expected.insert({x, y});
  // No colour was set, so the text appears in the drawing colour of a new canvas, 15.
  EXPECT_EQ(PixelsOf(canvas, 15), expected);
}

}  // namespace
