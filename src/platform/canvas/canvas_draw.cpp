#include "platform/canvas/canvas_draw.h"

#include <cstdint>
#include <cstdlib>
#include <utility>

#include "platform/canvas/font_8x8.h"

namespace {

constexpr int kFontSize = 8;

std::uint8_t PaletteIndex(int colour) { return static_cast<std::uint8_t>(colour & 0x0F); }

// Coordinates in 64 bits, so that positions far off the canvas (a glyph
// beyond the edge, a line's far end) never overflow on the way.
void SetPixelClipped(Canvas& canvas, long long x, long long y, std::uint8_t colour) {
  if (x < 0 || y < 0 || x >= kCanvasWidth || y >= kCanvasHeight) return;
  canvas.pixels[static_cast<std::size_t>(y) * kCanvasWidth + static_cast<std::size_t>(x)] = colour;
}

}  // namespace

void SetColour(Canvas& canvas, int colour) { canvas.drawColour = PaletteIndex(colour); }

void SetBackgroundColour(Canvas& canvas, int colour) { canvas.backgroundColour = PaletteIndex(colour); }

void ClearCanvas(Canvas& canvas) {
  canvas.pixels.fill(PaletteIndex(canvas.backgroundColour));
  canvas.currentX = 0;
  canvas.currentY = 0;
}

void PutPixel(Canvas& canvas, int x, int y, int colour) { SetPixelClipped(canvas, x, y, PaletteIndex(colour)); }

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): two points, x before y
void DrawLine(Canvas& canvas, int x0, int y0, int x1, int y1) {
  const std::uint8_t colour = PaletteIndex(canvas.drawColour);
  long long ax = x0, ay = y0, bx = x1, by = y1;
  const bool steep = std::llabs(by - ay) > std::llabs(bx - ax);
  // Step along the longer axis ("major"), from the end with the smaller
  // major coordinate.
  if (steep) {
    std::swap(ax, ay);
    std::swap(bx, by);
  }
  if (ax > bx) {
    std::swap(ax, bx);
    std::swap(ay, by);
  }
  const long long major = bx - ax;
  const long long minor = std::llabs(by - ay);
  const long long minorStep = by >= ay ? 1 : -1;
  // error = 2 * (true minor offset - drawn minor offset) * major; the minor
  // coordinate steps once the true line is more than half a pixel away.
  long long error = 0;
  long long m = ay;
  for (long long k = ax; k <= bx; ++k) {
    if (steep)
      SetPixelClipped(canvas, m, k, colour);
    else
      SetPixelClipped(canvas, k, m, colour);
    error += 2 * minor;
    if (error > major) {
      m += minorStep;
      error -= 2 * major;
    }
  }
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): x, y of a point
void MoveTo(Canvas& canvas, int x, int y) {
  canvas.currentX = x;
  canvas.currentY = y;
}

void LineTo(Canvas& canvas, int x, int y) {
  DrawLine(canvas, canvas.currentX, canvas.currentY, x, y);
  MoveTo(canvas, x, y);
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the corners, x before y
void Bar(Canvas& canvas, int left, int top, int right, int bottom) {
  constexpr std::uint8_t kDefaultFillColour = 15;
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  // Only the part on the canvas is visited.
  const int fromX = left < 0 ? 0 : left;
  const int toX = right >= kCanvasWidth ? kCanvasWidth - 1 : right;
  const int fromY = top < 0 ? 0 : top;
  const int toY = bottom >= kCanvasHeight ? kCanvasHeight - 1 : bottom;
  for (int y = fromY; y <= toY; ++y)
    for (int x = fromX; x <= toX; ++x) SetPixelClipped(canvas, x, y, kDefaultFillColour);
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): x, y of a point
void OutTextXY(Canvas& canvas, int x, int y, std::string_view cp866Text) {
  const std::uint8_t colour = PaletteIndex(canvas.drawColour);
  long long left = x;
  for (const char byte : cp866Text) {
    if (left >= kCanvasWidth) break;
    if (left + kFontSize > 0) {
      const Glyph8x8& glyph = kFont8x8Cp866[static_cast<unsigned char>(byte)];
      for (int row = 0; row < kFontSize; ++row)
        for (int column = 0; column < kFontSize; ++column)
          if ((glyph[static_cast<std::size_t>(row)] & (0x80 >> column)) != 0)
            SetPixelClipped(canvas, left + column, static_cast<long long>(y) + row, colour);
    }
    left += kFontSize;
  }
}

int TextWidth(std::string_view cp866Text) { return kFontSize * static_cast<int>(cp866Text.size()); }

int TextHeight(std::string_view) { return kFontSize; }
