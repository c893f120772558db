// The chart drawn on the canvas from its plot: the legend's winds in their
// curves' colours, the key prompt on the screen and, in the saved picture
// (read back from the PNG file), the axis units and the conditions line in
// its place; a chart without a single point says so.
#include "chart/chart_canvas.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>

#include "../platform/png_read_back.h"
#include "fixture_file.h"
#include "platform/canvas/canvas_draw.h"
#include "platform/png/png_writer.h"
#include "sample_plot.h"

namespace {

using Pixels = std::vector<std::uint8_t>;  // row after row, as the canvas holds them

Pixels Drawn(const ChartPlot& plot, ChartCanvasUse use) {
  auto canvas = std::make_unique<Canvas>();
  DrawChartOnCanvas(*canvas, plot, use);
  return Pixels(canvas->pixels.begin(), canvas->pixels.end());
}

// The picture as saved and read back from the file.
Pixels Saved(const ChartPlot& plot) {
  auto canvas = std::make_unique<Canvas>();
  DrawChartOnCanvas(*canvas, plot, ChartCanvasUse::kFile);
  const std::string path = MakeTempDir() + "/chart86.png";
  EXPECT_TRUE(WriteCanvasPng(*canvas, path).ok);
  const ReadBack image = ReadPng(path);
  EXPECT_EQ(image.width, static_cast<png_uint_32>(kCanvasWidth));
  EXPECT_EQ(image.height, static_cast<png_uint_32>(kCanvasHeight));
  return image.indices;
}

std::uint8_t At(const Pixels& pixels, int x, int y) { return pixels[static_cast<std::size_t>(y) * kCanvasWidth + x]; }

// The colours of the set pixels within a text's glyph cells, the background
// colour aside.
std::set<int> TextColours(const Pixels& pixels, int x, int y, std::size_t length, int background) {
  std::set<int> colours;
  for (int row = y; row < y + 8; ++row)
    for (int column = x; column < x + 8 * static_cast<int>(length); ++column)
      if (At(pixels, column, row) != background) colours.insert(At(pixels, column, row));
  return colours;
}

// True when the text's set pixels, drawn alone at (x, y), are all set.
bool ShowsText(const Pixels& pixels, int x, int y, const std::string& cp866, int colour) {
  auto alone = std::make_unique<Canvas>();
  SetBackgroundColour(*alone, colour == 5 ? 6 : 5);  // a colour the text is not in
  ClearCanvas(*alone);
  SetColour(*alone, colour);
  OutTextXY(*alone, x, y, cp866);
  int set = 0;
  for (int row = y; row < y + 8; ++row)
    for (int column = x; column < x + 8 * static_cast<int>(cp866.size()) && column < kCanvasWidth; ++column)
      if (PixelAt(*alone, column, row) == colour) {
        ++set;
        if (At(pixels, column, row) != colour) return false;
      }
  return set > 0;
}

void ExpectLegendInCurveColours(const Pixels& pixels) {
  const auto offsets = WindLegendOffsets();
  const char* numbers[] = {"+10", "+5", "0", "-5"};
  for (int w = 0; w < kChartWindCount; ++w)
    EXPECT_EQ(TextColours(pixels, 150 + 8 * static_cast<int>(offsets[w]), 320, std::string(numbers[w]).size(), 0),
              std::set<int>{10 + w})
        << numbers[w];
  EXPECT_EQ(TextColours(pixels, 150, 320, offsets[0], 0), std::set<int>{15});  // "Кривые соответствуют ветру "
}

TEST(ChartCanvas, TheSavedPictureCarriesUnitsConditionsAndTheColourKeyButNoKeyPrompt) {
  for (ChartStage stage : {ChartStage::kFinished, ChartStage::kInterrupted}) {
    const ChartPlot plot = SamplePlot(stage, stage == ChartStage::kFinished ? 4 : 2);
    const Pixels saved = Saved(plot);
    ExpectLegendInCurveColours(saved);
    EXPECT_TRUE(ShowsText(saved, 150, 340, plot.conditions, 15));
    EXPECT_TRUE(ShowsText(saved, 100 - 8 * 8 - 1, 23, Cp("Масса, т"), 15));
    EXPECT_TRUE(ShowsText(saved, 600 - 11 * 8, 303, Cp("Темпер., °C"), 15));
    // No white bar and no prompt where the screen has them.
    for (int x = 150; x <= 540; ++x) EXPECT_NE(At(saved, x, 349), 15) << x;
    EXPECT_FALSE(ShowsText(saved, 150, 341, Cp("   РАСЧЕТ ОКОНЧЕН, НАЖМИТЕ ЛЮБУЮ КЛАВИШУ      "), 0));
  }
}

TEST(ChartCanvas, TheScreenKeepsItsTextsAndPromptWithTheColourKey) {
  const Pixels finished = Drawn(SamplePlot(ChartStage::kFinished), ChartCanvasUse::kScreen);
  ExpectLegendInCurveColours(finished);
  EXPECT_TRUE(ShowsText(finished, 150, 341, Cp("   РАСЧЕТ ОКОНЧЕН, НАЖМИТЕ ЛЮБУЮ КЛАВИШУ      "), 0));
  EXPECT_TRUE(ShowsText(finished, 100 - 5 * 8 - 1, 23, Cp("Масса"), 15));
  EXPECT_EQ(At(finished, 500, 349), 15);

  const Pixels computing = Drawn(SamplePlot(ChartStage::kComputing, 1), ChartCanvasUse::kScreen);
  EXPECT_TRUE(ShowsText(computing, 150, 340, Cp("            ИДЕТ РАСЧЕТ                       "), 15));
  const Pixels interrupted = Drawn(SamplePlot(ChartStage::kInterrupted, 1), ChartCanvasUse::kScreen);
  EXPECT_TRUE(ShowsText(interrupted, 150, 341, Cp(" РАСЧЕТ ПРЕРВАН ПО ESC , НАЖМИТЕ ЛЮБУЮ КЛАВИШУ      "), 0));
}

TEST(ChartCanvas, AChartWithoutAPointSaysSo) {
  const ChartPlot empty = SamplePlot(ChartStage::kFinished, 0);
  const std::string text = NoPointText();
  const int left = 350 - 4 * static_cast<int>(text.size());
  for (ChartCanvasUse use : {ChartCanvasUse::kScreen, ChartCanvasUse::kFile})
    EXPECT_TRUE(ShowsText(Drawn(empty, use), left, 156, text, 0));
  // Not while it is still being computed, nor once a point is there.
  EXPECT_FALSE(ShowsText(Drawn(SamplePlot(ChartStage::kComputing, 0), ChartCanvasUse::kScreen), left, 156, text, 0));
  EXPECT_FALSE(ShowsText(Drawn(SamplePlot(ChartStage::kFinished, 1), ChartCanvasUse::kScreen), left, 156, text, 0));
}

}  // namespace
