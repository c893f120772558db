#pragma once
// The chart drawn on the canvas (the window, the terminal's images and the
// saved picture): the frame and texts at the chart's pixel places, the
// winds' numbers of the legend in their curves' colours, the curves in
// drawing order (a later curve over an earlier one) and the closing line.
// On the screen the closing line is the key prompt; the saved picture,
// looked at without the program, carries the axis units and the
// conditions instead.
#include "chart/chart_plot.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_display.h"

enum class ChartCanvasUse { kScreen, kFile };

// The plotting rectangle in pixels.
inline constexpr PlotRectangle kChartPlotRectangle{100, 300, 600, 20};

void DrawChartOnCanvas(Canvas& canvas, const ChartPlot& plot, ChartCanvasUse use);

// The canvas as a surface: the plot drawn for the screen, then shown.
struct CanvasChartSurface final : ChartSurface {
  CanvasChartSurface(Canvas& canvas, CanvasDisplay& display) : canvas(canvas), display(display) {}
  void Show(const ChartPlot& plot) override {
    DrawChartOnCanvas(canvas, plot, ChartCanvasUse::kScreen);
    display.Show(canvas);
  }
  Canvas& canvas;
  CanvasDisplay& display;
};
