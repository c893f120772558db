#include "chart/plot_primitives.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "platform/canvas/canvas_draw.h"
#include "platform/text/fixed_format.h"
#include "platform/text/numeric.h"

namespace {

// Grid steps below one pixel would only smear the area and, taken to the
// extreme, never end; such an axis is drawn without grid and labels.
bool IsDrawableStep(double pixelsPerStep) { return std::isfinite(pixelsPerStep) && pixelsPerStep >= 1.0; }

int RoundToPixel(double value) { return static_cast<int>(RoundHalfEven(value)); }

// The pixel offset of a point from the plot's origin, cut towards zero. A
// point far off the plot only decides where the segment into the next point
// comes from; holding it at a bound keeps the conversion defined.
int TruncatedOffset(double pixels) {
  constexpr double kFarOff = 1 << 20;
  if (!(pixels > -kFarOff)) return -static_cast<int>(kFarOff);  // NaN as well
  if (pixels > kFarOff) return static_cast<int>(kFarOff);
  return static_cast<int>(std::trunc(pixels));
}

bool InsideRanges(double x, double y, const PlotRanges& ranges) {
  return ranges.xMin <= x && x <= ranges.xMax && ranges.yMin <= y && y <= ranges.yMax;
}

}  // namespace

PlotScale PlotScaleFor(const PlotRectangle& rectangle, const PlotRanges& ranges) {
  PlotScale scale;
  scale.xScale = (rectangle.x1 - rectangle.x0) / (ranges.xMax - ranges.xMin);
  scale.yScale = (rectangle.y0 - rectangle.y1) / (ranges.yMax - ranges.yMin);
  return scale;
}

void FillPlotArea(Canvas& canvas, const PlotRectangle& rectangle, int areaColour) {
  // One vertical line per column.
  SetColour(canvas, areaColour);
  for (int i = 0; i <= rectangle.x1 - rectangle.x0; ++i)
    DrawLine(canvas, rectangle.x0 + i, rectangle.y0, rectangle.x0 + i, rectangle.y1);
}

void DrawPlotBorder(Canvas& canvas, const PlotRectangle& rectangle, int frameColour) {
  const int x0 = rectangle.x0, y0 = rectangle.y0, x1 = rectangle.x1, y1 = rectangle.y1;
  SetColour(canvas, frameColour);
  DrawLine(canvas, x0, y0, x1, y0);
  DrawLine(canvas, x0, y0, x0, y1);
  DrawLine(canvas, x0, y1, x1, y1);
  DrawLine(canvas, x1, y1, x1, y0);
}

void DrawPlotGrid(Canvas& canvas, const PlotRectangle& rectangle, int frameColour, PlotScale scale, double xStep,
                  double yStep) {
  const int x0 = rectangle.x0, y0 = rectangle.y0, x1 = rectangle.x1, y1 = rectangle.y1;
  const double dx = scale.xScale * xStep;  // pixels per grid step
  const double dy = scale.yScale * yStep;
  if (!IsDrawableStep(dx) || !IsDrawableStep(dy)) return;
  // Vertical grid lines: dots a fifth of the vertical step apart, the first
  // line one step right of the left edge, none on the right edge.
  double x = x0 + dx;
  double y = y0 - dy / 5;
  while (x < x1) {
    while (y > y1) {
      PutPixel(canvas, RoundToPixel(x), RoundToPixel(y), frameColour);
      y = y - dy / 5;
    }
    y = y0 - dy / 5;
    x = x + dx;
  }
  // Horizontal grid lines likewise.
  x = x0 + dx / 5;
  y = y0 - dy;
  while (y > y1) {
    while (x < x1) {
      PutPixel(canvas, RoundToPixel(x), RoundToPixel(y), frameColour);
      x = x + dx / 5;
    }
    x = x0 + dx / 5;
    y = y - dy;
  }
}

void DrawPlotLabels(Canvas& canvas, const PlotRectangle& rectangle, const PlotRanges& ranges, PlotScale scale,
                    double xStep, double yStep, const PlotTitles& titles) {
  const int x0 = rectangle.x0, y0 = rectangle.y0, x1 = rectangle.x1, y1 = rectangle.y1;
  const double dx = scale.xScale * xStep;
  const double dy = scale.yScale * yStep;
  // Scale labels, each left out where it would run into its axis title.
  const int xTitleWidth = TextWidth(titles.xAxis);
  bool labelled = false;
  int lastLabelEnd = 0;  // right of the last scale label drawn
  if (IsDrawableStep(dx)) {
    const int nx = static_cast<int>(std::trunc((ranges.xMax - ranges.xMin) / xStep));
    for (int m = 0; m <= nx; ++m) {
      if (x0 + dx * m < x1 - xTitleWidth - 10) {
        const std::string label = Fixed(ranges.xMin + m * xStep, 2, 0);
        OutTextXY(canvas, x0 + RoundToPixel(dx * m), y0 + 3, label);
        labelled = true;
        lastLabelEnd = x0 + RoundToPixel(dx * m) + TextWidth(label);
      }
    }
  }
  // A title that would touch the last label ("40Темпер.") moves right by
  // the least that reads as two words: one blank glyph after the label.
  int xTitleLeft = x1 - xTitleWidth;
  if (labelled && xTitleLeft <= lastLabelEnd) xTitleLeft = lastLabelEnd + 8;
  OutTextXY(canvas, xTitleLeft, y0 + 3, titles.xAxis);
  OutTextXY(canvas, x0 - TextWidth(titles.yAxis) - 1, y1 + 3, titles.yAxis);
  if (IsDrawableStep(dy)) {
    const int ny = static_cast<int>(std::trunc((ranges.yMax - ranges.yMin) / yStep));
    for (int m = 0; m <= ny; ++m) {
      if (y0 - dy * m - 5 > y1 + TextHeight(titles.yAxis) + 3) {
        const std::string label = Fixed(ranges.yMin + m * yStep, 4, 1);
        OutTextXY(canvas, x0 - TextWidth(label) - 1, y0 - RoundToPixel(dy * m) - 5, label);
      }
    }
  }
  OutTextXY(canvas, (x1 - x0) / 2 + x0 - TextWidth(titles.plot) / 2, y1 - 15, titles.plot);
}

PlotScale DrawPlotFrame(Canvas& canvas, const PlotRectangle& rectangle, const PlotRanges& ranges, double xStep,
                        double yStep, const PlotTitles& titles, PlotColours colours) {
  FillPlotArea(canvas, rectangle, colours.area);
  DrawPlotBorder(canvas, rectangle, colours.frame);
  const PlotScale scale = PlotScaleFor(rectangle, ranges);
  DrawPlotGrid(canvas, rectangle, colours.frame, scale, xStep, yStep);
  DrawPlotLabels(canvas, rectangle, ranges, scale, xStep, yStep, titles);
  return scale;
}

void DrawCurve(Canvas& canvas, std::span<const double> xValues, std::span<const double> yValues, int count,
               const PlotRectangle& rectangle, const PlotRanges& ranges, PlotScale scale, int curveColour) {
  const std::size_t pointCount =
      std::min({count > 0 ? static_cast<std::size_t>(count) : std::size_t{0}, xValues.size(), yValues.size()});
  const auto pixelX = [&](std::size_t p) {
    return rectangle.x0 + TruncatedOffset((xValues[p] - ranges.xMin) * scale.xScale);
  };
  const auto pixelY = [&](std::size_t p) {
    return rectangle.y0 - TruncatedOffset((yValues[p] - ranges.yMin) * scale.yScale);
  };

  // The first point: right of xMin and within the y range (xMax is not
  // looked at here).
  std::size_t first = 0;
  while (first < pointCount &&
         !(xValues[first] >= ranges.xMin && ranges.yMin <= yValues[first] && yValues[first] <= ranges.yMax))
    ++first;
  if (first == pointCount) return;

  PutPixel(canvas, pixelX(first), pixelY(first), curveColour);
  MoveTo(canvas, pixelX(first), pixelY(first));
  SetColour(canvas, curveColour);
  for (std::size_t q = first; q < pointCount; ++q) {
    const int px = pixelX(q), py = pixelY(q);
    if (InsideRanges(xValues[q], yValues[q], ranges)) DrawLine(canvas, canvas.currentX, canvas.currentY, px, py);
    MoveTo(canvas, px, py);
  }
}
