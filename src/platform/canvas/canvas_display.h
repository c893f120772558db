#pragma once
// Something that shows the canvas to the user: a window, the terminal's own
// graphics or symbols. Show is called whenever the picture has grown (each
// curve at least) and once more at the end; Close puts back whatever the
// display took over (the window closed, the terminal's text screen intact).
#include "platform/canvas/canvas.h"

struct CanvasDisplay {
  virtual ~CanvasDisplay() = default;
  virtual void Show(const Canvas& canvas) = 0;
  virtual void Close() = 0;
};
