#include "chart/chart_canvas.h"

#include <algorithm>

#include "platform/canvas/canvas_draw.h"
#include "platform/text/cp866.h"

namespace {

constexpr int kFrameColour = 15;
constexpr int kAreaColour = 7;
constexpr int kTextLeft = 150;

void FinalMessage(Canvas& canvas, int barRight, const char* textUtf8) {
  SetColour(canvas, 7);  // the bar keeps the default solid white fill
  Bar(canvas, kTextLeft, 340, barRight, 350);
  SetColour(canvas, 0);
  OutTextXY(canvas, kTextLeft, 341, Cp(textUtf8));
}

void DrawLegend(Canvas& canvas, const ChartPlot& plot) {
  const std::string legend = WindLegend();
  SetColour(canvas, 15);
  OutTextXY(canvas, kTextLeft, 320, legend);
  // The glyphs' set pixels drawn again in the curves' colours.
  const auto offsets = WindLegendOffsets();
  for (int w = 0; w < kChartWindCount; ++w) {
    const std::string number = WindLabel(plot.winds[w]);
    SetColour(canvas, plot.colours[w]);
    OutTextXY(canvas, kTextLeft + 8 * static_cast<int>(offsets[w]), 320, number);
  }
  SetColour(canvas, 15);
}

// Centred in the plotting area, black on its grey.
void NoPointMessage(Canvas& canvas) {
  const std::string text = NoPointText();
  const PlotRectangle& r = kChartPlotRectangle;
  SetColour(canvas, 0);
  OutTextXY(canvas, (r.x0 + r.x1) / 2 - TextWidth(text) / 2, (r.y0 + r.y1) / 2 - 4, text);
}

}  // namespace

void DrawChartOnCanvas(Canvas& canvas, const ChartPlot& plot, ChartCanvasUse use) {
  SetColour(canvas, 1);
  SetBackgroundColour(canvas, 0);
  ClearCanvas(canvas);
  std::string xTitle = TemperatureAxisName(), yTitle = MassAxisName();
  if (use == ChartCanvasUse::kFile) {
    xTitle += ", " + TemperatureUnit();
    yTitle += ", " + MassUnit();
  }
  const std::string title = ChartTitle();
  DrawPlotFrame(canvas, kChartPlotRectangle, plot.ranges, plot.temperatureStep, plot.massStep, {xTitle, yTitle, title},
                {.frame = kFrameColour, .area = kAreaColour});
  DrawLegend(canvas, plot);
  OutTextXY(canvas, kTextLeft, 330, OtherConditionsNote(plot.kind));
  if (use == ChartCanvasUse::kScreen) OutTextXY(canvas, kTextLeft, 340, Cp("            ИДЕТ РАСЧЕТ                       "));
  DrawChartCurvesFrom(canvas, plot, 0, use);
}

void DrawChartCurvesFrom(Canvas& canvas, const ChartPlot& plot, std::size_t firstCurve, ChartCanvasUse use) {
  const PlotScale scale = PlotScaleFor(kChartPlotRectangle, plot.ranges);
  for (std::size_t c = firstCurve; c < plot.curves.size(); ++c) {
    const ChartCurve& curve = plot.curves[c];
    DrawCurve(canvas, curve.temperatures, curve.masses, static_cast<int>(curve.temperatures.size()),
              kChartPlotRectangle, plot.ranges, scale, curve.colour);
  }
  if (plot.stage == ChartStage::kComputing) return;

  if (plot.NoPointComputed()) NoPointMessage(canvas);
  if (use == ChartCanvasUse::kFile) {
    // Left at the texts' edge where the line fits, else as far left as it needs.
    const int width = TextWidth(plot.conditions);
    const int left = width <= kCanvasWidth - kTextLeft ? kTextLeft : std::max(0, kCanvasWidth - width);
    SetColour(canvas, 15);
    OutTextXY(canvas, left, 340, plot.conditions);
  } else if (plot.stage == ChartStage::kInterrupted) {
    FinalMessage(canvas, 540, " РАСЧЕТ ПРЕРВАН ПО ESC , НАЖМИТЕ ЛЮБУЮ КЛАВИШУ      ");
  } else {
    FinalMessage(canvas, 500, "   РАСЧЕТ ОКОНЧЕН, НАЖМИТЕ ЛЮБУЮ КЛАВИШУ      ");
  }
}

void CanvasChartSurface::Show(const ChartPlot& plot) {
  // The same plot grown by curves or come to its end: only what is new is
  // drawn, over what is there, which gives the pixels of a whole drawing.
  const bool grown = drawn && drawnStage == ChartStage::kComputing && plot.curves.size() >= drawnCurves;
  if (grown)
    DrawChartCurvesFrom(canvas, plot, drawnCurves, ChartCanvasUse::kScreen);
  else
    DrawChartOnCanvas(canvas, plot, ChartCanvasUse::kScreen);
  drawn = true;
  drawnCurves = plot.curves.size();
  drawnStage = plot.stage;
  display.Show(canvas);
}
