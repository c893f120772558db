#pragma once
// The 640 x 350 graphics page of 16 colours the chart is drawn on: one colour
// index (0..15 of the standard palette) per pixel, row after row from the top
// left, y growing downwards. The drawing state (colours, current position)
// lives with the pixels. The canvas is the one truth: a window, an image file
// or the terminal only show it.
#include <array>
#include <cstdint>

inline constexpr int kCanvasWidth = 640;
inline constexpr int kCanvasHeight = 350;

struct Canvas {
  std::array<std::uint8_t, kCanvasWidth * kCanvasHeight> pixels{};  // colour indices 0..15
  std::uint8_t drawColour = 15;
  std::uint8_t backgroundColour = 0;
  int currentX = 0, currentY = 0;  // the current position of MoveTo / LineTo
};

inline std::uint8_t PixelAt(const Canvas& canvas, int x, int y) {
  return canvas.pixels[static_cast<std::size_t>(y) * kCanvasWidth + static_cast<std::size_t>(x)];
}

struct RgbColour {
  std::uint8_t r, g, b;
};

// The standard 16-colour palette in its usual order (0 black, 1 blue, ...
// 7 light grey, 8 dark grey, ... 15 white).
inline constexpr std::array<RgbColour, 16> kStandardPalette = {{
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
}};
