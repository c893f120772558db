#include "shell/chart_show.h"

#include <chrono>
#include <string>
#include <thread>

#include <sys/ioctl.h>
#include <unistd.h>

#include "platform/terminal_picture/chart_form.h"
#include "platform/window/chart_window.h"
#include "platform/text/cp866.h"
#include "platform/screen/merged_keys.h"
#include "platform/terminal_picture/terminal_chart.h"

namespace {

struct WindowShow final : ChartShow {
  WindowShow(std::unique_ptr<ChartWindow> window, KeySource& terminalKeys)
      : window(std::move(window)), keys(*this->window, terminalKeys) {}
  CanvasDisplay& Display() override { return *window; }
  KeySource& Keys() override { return keys; }
  bool TextScreenVisible() const override { return true; }
  void Note(std::string_view) override {}

  std::unique_ptr<ChartWindow> window;
  MergedKeys keys;
};

struct TerminalSize {
  int columns = 80, rows = 25;
  bool operator==(const TerminalSize&) const = default;
};

TerminalSize CurrentTerminalSize() {
  winsize size{};
  TerminalSize s;
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0) {
    s.columns = size.ws_col;
    s.rows = size.ws_row;
  }
  return s;
}

// The picture in the terminal, in all but its last row, which holds the
// note. A change of the terminal's size draws the picture anew to fit.
struct TerminalShow final : ChartShow, CanvasDisplay, KeySource {
  TerminalShow(ChartForm form, ChartColourDepth colours, KeySource& terminalKeys)
      : size(CurrentTerminalSize()),
        picture(STDOUT_FILENO, form, size.columns, size.rows - 1, colours),
        terminalKeys(terminalKeys) {}

  CanvasDisplay& Display() override { return *this; }
  KeySource& Keys() override { return *this; }
  bool TextScreenVisible() const override { return false; }
  void Note(std::string_view cp866) override {
    note = Utf8FromCp866(cp866);
    WriteNote();
  }

  void Show(const Canvas& canvas) override {
    if (last == nullptr) Write("\x1b[0m\x1b[2J");  // the text screen goes from behind the picture
    last = &canvas;
    picture.Show(canvas);
    WriteNote();
  }
  void Close() override { picture.Close(); }

  KeyCode ReadKey() override {
    while (!KeyWaiting()) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return terminalKeys.ReadKey();
  }
  bool KeyWaiting() override {
    const bool waiting = terminalKeys.KeyWaiting();
    FitToTerminal();
    return waiting;
  }

  void FitToTerminal() {
    const TerminalSize now = CurrentTerminalSize();
    if (now == size || last == nullptr) return;
    size = now;
    picture.Close();
    picture.columns = size.columns;
    picture.rows = size.rows - 1;
    Show(*last);
  }

  void WriteNote() {
    if (!note.empty()) Write("\x1b[" + std::to_string(size.rows) + ";1H\x1b[0m\x1b[2K" + note);
  }

  // Straight to the terminal, past curses; a lost write only spoils the picture.
  static void Write(const std::string& bytes) {
    [[maybe_unused]] const ssize_t written = write(STDOUT_FILENO, bytes.data(), bytes.size());
  }

  TerminalSize size;
  TerminalChartDisplay picture;
  KeySource& terminalKeys;
  const Canvas* last = nullptr;
  std::string note;
};

}  // namespace

std::unique_ptr<ChartShow> OpenChartShow(TextUi& ui) {
  ChartEnvironment env = CurrentChartEnvironment();
  std::unique_ptr<ChartWindow> window = ChartWindowAllowed(env) ? OpenChartWindow() : nullptr;
  env.windowAvailable = window != nullptr;
  const ChartForm form = ChooseChartForm(env);
  if (form == ChartForm::kWindow && window) return std::make_unique<WindowShow>(std::move(window), *ui.keys);
  window.reset();
  if (form == ChartForm::kWindow || form == ChartForm::kStatusOnly) return nullptr;
  return std::make_unique<TerminalShow>(form, ChooseChartColours(env), *ui.keys);
}
