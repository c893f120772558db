/*
 * Decides where the chart appears and wraps that place in a ChartShow: a desktop window, a picture
 * on the terminal or a drawing in character cells. Plots go in through Surface() and keys come out
 * through Keys(). In the two terminal forms the key source also watches the terminal's size, so
 * the redraw after a resize happens while somebody polls or waits for a key. Each show borrows the
 * KeySource of the TextUi, which must outlive it.
 */
#include "shell/chart_show.h"

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include <unistd.h>

#include "chart/chart_canvas.h"
#include "chart/chart_cells.h"
#include "platform/terminal/curses_terminal.h"
#include "platform/terminal_picture/chart_form.h"
#include "platform/window/chart_window.h"
#include "platform/screen/merged_keys.h"
#include "platform/terminal_picture/terminal_chart.h"

namespace {

struct WindowShow final : ChartShow {
  // After the move the parameter window is empty, so keys and surface must take this->window, the
  // member.
  WindowShow(std::unique_ptr<ChartWindow> window, KeySource& terminalKeys)
      : window(std::move(window)), keys(*this->window, terminalKeys), surface(*canvas, *this->window) {}
  ChartSurface& Surface() override { return surface; }
  // The ChartWindow object stays until the show is destroyed, because keys and surface still refer
  // to it.
  void Close() override { window->Close(); }
  KeySource& Keys() override { return keys; }
  bool TextScreenVisible() const override { return true; }
  void Note(std::string_view) override {}

  // Members are initialised in this order: keys needs window, and surface needs both canvas and
  // window, so surface stays last.
  std::unique_ptr<ChartWindow> window;
  MergedKeys keys;
  std::unique_ptr<Canvas> canvas = std::make_unique<Canvas>();
  CanvasChartSurface surface;
};

// The picture on the whole terminal, keys from the terminal; a change of
// the terminal's size draws the picture anew to fit.
struct TerminalShow final : ChartShow, KeySource {
  TerminalShow(ChartForm form, ChartColourDepth colours, KeySource& terminalKeys)
      : screen(STDOUT_FILENO, form, colours), terminalKeys(terminalKeys) {}

  ChartSurface& Surface() override { return surface; }
  void Close() override { screen.Close(); }
  KeySource& Keys() override { return *this; }
  bool TextScreenVisible() const override { return false; }
  void Note(std::string_view cp866) override { screen.Note(cp866); }

  // Polls about 50 times a second instead of blocking in terminalKeys.ReadKey(), since a blocked
  // read would leave the picture unfitted until the next key.
  KeyCode ReadKey() override {
    while (!KeyWaiting()) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return terminalKeys.ReadKey();
  }
  bool KeyWaiting() override {
    const bool waiting = terminalKeys.KeyWaiting();
    screen.FitToTerminal();
    return waiting;
  }

  TerminalCanvasScreen screen;
  KeySource& terminalKeys;
  std::unique_ptr<Canvas> canvas = std::make_unique<Canvas>();
  // Refers to screen and canvas, so it must be declared after both.
  CanvasChartSurface surface{*canvas, screen};
};

// The chart drawn from its plot in the terminal's character cells, all of
// them, the last row the status line; drawn anew to the new size when the
// terminal's size changes.
struct TextCellShow final : ChartShow, ChartSurface, KeySource {
  TextCellShow(const ChartEnvironment& env, ChartColourDepth colours, KeySource& terminalKeys)
      : screen(STDOUT_FILENO, env.codeset, colours), repertoire(CellRepertoireOf(env)), terminalKeys(terminalKeys) {}

  ChartSurface& Surface() override { return *this; }
  void Close() override { screen.Close(); }
  KeySource& Keys() override { return *this; }
  bool TextScreenVisible() const override { return false; }
  // The note is kept, so a redraw after a resize shows it again. One that comes before the first
  // plot waits for Show to draw it.
  void Note(std::string_view cp866) override {
    note = cp866;
    if (plot) Draw();
  }
  void Show(const ChartPlot& shown) override {
    // A copy, so that a later resize or note can draw the plot without relying on the caller's
    // object.
    plot = shown;
    Draw();
  }

  KeyCode ReadKey() override {
    while (!KeyWaiting()) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return terminalKeys.ReadKey();
  }
  bool KeyWaiting() override {
    const bool waiting = terminalKeys.KeyWaiting();
    // With no plot yet a resize draws nothing.
    if (screen.takeover.Resized() && plot) Draw();
    return waiting;
  }

  // Needs a plot: Show sets it just before, and Note and KeyWaiting test for it.
  void Draw() {
    const TerminalSize& size = screen.takeover.size;
    screen.Show(DrawChartInCells(*plot, size.columns, size.rows, repertoire, note));
  }

  TerminalCellScreen screen;
  CellRepertoire repertoire;
  KeySource& terminalKeys;
  std::optional<ChartPlot> plot;  // the last shown, drawn again on a resize
  std::string note;
};

}  // namespace

std::unique_ptr<ChartShow> OpenChartShow(TextUi& ui) {
  ChartEnvironment env = CurrentChartEnvironment();
  env.declaredColours = TerminalDeclaredColours();
  // The window is really opened before the form is chosen, so windowAvailable tells the outcome of
  // the attempt and not a guess.
  std::unique_ptr<ChartWindow> window = ChartWindowAllowed(env) ? OpenChartWindow() : nullptr;
  env.windowAvailable = window != nullptr;
  const ChartForm form = ChooseChartForm(env);
  if (form == ChartForm::kWindow && window) return std::make_unique<WindowShow>(std::move(window), *ui.keys);
  // A window that opened but was not chosen goes away before a terminal show takes over the
  // screen.
  window.reset();
  // kWindow gets this far when no window could be opened. On nullptr RunChartScreen falls back to
  // showing the progress alone.
  if (form == ChartForm::kWindow || form == ChartForm::kStatusOnly) return nullptr;
  if (form == ChartForm::kText) return std::make_unique<TextCellShow>(env, ChooseChartColours(env), *ui.keys);
  return std::make_unique<TerminalShow>(form, ChooseChartColours(env), *ui.keys);
}
