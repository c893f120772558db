#include "chart/mass_chart.h"

#include <array>

#include "platform/canvas/canvas_draw.h"
#include "platform/text/cp866.h"
#include "platform/files/file_error.h"
#include "platform/screen/key_command.h"
#include "chart/plot_primitives.h"
#include "nomogram/protocol.h"
#include "chains/chains.h"

namespace {

constexpr PlotRectangle kPlotRectangle{100, 300, 600, 20};
constexpr PlotRanges kPlotRanges{-20, 50, 120, 220};
constexpr double kTemperatureStep = 10;
constexpr double kMassStep = 10;
constexpr int kFrameColour = 15;
constexpr int kAreaColour = 7;
constexpr int kFirstCurveColour = 10;
constexpr int kTextLeft = 150;
constexpr int kPointCapacity = 300;

void Show(const MassChartRun& run, ChartStage stage) {
  run.display.Show(run.canvas);
  if (run.stageReached) run.stageReached(stage);
}

// The mass of one point, or false when its calculation failed. Its protocol
// lines are kept in lines.
bool PointMass(const MassChartRun& run, MemoryProtocol& lines, double& mass) {
  if (run.kind == TableKind::kTakeoff) {
    const TakeoffMassChain chain = RunTakeoffMassChain(run.held, run.data, lines, run.calculations);
    mass = chain.startLimitedMass;
    return chain.calcError == kCalcOk;
  }
  const LandingMassChain chain =
      RunLandingMassChain(run.held, run.alternateAirfield, run.data, lines, run.calculations);
  mass = chain.maxLandingMass;
  return chain.calcError == kCalcOk;
}

// The protocol file as the manual's chart leaves it: emptied before every
// point, so holding the lines of the last point computed. The file is
// written once, when the chart stops (or a point's data file fails), not at
// every point: the same file in the end, and never one half-written.
void ReplaceProtocolLines(ProtocolFile& protocol, const MemoryProtocol& lines) {
  protocol.Rewrite();
  for (const std::string& line : lines.lines) protocol.Line(line);
  protocol.CalculationEnded();
}

void FinalMessage(Canvas& canvas, int barRight, const char* textUtf8) {
  SetColour(canvas, 7);  // the bar keeps the default solid white fill
  Bar(canvas, kTextLeft, 340, barRight, 350);
  SetColour(canvas, 0);
  OutTextXY(canvas, kTextLeft, 341, Cp(textUtf8));
}

}  // namespace

void RunMassChart(const MassChartRun& run) {
  Canvas& canvas = run.canvas;
  HeldConditions& held = run.held;

  SetColour(canvas, 1);
  SetBackgroundColour(canvas, 0);
  ClearCanvas(canvas);
  const std::string xTitle = Cp("Темпер."), yTitle = Cp("Масса");
  const std::string title = Cp("Зависимость максимально допустимой массы от температуры");
  const PlotScale scale = DrawPlotFrame(canvas, kPlotRectangle, kPlotRanges, kTemperatureStep, kMassStep,
                                        {xTitle, yTitle, title}, kFrameColour, kAreaColour);
  SetColour(canvas, 15);
  OutTextXY(canvas, kTextLeft, 320, Cp("Кривые соответствуют ветру +10, +5, 0, -5  м/с."));
  OutTextXY(canvas, kTextLeft, 330,
            Cp(run.kind == TableKind::kTakeoff ? "Прочие условия взлета - последние введенные.  "
                                   : "Прочие условия посадки - последние введенные.  "));
  OutTextXY(canvas, kTextLeft, 340, Cp("            ИДЕТ РАСЧЕТ                       "));
  Show(run, ChartStage::kComputing);

  std::array<double, kPointCapacity> temperatures{};
  std::array<double, kPointCapacity> masses{};
  int curveColour = kFirstCurveColour;
  bool interrupted = false;
  MemoryProtocol lines;  // of the point being computed
  held.headWind = 10.0;
  while (!interrupted && held.headWind >= -5.0) {
    held.airTemperature = -20.0;
    int pointCount = 0;
    while (held.airTemperature < 50.0) {
      lines.lines.clear();
      double mass = 0;
      bool valid = false;
      try {
        valid = PointMass(run, lines, mass);
      } catch (const FileIoError&) {
        ReplaceProtocolLines(run.protocol, lines);
        throw;
      }
      if (run.keys.KeyWaiting() && ReadKeyCommand(run.keys) == kCmdEsc) {
        interrupted = true;
        break;
      }
      if (valid && pointCount < kPointCapacity) {
        temperatures[pointCount] = held.airTemperature;
        masses[pointCount] = mass;
        ++pointCount;
      }
      held.airTemperature += held.airTemperature < 0 ? 2.0 : 0.5;
    }
    if (interrupted) break;
    DrawCurve(canvas, temperatures, masses, pointCount, kPlotRectangle, kPlotRanges, scale, curveColour);
    run.display.Show(canvas);
    held.headWind -= 5.0;
    ++curveColour;
  }

  ReplaceProtocolLines(run.protocol, lines);
  if (interrupted) {
    FinalMessage(canvas, 540, " РАСЧЕТ ПРЕРВАН ПО ESC , НАЖМИТЕ ЛЮБУЮ КЛАВИШУ      ");
    Show(run, ChartStage::kInterrupted);
  } else {
    FinalMessage(canvas, 500, "   РАСЧЕТ ОКОНЧЕН, НАЖМИТЕ ЛЮБУЮ КЛАВИШУ      ");
    Show(run, ChartStage::kFinished);
  }
  run.keys.ReadKey();
}
