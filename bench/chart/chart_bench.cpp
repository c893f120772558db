// A whole takeoff chart on the bundled data file, as Space runs it: 440
// points, each opening and reading the data file, the protocol file emptied
// before each point, the curves drawn and the picture saved as a PNG file.
// Beside it, in the same run, its baseline: 440 bare runway-limited mass
// calculations from disk. The chart's time over the baseline's is the figure
// to watch (drawing and the file should cost little).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/png_writer.h"
#include "tables/mass_chart.h"
#include "tasks/chains.h"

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

double SecondsOfChart(const NomogramSource& data, const std::string& dir) {
  HeldConditions held;
  held.runwayLength = 3000;
  held.clearwayLength = 400;
  ProtocolFile protocol(dir + "/text86");
  const Calculations calculations;
  auto canvas = std::make_unique<Canvas>();
  NoKeys keys;
  NoDisplay display;
  const auto start = std::chrono::steady_clock::now();
  RunMassChart({held, 1, false, data, protocol, calculations, *canvas, keys, display, [&](ChartStage stage) {
                  if (stage != ChartStage::kComputing) WriteCanvasPng(*canvas, dir + "/chart86.png");
                }});
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double SecondsOf440RunwayMasses(const NomogramSource& data) {
  HeldConditions held;
  held.runwayLength = 3000;
  held.clearwayLength = 400;
  MemoryProtocol protocol;
  const auto start = std::chrono::steady_clock::now();
  for (int point = 0; point < 440; ++point) {
    protocol.lines.clear();
    benchmark::DoNotOptimize(RunwayLimitedTakeoffMass(
        data, protocol, held.runwayLength, held.stopwayLength, held.clearwayLength, held.runwaySlope,
        -20 + point % 110 * 0.5, 10 - point / 110 * 5, held.crossWind, held.airfieldPressure,
        held.frictionCoefficient, held.runwayCategory, held.depthCode, held.flapAngle));
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Both in every iteration, so that the ratio compares like with like.
void BM_TakeoffChartAgainst440RunwayMasses(benchmark::State& state) {
  const NomogramSource data = BundledData();
  if (!std::filesystem::exists(data.path)) {
    state.SkipWithError("the bundled data file is missing");
    return;
  }
  const std::string dir = WorkDir();
  double chart = 0, bare = 0;
  for (auto _ : state) {
    chart += SecondsOfChart(data, dir);
    bare += SecondsOf440RunwayMasses(data);
  }
  state.counters["chart_ms"] = benchmark::Counter(chart * 1000 / static_cast<double>(state.iterations()));
  state.counters["bare_ms"] = benchmark::Counter(bare * 1000 / static_cast<double>(state.iterations()));
  state.counters["ratio"] = benchmark::Counter(chart / bare);
}
BENCHMARK(BM_TakeoffChartAgainst440RunwayMasses)->Unit(benchmark::kMillisecond);

}  // namespace
