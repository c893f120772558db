// A full 15 x 10 x 7 takeoff table (temperature by wind by pressure, an
// obstacle entered) on the bundled data file, every calculation opening and
// reading the file as the program does, with the progress drawn on the
// virtual screen; and, in the same run, the 1050 bare takeoff chains of the
// same conditions. BM_TableAgainstBareChains times both in each iteration
// and reports the ratio.
#include <benchmark/benchmark.h>

#include "../support/against_baseline.h"
#include "../support/null_text_device.h"

#include <chrono>
#include <filesystem>
#include <string>

#include "nomogram/atmosphere.h"
#include "platform/text/cp866.h"
#include "platform/screen/text_ui.h"
#include "tables/table_compute.h"
#include "shell/table_progress.h"
#include "chains/chains.h"
#include "chains/protocol_file.h"
#include "chains/runway_rules.h"

namespace {

HeldConditions Held() {
  HeldConditions c;
  c.runwayLength = 3000;
  c.clearwayLength = 400;
  c.obstaclePresent = 1;
  c.obstacleHeight = 50;
  c.obstacleDistance = 6000;
  c.pressureAltitude = PressureAltitude(c.airfieldPressure);
  c.runwayCategory = DeriveRunwayCategory(c.runwayState, 0);
  c.depthCode = 100;
  return c;
}

TableRequest FullRequest() {
  TableRequest r;
  r.fileName = "tab86";
  r.columnParameter = {TableParameterKind::kTemperature, Cp("Температура"), {}};
  for (int t = -30; t <= 40; t += 5) r.columnParameter.values.push_back(t);
  r.rowParameter = {TableParameterKind::kWind, Cp("Ветер"), {}};
  for (int w = -5; w <= 13; w += 2) r.rowParameter.values.push_back(w);
  r.paragraphParameter = {TableParameterKind::kPressure, Cp("Давление"), {}};
  for (int p = 700; p <= 760; p += 10) r.paragraphParameter.values.push_back(p);
  return r;
}

NomogramSource FromDisk() {
  NomogramSource source;
  source.path = PERFCALC_DATA_FILE;
  return source;
}

int ComputeFullTable(TextUi& ui, ProtocolSink& protocol) {
  TableRequest request = FullRequest();
  HeldConditions held = Held();
  const TableResults results =
      ComputeTable(request, held, TakeoffOrLanding::kTakeoff, false, FromDisk(), protocol, Calculations{},
                   [&ui](const TableRequest& r, const HeldConditions& c, int, int, int) { ShowTableProgress(ui, r, c); });
  int failed = 0;
  for (const TableCell& cell : results.cells) failed += cell.massFailed;
  return failed;
}

// The result screen's chain for every cell's conditions: the masses, then
// the speeds for the mass offered.
int BareChains(ProtocolSink& protocol) {
  const TableRequest request = FullRequest();
  const NomogramSource data = FromDisk();
  const Calculations calc;
  HeldConditions c = Held();
  int failed = 0;
  for (double pressure : request.paragraphParameter.values) {
    c.airfieldPressure = pressure;
    c.pressureAltitude = PressureAltitude(pressure);
    for (double wind : request.rowParameter.values) {
      c.headWind = wind;
      for (double temperature : request.columnParameter.values) {
        c.airTemperature = temperature;
        const TakeoffMassChain mass = RunTakeoffMassChain(c, data, protocol, calc);
        if (mass.calcError != kCalcOk) {
          ++failed;
          continue;
        }
        const TakeoffSpeedsResult speeds = RunTakeoffSpeedsChain(c, mass, mass.offeredMass, data, protocol, calc);
        benchmark::DoNotOptimize(speeds.speedV1);
      }
    }
  }
  return failed;
}

bool DataFilePresent(benchmark::State& state) {
  if (std::filesystem::exists(PERFCALC_DATA_FILE)) return true;
  state.SkipWithError("no bundled data file");
  return false;
}

void BM_BareTakeoffChains1050(benchmark::State& state) {
  if (!DataFilePresent(state)) return;
  NullProtocol protocol;
  for (auto _ : state) benchmark::DoNotOptimize(BareChains(protocol));
}
BENCHMARK(BM_BareTakeoffChains1050)->Unit(benchmark::kMillisecond);

void BM_Table1050(benchmark::State& state) {
  if (!DataFilePresent(state)) return;
  NullTextDevice device;
  TextUi ui{device};
  NullProtocol protocol;
  for (auto _ : state) benchmark::DoNotOptimize(ComputeFullTable(ui, protocol));
}
BENCHMARK(BM_Table1050)->Unit(benchmark::kMillisecond);

// As the program runs it: every cell's lines appended to "text86".
void BM_Table1050WithProtocolFile(benchmark::State& state) {
  if (!DataFilePresent(state)) return;
  NullTextDevice device;
  TextUi ui{device};
  const std::string path = (std::filesystem::temp_directory_path() / "perfcalc-table-bench-text86").string();
  ProtocolFile protocol(path);
  for (auto _ : state) {
    protocol.Rewrite();
    benchmark::DoNotOptimize(ComputeFullTable(ui, protocol));
  }
  protocol.Delete();
}
BENCHMARK(BM_Table1050WithProtocolFile)->Unit(benchmark::kMillisecond);

// Both in each iteration, so that the ratio is of the same moment; the time
// reported is the table's.
void BM_TableAgainstBareChains(benchmark::State& state) {
  if (!DataFilePresent(state)) return;
  NullTextDevice device;
  TextUi ui{device};
  NullProtocol protocol;
  TimeAgainstBaseline(
      state, "table", [&] { benchmark::DoNotOptimize(ComputeFullTable(ui, protocol)); }, "bare",
      [&] { benchmark::DoNotOptimize(BareChains(protocol)); }, kMilliseconds);
}
BENCHMARK(BM_TableAgainstBareChains)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// What writing "text86" costs a table: the table with every cell's lines
// appended to the file (each line written out at once) against the same
// table with the lines dropped, both in each iteration.
void BM_TableProtocolFileAgainstNone(benchmark::State& state) {
  if (!DataFilePresent(state)) return;
  NullTextDevice device;
  TextUi ui{device};
  NullProtocol dropped;
  const std::string path = (std::filesystem::temp_directory_path() / "perfcalc-table-bench-text86").string();
  ProtocolFile file(path);
  TimeAgainstBaseline(
      state, "with_file",
      [&] {
        file.Rewrite();  // a table appends to the file: each iteration starts from an empty one
        benchmark::DoNotOptimize(ComputeFullTable(ui, file));
      },
      "without", [&] { benchmark::DoNotOptimize(ComputeFullTable(ui, dropped)); }, kMilliseconds);
  file.Delete();
}
BENCHMARK(BM_TableProtocolFileAgainstNone)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
