#include "shell/chart_screen.h"

#include <string>

#include "platform/canvas/canvas.h"
#include "platform/text/cp866.h"
#include "platform/png/png_writer.h"
#include "shell/journal_entry.h"
#include "shell/screen_colours.h"
#include "chart/chart_canvas.h"
#include "chart/mass_chart.h"

namespace {

// No picture: the chart is computed, saved and told about on the text screen.
struct ProgressOnlyShow final : ChartShow, ChartSurface {
  explicit ProgressOnlyShow(KeySource& keys) : keys(keys) {}
  ChartSurface& Surface() override { return *this; }
  void Close() override {}
  KeySource& Keys() override { return keys; }
  bool TextScreenVisible() const override { return true; }
  void Note(std::string_view) override {}
  void Show(const ChartPlot&) override {}
  KeySource& keys;
};

// Passes the plot on and keeps it, for the picture saved at the end.
struct KeptPlotSurface final : ChartSurface {
  explicit KeptPlotSurface(ChartSurface& shown) : shown(shown) {}
  void Show(const ChartPlot& plot) override {
    last = &plot;
    shown.Show(plot);
  }
  ChartSurface& shown;
  const ChartPlot* last = nullptr;
};

const char* StageText(ChartStage stage) {
  switch (stage) {
    case ChartStage::kComputing: return " Идет расчет графика. Esc - прервать расчет ";
    case ChartStage::kFinished: return " Расчет окончен. Нажмите любую клавишу ";
    case ChartStage::kInterrupted: return " Расчет прерван по Esc. Нажмите любую клавишу ";
  }
  return "";
}

void ShowProgress(TextUi& ui, bool pictureShown, ChartStage stage, const std::string& note) {
  ui.textAttr = kNormalAttr;
  ClearScreen(ui);
  HideCursor(ui);
  DrawFramedBox(ui, 1, 1, 80, 25, kFrameAttr, kFrameAttr, Cp(" Зависимость максимально допустимой массы от температуры "));
  WriteCentred(ui, Cp(pictureShown ? " График показан в отдельном окне "
                                   : " Показать график на этом терминале нельзя "),
               8, kPromptAttr);
  WriteCentred(ui, Cp(StageText(stage)), 12, kWaitingAttr);
  if (!note.empty()) WriteCentred(ui, note, 15, kPromptAttr);
  UpdateScreen(ui);
}

}  // namespace

void RunChartScreen(Shell& shell, TakeoffOrLanding kind) {
  TextUi& ui = shell.ui;
  std::unique_ptr<ChartShow> show = shell.setup.openChartShow ? shell.setup.openChartShow(ui) : nullptr;
  const bool pictureShown = show != nullptr;
  if (!show) show = std::make_unique<ProgressOnlyShow>(*ui.keys);
  KeptPlotSurface surface(show->Surface());
  const std::string imagePath = shell.setup.chartImagePath;

  std::string note;
  const auto stageReached = [&](ChartStage stage) {
    if (stage != ChartStage::kComputing && surface.last != nullptr) {
      // Every finished or interrupted chart is kept as a picture; a file
      // that cannot be written is told in one line, the chart stays shown.
      auto canvas = std::make_unique<Canvas>();
      DrawChartOnCanvas(*canvas, *surface.last, ChartCanvasUse::kFile);
      const PngWriteResult written = WriteCanvasPng(*canvas, imagePath);
      note = written.ok ? Cp(" График записан в файл ") + imagePath + " " : " " + written.message + " ";
      if (written.ok) JournalChartWritten(shell, kind, imagePath);
      if (!show->TextScreenVisible()) show->Note(note);
    }
    if (show->TextScreenVisible()) ShowProgress(ui, pictureShown, stage, note);
  };
  RunMassChart({shell.held, kind, shell.alternateAirfield, shell.setup.data, shell.protocol,
                shell.setup.calculations, show->Keys(), surface, stageReached});
  show->Close();
  show.reset();
  ShowCursor(ui);
  ui.device->Redraw();  // a picture in the terminal went past the text screen
}
