#pragma once
// Drawing on the canvas: colours, pixels, lines, the current position,
// filled bars and text in the 8 x 8 font. Whatever falls outside the canvas
// is left out, pixel by pixel; nothing is ever written beyond the pixels.
// Colours are palette indices; only the low four bits count (0..15).
#include <string_view>

#include "platform/canvas/canvas.h"

void SetColour(Canvas& canvas, int colour);
void SetBackgroundColour(Canvas& canvas, int colour);

// Fills the canvas with the background colour and puts the current
// position at the top left corner.
void ClearCanvas(Canvas& canvas);

// Sets one pixel; a pixel off the canvas is ignored.
void PutPixel(Canvas& canvas, int x, int y, int colour);

// The line from (x0, y0) to (x1, y1) in the drawing colour, both ends set:
// integer Bresenham, one pixel per step along the longer axis. The line is
// always stepped from the end with the smaller coordinate on that axis, so
// A to B sets the same pixels as B to A; where the true line passes exactly
// midway between two pixels, the one nearer that starting end is taken.
void DrawLine(Canvas& canvas, int x0, int y0, int x1, int y1);

// The current position: MoveTo sets it; LineTo draws from it to (x, y) and
// then moves it there.
void MoveTo(Canvas& canvas, int x, int y);
void LineTo(Canvas& canvas, int x, int y);

// A filled bar, corners included (the corners may come in either order).
// The fill is the default one: solid in colour 15, whatever the drawing
// colour. The drawing colour and the current position stay as they are.
void Bar(Canvas& canvas, int left, int top, int right, int bottom);

// Text in code page 866, one glyph per byte, in the drawing colour; (x, y)
// is the top left corner of the first glyph. Only the set pixels of a glyph
// are drawn. The current position stays as it is.
void OutTextXY(Canvas& canvas, int x, int y, std::string_view cp866Text);

// The size of a text in pixels: 8 per byte across, 8 high.
int TextWidth(std::string_view cp866Text);
int TextHeight(std::string_view cp866Text);
