// The framed plot and its curves, with the mass chart's rectangle and ranges.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/canvas/canvas_draw.h"
#include "platform/text/cp866.h"
#include "chart/plot_primitives.h"

namespace {

using Pixels = std::set<std::pair<int, int>>;

const PlotRectangle kRectangle{100, 300, 600, 20};
const PlotRanges kRanges{-20.0, 50.0, 120.0, 220.0};
constexpr double kXStep = 10.0, kYStep = 10.0;
constexpr int kFrameColour = 15, kAreaColour = 7;

struct PlotFrameTest : ::testing::Test {
  const std::string xTitle = Cp("Темпер.");
  const std::string yTitle = Cp("Масса");
  const std::string title = Cp("Зависимость максимально допустимой массы от температуры");
  Canvas canvas;
  PlotScale scale;

  void SetUp() override {
    ClearCanvas(canvas);
    scale = DrawPlotFrame(canvas, kRectangle, kRanges, kXStep, kYStep, {xTitle, yTitle, title},
                          {.frame = kFrameColour, .area = kAreaColour});
  }

  // The canvas shows exactly this text at (x, y) over the background: the
  // same pixels as the text drawn alone on an empty canvas.
  bool ShowsText(int x, int y, const std::string& text) const {
    Canvas alone;
    SetColour(alone, kFrameColour);
    OutTextXY(alone, x, y, text);
    for (int row = y; row < y + 8; ++row)
      for (int column = x; column < x + 8 * static_cast<int>(text.size()); ++column)
        if (PixelAt(canvas, column, row) != PixelAt(alone, column, row)) return false;
    return true;
  }

  bool IsBlank(int x, int y, int width, int height) const {
    for (int row = y; row < y + height; ++row)
      for (int column = x; column < x + width; ++column)
        if (PixelAt(canvas, column, row) != 0) return false;
    return true;
  }
};

// The grid dots as the plot's procedure places them: grid lines one step
// apart starting one step inside, dots a fifth of the other axis's step
// apart, each rounded to the nearest pixel.
Pixels ExpectedGridDots() {
  const double dx = 500.0 / 70.0 * 10.0, dy = 280.0 / 100.0 * 10.0;
  Pixels dots;
  for (double x = 100 + dx; x < 600; x = x + dx)
    for (double y = 300 - dy / 5; y > 20; y = y - dy / 5) dots.insert({int(std::nearbyint(x)), int(std::nearbyint(y))});
  for (double y = 300 - dy; y > 20; y = y - dy)
    for (double x = 100 + dx / 5; x < 600; x = x + dx / 5) dots.insert({int(std::nearbyint(x)), int(std::nearbyint(y))});
  return dots;
}

TEST_F(PlotFrameTest, ReturnsThePixelsPerUnitAndLeavesTheFrameColour) {
  EXPECT_EQ(scale.xScale, 500.0 / 70.0);
  EXPECT_EQ(scale.yScale, 2.8);
  EXPECT_EQ(canvas.drawColour, kFrameColour);
}

TEST_F(PlotFrameTest, FillsTheAreaFramesItAndDotsTheGridInside) {
  for (int x = 100; x <= 600; ++x) {
    EXPECT_EQ(PixelAt(canvas, x, 300), kFrameColour) << x;
    EXPECT_EQ(PixelAt(canvas, x, 20), kFrameColour) << x;
  }
  for (int y = 20; y <= 300; ++y) {
    EXPECT_EQ(PixelAt(canvas, 100, y), kFrameColour) << y;
    EXPECT_EQ(PixelAt(canvas, 600, y), kFrameColour) << y;
  }
  const Pixels dots = ExpectedGridDots();
  Pixels inside;
  for (int y = 21; y < 300; ++y)
    for (int x = 101; x < 600; ++x) {
      const int colour = PixelAt(canvas, x, y);
      ASSERT_TRUE(colour == kAreaColour || colour == kFrameColour) << x << "," << y;
      if (colour == kFrameColour) inside.insert({x, y});
    }
  // Dots that round onto the frame itself cannot be seen; the rest is the grid.
  Pixels dotsInside;
  for (const auto& dot : dots)
    if (dot.first > 100 && dot.first < 600 && dot.second > 20 && dot.second < 300) dotsInside.insert(dot);
  EXPECT_EQ(inside, dotsInside);

  // Six vertical grid lines and nine horizontal ones, where the chart has them.
  std::set<int> columns, rows;
  for (const auto& [x, y] : dots) {
    if (y == 294) columns.insert(x);  // the lowest dot of each vertical line (300 - 5.6)
    if (x == 114) rows.insert(y);                             // the first dot of each horizontal line
  }
  EXPECT_EQ(columns, (std::set<int>{171, 243, 314, 386, 457, 529}));
  EXPECT_EQ(rows, (std::set<int>{272, 244, 216, 188, 160, 132, 104, 76, 48}));
}

TEST_F(PlotFrameTest, LabelsTheScalesExceptWhereTheyWouldTouchTheAxisTitles) {
  EXPECT_TRUE(ShowsText(100, 303, "-20"));
  EXPECT_TRUE(ShowsText(171, 303, "-10"));
  EXPECT_TRUE(ShowsText(243, 303, " 0"));
  EXPECT_TRUE(ShowsText(314, 303, "10"));
  EXPECT_TRUE(IsBlank(609, 303, 16, 8));  // no "50" beyond the right edge, past the title
  // "40" ends at 545, past where the right-aligned title would start (544):
  // the title stands one blank glyph after it instead of touching it.
  EXPECT_TRUE(ShowsText(529, 303, "40"));
  EXPECT_TRUE(IsBlank(545, 303, 8, 8));
  EXPECT_TRUE(ShowsText(553, 303, xTitle));

  EXPECT_TRUE(ShowsText(59, 295, "120.0"));
  EXPECT_TRUE(ShowsText(59, 300 - 252 - 5, "210.0"));
  EXPECT_TRUE(IsBlank(59, 15, 40, 8));  // no "220.0" above the axis title
  EXPECT_TRUE(ShowsText(100 - 40 - 1, 23, yTitle));
}

TEST_F(PlotFrameTest, CentresTheTitleAboveTheFrame) {
  const int width = 8 * static_cast<int>(title.size());
  const int left = 350 - width / 2;
  EXPECT_EQ(left, 130);
  EXPECT_TRUE(ShowsText(left, 5, title));
  EXPECT_TRUE(IsBlank(0, 5, left, 8));
  EXPECT_TRUE(IsBlank(left + width, 5, 640 - left - width, 8));
}

TEST(PlotFrame, AnAxisStepBelowOnePixelGetsNoGridButTheFrameIsDrawn) {
  Canvas canvas;
  const PlotScale scale =
      DrawPlotFrame(canvas, kRectangle, kRanges, 0.0, kYStep, {"x", "y", "t"}, {.frame = 15, .area = 7});
  EXPECT_EQ(scale.yScale, 2.8);
  for (int y = 21; y < 300; ++y)
    for (int x = 101; x < 600; ++x) ASSERT_EQ(PixelAt(canvas, x, y), 7) << x << "," << y;
  EXPECT_EQ(PixelAt(canvas, 100, 300), 15);
}

// Where the plot places a point: from the rectangle's bottom left corner,
// the offsets cut towards zero.
std::pair<int, int> PixelOf(double x, double y) {
  return {100 + static_cast<int>(std::trunc((x + 20.0) * (500.0 / 70.0))),
          300 - static_cast<int>(std::trunc((y - 120.0) * 2.8))};
}

struct CurveCase {
  const char* what;
  std::vector<double> x, y;
  int count;
  // What the curve must look like: single pixels and segments between points
  // (indices into the lists).
  std::vector<int> dots;
  std::vector<std::pair<int, int>> segments;
};

TEST(PlotCurve, DrawsSegmentsIntoThePointsInsideTheRanges) {
  const CurveCase cases[] = {
      {"leaves through the top and comes back",
       {0, 10, 20, 30, 40}, {150, 230, 240, 160, 170}, 5, {0}, {{2, 3}, {3, 4}}},
      {"a single point", {5}, {150}, 1, {0}, {}},
      {"a point left of xMin is never the first", {-25, -10, 0}, {150, 160, 170}, 3, {1}, {{1, 2}}},
      {"a point right of xMax gets no segment", {30, 40, 60}, {150, 160, 170}, 3, {0}, {{0, 1}}},
      {"a point below the range first", {0, 10, 20}, {100, 150, 160}, 3, {1}, {{1, 2}}},
      {"only count points are read", {0, 10, 20}, {150, 160, 170}, 2, {0}, {{0, 1}}},
  };
  for (const CurveCase& c : cases) {
    Canvas canvas;
    DrawCurve(canvas, c.x, c.y, c.count, kRectangle, kRanges, {500.0 / 70.0, 2.8}, 12);
    Canvas expected;
    SetColour(expected, 12);
    for (const int p : c.dots) {
      const auto [px, py] = PixelOf(c.x[p], c.y[p]);
      PutPixel(expected, px, py, 12);
    }
    for (const auto& [from, to] : c.segments) {
      const auto [ax, ay] = PixelOf(c.x[from], c.y[from]);
      const auto [bx, by] = PixelOf(c.x[to], c.y[to]);
      DrawLine(expected, ax, ay, bx, by);
    }
    EXPECT_TRUE(canvas.pixels == expected.pixels) << c.what;
    EXPECT_EQ(canvas.drawColour, 12) << c.what;
  }
}

TEST(PlotCurve, ReturnsAtTheFirstPixelRowsOfASteepComeBack) {
  // The segment back into the range starts at the point above the frame:
  // the pixel rows above the top edge carry the curve colour.
  Canvas canvas;
  const std::vector<double> x{0, 10, 20}, y{150, 240, 160};
  DrawCurve(canvas, x, y, 3, kRectangle, kRanges, {500.0 / 70.0, 2.8}, 13);
  EXPECT_LT(PixelOf(10, 240).second, 0);
  int aboveTheFrame = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < kCanvasWidth; ++x) aboveTheFrame += PixelAt(canvas, x, y) == 13;
  EXPECT_GE(aboveTheFrame, 20);
  EXPECT_EQ(canvas.currentX, PixelOf(20, 160).first);
  EXPECT_EQ(canvas.currentY, PixelOf(20, 160).second);
}

TEST(PlotCurve, NoPointInsideDrawsNothingAndKeepsTheColour) {
  const std::vector<double> x{-30, 0, 10}, y{150, 100, 250};
  for (const int count : {0, 3}) {
    Canvas canvas;
    SetColour(canvas, 4);
    DrawCurve(canvas, x, y, count, kRectangle, kRanges, {500.0 / 70.0, 2.8}, 12);
    EXPECT_TRUE(canvas.pixels == Canvas{}.pixels) << count;
    EXPECT_EQ(canvas.drawColour, 4) << count;
  }
}

TEST(PlotCurve, ACountBeyondTheListsReadsOnlyWhatTheyHold) {
  Canvas canvas;
  const std::vector<double> x{0, 10}, y{150, 160};
  DrawCurve(canvas, x, y, 300, kRectangle, kRanges, {500.0 / 70.0, 2.8}, 10);
  Canvas expected;
  SetColour(expected, 10);
  DrawLine(expected, PixelOf(0, 150).first, PixelOf(0, 150).second, PixelOf(10, 160).first, PixelOf(10, 160).second);
  EXPECT_TRUE(canvas.pixels == expected.pixels);
}

}  // namespace
