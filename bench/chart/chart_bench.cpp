// A whole takeoff chart on the bundled data file, as Space runs it: 440
// points, each opening and reading the data file, the protocol file emptied
// before each point, the curves drawn and the picture saved as a PNG file.
// Beside it, in the same run, its baseline: 440 bare runway-limited mass
// calculations from disk. The chart's time over the baseline's is the figure
// to watch (drawing and the file should cost little).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "../support/against_baseline.h"
#include "platform/png/png_writer.h"
#include "chart/chart_canvas.h"
#include "chart/mass_chart.h"
#include "chains/chains.h"

namespace {

struct NoKeys final : KeySource {
  KeyCode ReadKey() override { return kKeyEnter; }
  bool KeyWaiting() override { return false; }
};

struct NoDisplay final : CanvasDisplay {
  void Show(const Canvas&) override {}
  void Close() override {}
};

std::string WorkDir() {
  const std::string dir = std::filesystem::temp_directory_path() / "perfcalc-chart-bench";
  std::filesystem::create_directories(dir);
  return dir;
}

NomogramSource BundledData() {
  NomogramSource data;
  data.path = PERFCALC_DATA_FILE;
  return data;
}

void Chart(const NomogramSource& data, ProtocolFile& protocol, const std::string& dir) {
  HeldConditions held;
  held.runwayLength = 3000;
  held.clearwayLength = 400;
  const Calculations calculations;
  auto canvas = std::make_unique<Canvas>();
  NoKeys keys;
  NoDisplay display;
  CanvasChartSurface surface(*canvas, display);
  RunMassChart({held, TakeoffOrLanding::kTakeoff, false, data, protocol, calculations, keys, surface, [&](ChartStage stage) {
                  if (stage != ChartStage::kComputing) WriteCanvasPng(*canvas, dir + "/chart86.png");
                }});
}

void RunwayMasses440(const NomogramSource& data) {
  HeldConditions held;
  held.runwayLength = 3000;
  held.clearwayLength = 400;
  MemoryProtocol protocol;
  for (int point = 0; point < 440; ++point) {
    protocol.lines.clear();
    benchmark::DoNotOptimize(RunwayLimitedTakeoffMass(data, protocol,
                                                      {.runwayLength = held.runwayLength,
                                                       .stopwayLength = held.stopwayLength,
                                                       .clearwayLength = held.clearwayLength,
                                                       .runwaySlope = held.runwaySlope,
                                                       .airTemperature = -20 + point % 110 * 0.5,
                                                       .headWind = static_cast<double>(10 - point / 110 * 5),
                                                       .crossWind = held.crossWind,
                                                       .airfieldPressure = held.airfieldPressure,
                                                       .frictionCoefficient = held.frictionCoefficient,
                                                       .runwayCategory = held.runwayCategory,
                                                       .depthCode = held.depthCode,
                                                       .flapAngle = held.flapAngle}));
  }
}

void BM_TakeoffChartAgainst440RunwayMasses(benchmark::State& state) {
  const NomogramSource data = BundledData();
  if (!std::filesystem::exists(data.path)) {
    state.SkipWithError("the bundled data file is missing");
    return;
  }
  const std::string dir = WorkDir();
  ProtocolFile protocol(dir + "/text86");
  TimeAgainstBaseline(
      state, "chart", [&] { Chart(data, protocol, dir); }, "bare", [&] { RunwayMasses440(data); }, kMilliseconds);
}
BENCHMARK(BM_TakeoffChartAgainst440RunwayMasses)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
