// The whole takeoff chain as the result screen runs it: the runway-limited
// mass, the obstacle mass and the takeoff speeds, each opening the data file.
// Measured with the file read from disk on every calculation (as the program
// does) and with the records already in memory, on a data file made here
// with simple nomograms, and on the bundled data file when it exists; and the
// result screens' chain against its floor (BM_TakeoffChainAgainstBaseline).
#include <benchmark/benchmark.h>

#include "../support/against_baseline.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "nomogram/data_layout.h"
#include "nomogram/real48_file.h"
#include "takeoff/takeoff.h"
#include "chains/chains.h"

namespace {

// A data file on which the chain succeeds: every distance correction the
// identity, D and R linear in the distances, masses linear in the charts.
class BenchData {
 public:
  BenchData() : records_(kDataFileRecordCount, 0.0) {
    using Form = std::function<double(double, double)>;
    const Form first = [](double x, double) { return x; };
    Grid(kSlushToraRecords, 2, 2, 0, 0, 3000, 12, first);
    Grid(kSlushTodaRecords, 2, 2, 0, 0, 3000, 12, first);
    Grid(kContaminatedAsdaRecords, 10, 2, 0.3, 0, 0.05, 5000, [](double, double asda) { return asda; });
    for (int k = 0; k < 8; ++k) Range(kClimbMassLinesFirst + 2 * k, {250.0 - 10 * k, -1});
    Grid(kClimbFlapRecords, 7, 2, 140, 15, 10, 15, first);
    Grid(kTyreParameterRecords, 5, 4, -40, 15, 20, 5, [](double t, double flaps) { return t + flaps; });
    Range(kTyreMassRecords, {160, -0.01, 1});
    Grid(kTyreTailWindRecords, 5, 2, 150, 0, 20, 5, [](double m, double w) { return m - 2 * w; });
    Grid(kTodaFlapRecords, 8, 3, 1600, 30, 400, -7.5, first);
    Grid(kTodaSlopeRecords, 8, 3, 1600, -2, 400, 2, first);
    Grid(kAsdaFlapRecords, 8, 3, 1400, 30, 400, -7.5, first);
    Grid(kAsdaSlopeRecords, 8, 3, 1400, -2, 400, 2, first);
    Grid(kTodaHeadWindRecords, 9, 2, 1400, 0, 400, 20, first);
    Grid(kTodaTailWindRecords, 9, 2, 1400, 0, 400, 5, first);
    Grid(kAsdaHeadWindRecords, 5, 2, 1400, 0, 600, 20, first);
    Grid(kAsdaTailWindRecords, 5, 2, 1800, 0, 600, 5, first);
    Grid(kToraFlapRecords, 7, 3, 1400, 30, 400, -7.5, first);
    Grid(kToraSlopeRecords, 7, 3, 1400, -2, 400, 2, first);
    Grid(kToraHeadWindRecords, 7, 2, 1400, 0, 400, 20, first);
    Grid(kToraTailWindRecords, 6, 2, 1400, 0, 600, 5, first);
    Range(kParameterDRecords, {0, 0.5, 0.5});
    Range(kSpeedRatioDRecords, {1.5, -0.0001, -0.0001});
    Range(kUnityLineDRecords, {1000, 1}).Range(kUpperEdgeDRecords, {1000, 1});
    Range(kLeftEdgeDV1FloorRecords, {9000}).Range(kLeftEdgeDLowestRatioRecords, {9000});
    Grid(kChartXdRecords, 7, 7, -30, 0, 10, 500, [](double dT, double h) { return 40 + 0.5 * dT + 0.01 * h; });
    Grid(kChartXdAirConditioningRecords, 7, 7, -30, 0, 10, 500,
         [](double dT, double h) { return 45 + 0.5 * dT + 0.01 * h; });
    Grid(kParameterDOfMassRecords, 5, 11, 130, 25, 20, 5, [](double m, double xd) { return 15 * m + 10 * xd; });
    Range(kParameterRRecords, {0, 0.5, 0.5});
    Range(kSpeedRatioRRecords, {1.4, -0.0001, -0.0001});
    Range(kUnityLineRRecords, {1000, 1}).Range(kUpperEdgeRRecords, {500, 1});
    Range(kLeftEdgeRLowestRatioRecords, {9000}).Range(kLeftEdgeRV1FloorRecords, {9000});
    Grid(kChartXrRecords, 7, 7, -30, 0, 10, 500, [](double dT, double h) { return 30 + 0.5 * dT + 0.01 * h; });
    Grid(kChartXrAirConditioningRecords, 7, 7, -30, 0, 10, 500,
         [](double dT, double h) { return 35 + 0.5 * dT + 0.01 * h; });
    Grid(kParameterROfMassRecords, 8, 9, 140, 20, 10, 5, [](double m, double xr) { return 0.25 * m + 0.5 * xr; });
    for (int k = 0; k < 4; ++k) Range(kObstacleCurveFlaps30Records + 10 * k, {-100.0 - 5 * k, 0.01, 0.5});
    Grid(kObstacleHeadWindRecords, 4, 2, 170, 0, 20, 20, [](double m, double w) { return m + 0.5 * w; });
    Grid(kObstacleTailWindRecords, 3, 2, 180, 0, 20, 5, [](double m, double w) { return m - 2 * w; });
    Range(kObstacleActualMassRecords, {50, -0.5, 1});
    const int pNodes[] = {kThrustParameter1000mRecords, kThrustParameter500mRecords,  kThrustParameter0mRecords,
                          kThrustParameter1500mRecords, kThrustParameter2000mRecords, kThrustParameter2500mRecords,
                          kThrustParameter3000mRecords};
    for (int k = 0; k < 7; ++k) Range(pNodes[k], {100.0 - 10 * k, 1});
    Range(kSpeedRetractedRecords, {120, 1}).Range(kSpeedV2Records, {100, 0.8});
    Range(kSpeedVRRecords, {90, 0.8}).Range(kSpeedV1Records, {0, 1, 60});
    Grid(kFlapCorrectionVrV2Records, 5, 3, 220, 30, 20, -7.5, first);
    Grid(kFlapCorrectionV1Records, 6, 3, 220, 30, 10, -7.5, first);
  }
  const std::vector<double>& records() const { return records_; }

 private:
  BenchData& Range(int n, std::initializer_list<double> values) {
    for (double v : values) records_[n++ - 1] = v;
    return *this;
  }
  void Grid(int n, int nx, int ny, double x0, double y0, double hx, double hy,
            const std::function<double(double, double)>& value) {
    for (int i = 0; i < ny; ++i)
      for (int j = 0; j < nx; ++j) records_[n - 1 + i * nx + j] = value(x0 + j * hx, y0 + i * hy);
  }
  std::vector<double> records_;
};

const std::string& BenchDataPath() {
  static const std::string path = [] {
    std::string dir = (std::filesystem::temp_directory_path() / "perfcalc-bench-XXXXXX").string();
    if (mkdtemp(dir.data()) == nullptr) std::abort();
    static const std::string removeAtExit = dir;
    std::atexit([] { std::filesystem::remove_all(removeAtExit); });
    const std::string file = dir + "/kf86v.dat";
    WriteNomogramFile(file, BenchData().records());
    return file;
  }();
  return path;
}

// One takeoff with an obstacle: 3000 m runway, 15 degrees, sea level, calm,
// flaps 30; actual mass 180 t.
void RunChain(benchmark::State& state, const NomogramSource& data) {
  NullProtocol protocol;
  for (auto _ : state) {
    const RunwayLimitedResult runway = RunwayLimitedTakeoffMass(data, protocol,
                                                                {.runwayLength = 3000,
                                                                 .stopwayLength = 200,
                                                                 .clearwayLength = 400,
                                                                 .runwaySlope = 0,
                                                                 .airTemperature = 15,
                                                                 .headWind = 0,
                                                                 .crossWind = 0,
                                                                 .airfieldPressure = 760,
                                                                 .frictionCoefficient = 0.6,
                                                                 .runwayCategory = kCategoryDry,
                                                                 .depthCode = 0,
                                                                 .flapAngle = 30});
    const ObstacleResult obstacle = ObstacleLimitedMass(data, protocol,
                                                        {.flapAngle = 30,
                                                         .airTemperature = 15,
                                                         .pressureAltitude = 0,
                                                         .headWind = 0,
                                                         .obstacleHeight = 50,
                                                         .obstacleDistance = 5000});
    const TakeoffSpeedsResult speeds = TakeoffSpeeds(data, protocol,
                                                     {.actualTakeoffMass = 180,
                                                      .correctedAsda = runway.correctedAsda,
                                                      .packedX = runway.packedX,
                                                      .flapAngle = 30});
    if (runway.calcError != kCalcOk || obstacle.outcome != ObstacleOutcome::kOk || speeds.calcError != kCalcOk) {
      state.SkipWithError("the takeoff chain does not succeed on this data file");
      break;
    }
    benchmark::DoNotOptimize(speeds.speedV1);
  }
}

void BM_TakeoffChainFromDisk(benchmark::State& state) {
  NomogramSource source;
  source.path = BenchDataPath();
  RunChain(state, source);
}
BENCHMARK(BM_TakeoffChainFromDisk);

void BM_TakeoffChainInMemory(benchmark::State& state) { RunChain(state, PreloadedNomogramSource(BenchDataPath())); }
BENCHMARK(BM_TakeoffChainInMemory);

void BM_BundledDataChainFromDisk(benchmark::State& state) {
  if (!std::filesystem::exists(PERFCALC_DATA_FILE)) {
    state.SkipWithError("no bundled data file yet");
    return;
  }
  NomogramSource source;
  source.path = PERFCALC_DATA_FILE;
  RunChain(state, source);
}
BENCHMARK(BM_BundledDataChainFromDisk);

void BM_BundledDataChainInMemory(benchmark::State& state) {
  if (!std::filesystem::exists(PERFCALC_DATA_FILE)) {
    state.SkipWithError("no bundled data file yet");
    return;
  }
  RunChain(state, PreloadedNomogramSource(PERFCALC_DATA_FILE));
}
BENCHMARK(BM_BundledDataChainInMemory);

}  // namespace

// The takeoff chain of the result screens on the bundled data file, each of
// its three calculations opening and reading the file as the program does,
// against its floor in the same run: three bare open-read-close cycles of the
// file plus the same chain on records already in memory. The two are timed
// in alternating rounds so that both see the same moment of the machine;
// the ratio is the price of reading the file through the reader instead of
// by hand. Goal: at most 1.2.
namespace {

HeldConditions ChainConditions() {
  HeldConditions c;
  c.runwayLength = 3000;
  c.clearwayLength = 400;
  c.obstaclePresent = 1;
  c.obstacleHeight = 50;
  c.obstacleDistance = 6000;
  return c;
}

bool RunScreenChain(const HeldConditions& c, const NomogramSource& data, ProtocolSink& protocol) {
  const Calculations calc;
  const TakeoffMassChain mass = RunTakeoffMassChain(c, data, protocol, calc);
  if (mass.calcError != kCalcOk) return false;
  const TakeoffSpeedsResult speeds = RunTakeoffSpeedsChain(c, mass, mass.offeredMass, data, protocol, calc);
  benchmark::DoNotOptimize(speeds.speedV1);
  return speeds.calcError == kCalcOk;
}

// What any program pays to get the file's bytes: open, read to the end, close.
void BareOpenReadClose(const char* path) {
  static std::array<std::uint8_t, 16384> bytes;
  const int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) std::abort();
  while (read(fd, bytes.data(), bytes.size()) > 0) {
  }
  close(fd);
  benchmark::DoNotOptimize(bytes.data());
}

void BM_TakeoffChainAgainstBaseline(benchmark::State& state) {
  if (!std::filesystem::exists(PERFCALC_DATA_FILE)) {
    state.SkipWithError("no bundled data file");
    return;
  }
  const HeldConditions c = ChainConditions();
  NomogramSource fromDisk;
  fromDisk.path = PERFCALC_DATA_FILE;
  const NomogramSource inMemory = PreloadedNomogramSource(PERFCALC_DATA_FILE);
  NullProtocol protocol;
  if (!RunScreenChain(c, fromDisk, protocol)) {
    state.SkipWithError("the takeoff chain does not succeed on the bundled data file");
    return;
  }
  // Many chains a round, so that a round is long enough for the clock.
  constexpr int kRound = 32;
  TimeAgainstBaseline(
      state, "chain", [&] {
        for (int i = 0; i < kRound; ++i) RunScreenChain(c, fromDisk, protocol);
      },
      "baseline",
      [&] {
        for (int i = 0; i < kRound; ++i) {
          for (int k = 0; k < 3; ++k) BareOpenReadClose(PERFCALC_DATA_FILE);
          RunScreenChain(c, inMemory, protocol);
        }
      },
      kMicroseconds, kRound);
}
BENCHMARK(BM_TakeoffChainAgainstBaseline)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
