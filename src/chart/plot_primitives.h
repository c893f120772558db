#pragma once
// A framed plot with a dotted grid and scale labels, and the curves drawn
// into it, on the canvas. The plot knows nothing of what it shows.
#include <span>
#include <string_view>

#include "platform/canvas/canvas.h"

// The plotting rectangle in pixels, y growing downwards (y0 > y1).
struct PlotRectangle {
  int x0 = 0;  // left
  int y0 = 0;  // bottom
  int x1 = 0;  // right
  int y1 = 0;  // top
};

// The values at the rectangle's edges.
struct PlotRanges {
  double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
};

// Pixels per unit along each axis, as the frame was drawn.
struct PlotScale {
  double xScale = 0, yScale = 0;
};

// Texts in code page 866.
struct PlotTitles {
  std::string_view xAxis;  // right-aligned under the right end of the bottom edge (see DrawPlotLabels)
  std::string_view yAxis;  // left of the top left corner
  std::string_view plot;   // centred above the frame
};

// The frame's parts, each one job; DrawPlotFrame below draws them all.
// Pixels per unit along each axis for the rectangle and its ranges.
PlotScale PlotScaleFor(const PlotRectangle& rectangle, const PlotRanges& ranges);
// Fills the rectangle in areaColour.
void FillPlotArea(Canvas& canvas, const PlotRectangle& rectangle, int areaColour);
// The four edges in frameColour; the drawing colour is left at frameColour.
void DrawPlotBorder(Canvas& canvas, const PlotRectangle& rectangle, int frameColour);
// A dotted grid every xStep / yStep inside the rectangle, in frameColour;
// none at all when either step comes to less than one pixel (or is no
// positive number).
void DrawPlotGrid(Canvas& canvas, const PlotRectangle& rectangle, int frameColour, PlotScale scale, double xStep,
                  double yStep);
// The scale labels and the titles in the drawing colour; an axis whose step
// comes to less than one pixel gets no labels. A temperature title that
// would touch the last scale label is moved right, one glyph clear of it.
void DrawPlotLabels(Canvas& canvas, const PlotRectangle& rectangle, const PlotRanges& ranges, PlotScale scale,
                    double xStep, double yStep, const PlotTitles& titles);

// The colours of the frame (its lines, grid, labels and titles) and of the
// area inside it.
struct PlotColours {
  int frame;
  int area;
};

// Fills the rectangle in the area colour, draws the frame, a dotted grid
// every xStep / yStep inside it and the scale labels and titles in the frame
// colour, and returns the scale the curves are to be drawn with. The drawing
// colour is left at the frame colour. An axis whose grid step comes to less
// than one pixel (or is no positive number) gets no grid lines and no labels.
PlotScale DrawPlotFrame(Canvas& canvas, const PlotRectangle& rectangle, const PlotRanges& ranges, double xStep,
                        double yStep, const PlotTitles& titles, PlotColours colours);

// Draws the curve through the first count points of xValues / yValues
// (no more than the lists hold) in curveColour. A segment is drawn into
// every point inside the ranges, from the previous point wherever that
// lies; a point outside the ranges gets no segment into it, and the curve
// starts at the first point inside (with x at or right of xMin). Draws
// nothing, and leaves the drawing colour alone, when no point qualifies;
// otherwise leaves the drawing colour at curveColour. Only the rectangle's
// left and bottom edges are used.
void DrawCurve(Canvas& canvas, std::span<const double> xValues, std::span<const double> yValues, int count,
               const PlotRectangle& rectangle, const PlotRanges& ranges, PlotScale scale, int curveColour);
