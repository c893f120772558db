#include "chart/mass_chart.h"

#include <array>
#include <vector>

#include "platform/files/file_error.h"
#include "platform/screen/key_command.h"
#include "chart/chart_conditions.h"
#include "nomogram/protocol.h"
#include "chains/chains.h"

namespace {

constexpr PlotRanges kPlotRanges{-20, 50, 120, 220};
constexpr double kTemperatureStep = 10;
constexpr double kMassStep = 10;
constexpr int kFirstCurveColour = 10;
constexpr int kPointCapacity = 300;

void Show(const MassChartRun& run, const ChartPlot& plot) {
  run.surface.Show(plot);
  if (run.stageReached) run.stageReached(plot.stage);
}

// The mass of one point, or false when its calculation failed. Its protocol
// lines are kept in lines.
bool PointMass(const MassChartRun& run, const HeldConditions& held, MemoryProtocol& lines, double& mass) {
  if (run.kind == TakeoffOrLanding::kTakeoff) {
    const TakeoffMassChain chain = RunTakeoffMassChain(held, run.data, lines, run.calculations);
    mass = chain.startLimitedMass;
    return chain.calcError == kCalcOk;
  }
  const LandingMassChain chain =
      RunLandingMassChain(held, run.alternateAirfield, run.data, lines, run.calculations);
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

}  // namespace

void RunMassChart(const MassChartRun& run) {
  // The points vary a copy: the user's conditions stay as entered.
  HeldConditions held = run.held;
  ChartPlot plot;
  plot.kind = run.kind == TakeoffOrLanding::kTakeoff ? TakeoffOrLanding::kTakeoff : TakeoffOrLanding::kLanding;
  plot.ranges = kPlotRanges;
  plot.temperatureStep = kTemperatureStep;
  plot.massStep = kMassStep;
  plot.winds = {10.0, 5.0, 0.0, -5.0};
  plot.colours = {kFirstCurveColour, kFirstCurveColour + 1, kFirstCurveColour + 2, kFirstCurveColour + 3};
  plot.conditions = ChartConditionsLine(held, plot.kind, run.alternateAirfield);
  Show(run, plot);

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
        valid = PointMass(run, held, lines, mass);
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
    plot.curves.push_back({held.headWind, curveColour,
                           std::vector<double>(temperatures.begin(), temperatures.begin() + pointCount),
                           std::vector<double>(masses.begin(), masses.begin() + pointCount)});
    run.surface.Show(plot);
    held.headWind -= 5.0;
    ++curveColour;
  }

  ReplaceProtocolLines(run.protocol, lines);
  plot.stage = interrupted ? ChartStage::kInterrupted : ChartStage::kFinished;
  plot.interruptedWind = held.headWind;
  Show(run, plot);
  run.keys.ReadKey();
}
