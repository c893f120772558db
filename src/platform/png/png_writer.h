#pragma once
// The chart saved as an image file: the 640 x 350 canvas pixel for pixel as
// an indexed PNG whose palette is the 16 standard colours. The file appears
// whole or not at all: it is written beside the target under a temporary
// name and renamed over it only after it has been written, flushed to disk
// and closed without error. On any failure the temporary file is removed
// and an existing file of that name stays exactly as it was.
#include <string>

#include "platform/canvas/canvas.h"

struct PngWriteResult {
  bool ok = false;
  std::string message;  // one line in CP866 when !ok, e.g. "Не удалось записать файл chart86.png: нет места на диске"
};

PngWriteResult WriteCanvasPng(const Canvas& canvas, const std::string& path);
