#pragma once
// The chart drawn on the canvas (the window, the terminal's images and the
// saved picture): the frame and texts at the chart's pixel places, the
// winds' numbers of the legend in their curves' colours, the curves in
// drawing order (a later curve over an earlier one) and the closing line.
// On the screen the closing line is the key prompt; the saved picture,
// looked at without the program, carries the axis units and the
// conditions instead.
#include <cstddef>

#include "chart/chart_plot.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_display.h"

enum class ChartCanvasUse { kScreen, kFile };

// The plotting rectangle in pixels.
inline constexpr PlotRectangle kChartPlotRectangle{100, 300, 600, 20};

void DrawChartOnCanvas(Canvas& canvas, const ChartPlot& plot, ChartCanvasUse use);

// The curves from firstCurve on and, once the chart has stopped, its end,
// over a canvas that holds the rest of the plot already.
void DrawChartCurvesFrom(Canvas& canvas, const ChartPlot& plot, std::size_t firstCurve, ChartCanvasUse use);

// The canvas as a surface: the plot drawn for the screen, then shown. A
// plot shown again with more curves gets only those drawn.
struct CanvasChartSurface final : ChartSurface {
  CanvasChartSurface(Canvas& canvas, CanvasDisplay& display) : canvas(canvas), display(display) {}
  void Show(const ChartPlot& plot) override;

  Canvas& canvas;
  CanvasDisplay& display;
  bool drawn = false;
  std::size_t drawnCurves = 0;
  ChartStage drawnStage = ChartStage::kComputing;
};
