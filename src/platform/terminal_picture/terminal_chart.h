#pragma once
// The chart inside the terminal, for when no window can be opened: the
// canvas as a sixel, kitty or iTerm2 image, or as coloured block and
// braille symbols, made by the image-to-text library from the canvas's
// colours. The canvas's pixels are meant for a 4:3 screen, so the picture
// keeps that shape within the cells it is given.
#include <string>
#include <string_view>

#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_display.h"
#include "platform/terminal_picture/chart_form.h"
#include "platform/terminal_picture/terminal_size.h"
#include "platform/terminal_picture/terminal_takeover.h"

// The cells a picture takes.
struct ChartCells {
  int columns = 0, rows = 0;
};

// The largest 4:3 area within columns x rows cells of the given size in
// pixels (0 when the terminal does not tell: cells are then taken as twice
// as tall as wide).
ChartCells FitChartCells(const TerminalSize& terminal);

// The bytes that draw the canvas at the cursor: rows of symbols with colour
// sequences, separated by "\n", or one image in the form's protocol. Empty
// for kWindow, kText (drawn from the plot, not the canvas) and kStatusOnly.
std::string RenderCanvasForTerminal(const Canvas& canvas, ChartForm form, int columns, int rows,
                                    ChartColourDepth colours, int cellWidthPixels = 0, int cellHeightPixels = 0);

// Shows the canvas in the terminal behind fd (standard output in the
// program), at the top left of the screen, the cursor hidden, within
// columns x rows cells. It writes past the curses library, so curses does
// not know what is on the screen: after Close, which deletes kitty images,
// clears the screen and shows the cursor again, the caller redraws its
// text screen in full.
struct TerminalChartDisplay final : CanvasDisplay {
  TerminalChartDisplay(int fd, ChartForm form, int columns, int rows, ChartColourDepth colours);

  void Show(const Canvas& canvas) override;
  void Close() override;

  int fd;
  ChartForm form;
  int columns, rows;
  ChartColourDepth colours;
  int cellWidthPixels = 0, cellHeightPixels = 0;  // from the terminal's window size, when it gives one
  bool shown = false;
};

// The canvas's picture on the whole terminal: the picture in all rows but
// the last, which holds a note, the text screen cleared from behind it,
// and the picture drawn anew to fit whenever FitToTerminal finds the
// terminal's size changed.
struct TerminalCanvasScreen final : CanvasDisplay {
  TerminalCanvasScreen(int fd, ChartForm form, ChartColourDepth colours);

  void Show(const Canvas& canvas) override;
  void Close() override;
  // The note in the last row, CP866.
  void Note(std::string_view cp866);
  // Called whenever keys are looked for.
  void FitToTerminal();

  TerminalTakeover takeover;
  TerminalChartDisplay picture;
  const Canvas* last = nullptr;
};
