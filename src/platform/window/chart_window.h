#pragma once
// The chart in a window of its own on the desktop. The 640 x 350 canvas is
// meant for a 4:3 screen, so its pixels are taller than wide: the
// window shows the canvas stretched to 4:3 (each row 480/350 of a column's
// width), as large as the window allows and centred, pixel edges kept sharp.
// The window can be resized; it redraws itself whenever keys are awaited or
// looked for. Keys pressed in the window are the keys of the program; the
// window's close button counts as Esc, then and at every later read.
//
// Only one chart window is open at a time. Close destroys the window and
// ends the video part of the windowing library; the destructor closes too.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_display.h"
#include "platform/screen/key_source.h"

// The window's picture as the renderer holds it, for checking what is shown.
struct WindowPicture {
  int width = 0, height = 0;
  std::vector<RgbColour> pixels;  // row after row from the top left
  // Where the canvas lies in it, in window pixels.
  int chartLeft = 0, chartTop = 0, chartWidth = 0, chartHeight = 0;
};

struct ChartWindow : CanvasDisplay, KeySource {
  // Draws the last canvas shown again and reads the result back.
  virtual WindowPicture ReadBackPicture() = 0;
};

// Opens the window, or gives nullptr when there is no display to open it on
// (the reason is not printed: the terminal belongs to the text screens).
std::unique_ptr<ChartWindow> OpenChartWindow();
