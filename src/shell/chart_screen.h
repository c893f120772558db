#pragma once
// Space on a takeoff or landing result screen: the chart of mass against
// temperature, shown where it can be (a window, the terminal's own graphics
// or its text cells, or only its progress on the text screen), always saved as
// "chart86.png" in the current directory, and the text screen back intact
// after the final key.
#include <memory>
#include <string_view>

#include "chart/chart_plot.h"
#include "platform/screen/key_source.h"
#include "shell/shell_context.h"
#include "tables/table_request.h"

inline constexpr const char* kChartImageFileName = "chart86.png";

// Where the chart is shown while it is computed and until the final key.
struct ChartShow {
  virtual ~ChartShow() = default;
  virtual ChartSurface& Surface() = 0;
  // Puts back what the show took over (the window closed, the terminal's
  // screen cleared for the text screen to be redrawn).
  virtual void Close() = 0;
  virtual KeySource& Keys() = 0;  // the keys of the program while the chart is up
  // True when the text screen stays visible beside the picture (a window, or
  // no picture at all): the text screen then tells how far the chart is.
  virtual bool TextScreenVisible() const = 0;
  // A one-line note (CP866) where the picture leaves room, when the text
  // screen is covered.
  virtual void Note(std::string_view cp866) = 0;
};

void RunChartScreen(Shell& shell, TakeoffOrLanding kind);
