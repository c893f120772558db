#pragma once
// A canvas for the display tests: every pixel differs from its right and
// lower neighbours, and every colour index occurs.
#include <cstddef>
#include <cstdint>

#include "platform/canvas/canvas.h"

inline Canvas PatternCanvas() {
  Canvas canvas;
  for (int y = 0; y < kCanvasHeight; ++y)
    for (int x = 0; x < kCanvasWidth; ++x)
      canvas.pixels[static_cast<std::size_t>(y) * kCanvasWidth + static_cast<std::size_t>(x)] =
          static_cast<std::uint8_t>((x * 7 + y * 3 + x / 16) % 16);
  return canvas;
}
