#pragma once
// The canvas as a sixel picture, drawn here rather than by chafa, which
// smooths and stretches the picture and rebuilds its palette from the
// blend: the palette is the 16 screen colours (as near as the sixel's
// percent steps give them), each canvas pixel a block of whole pixels, no
// pixel mixed with its neighbours. The block is sx wide and sy high, the
// largest of 1 x 1, 2 x 3, 3 x 4, 4 x 5, 5 x 7 ... (sy / sx near 1.37, so
// that the 640 x 350 picture is shown at 4 : 3, as the window shows it)
// that fits the pixels given; 1 x 1 when even that does not fit.
#include <string>

#include "platform/canvas/canvas.h"

struct SixelScale {
  int across = 1;  // pixels a canvas pixel is wide
  int down = 1;    // and high
};

// The largest block whose picture fits widthPixels x heightPixels.
SixelScale SixelScaleFor(int widthPixels, int heightPixels);

// DCS q ... ST: raster attributes, the palette, then the bands of six rows.
std::string SixelOfCanvas(const Canvas& canvas, SixelScale scale);
