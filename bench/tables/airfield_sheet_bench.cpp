// The maximum takeoff mass sheets of the example list's airfield: three
// runways, two flap settings, 40 temperatures and 6 winds (1,440 cells with
// their speeds, and the corrections), on the bundled data file read from
// disk by every calculation, the progress line drawn on the virtual screen;
// and, in the same run, the bare takeoff chains of the same 1,440 cells.
// The sheet must stay under 1.3 times the bare chains (the counter "ratio").
#include <benchmark/benchmark.h>

#include "../support/against_baseline.h"
#include "../support/null_text_device.h"

#include <filesystem>
#include <variant>

#include "platform/screen/text_ui.h"
#include "sources/runway_conditions.h"
#include "tables/airfield_sheet.h"
#include "chains/chains.h"
#include "chains/derived_conditions.h"

namespace {

struct SheetSetup {
  std::vector<SheetRunway> runways;
  SheetRequest request;
  NomogramSource data;
};

SheetSetup Setup() {
  SheetSetup setup;
  HeldConditions base;
  base.airfieldPressure = 745;
  const DerivedConditions derived = DeriveConditions(base, TakeoffOrLanding::kTakeoff, base.precipitationDepth);
  base.pressureAltitude = derived.pressureAltitude;
  base.runwayCategory = derived.runwayCategory;
  base.depthCode = static_cast<std::uint8_t>(derived.depthCode);
  const RunwayList list = std::get<RunwayList>(LoadRunwayList(PERFCALC_EXAMPLE_RUNWAYS));
  for (const Runway* r : RunwaysOfAirfield(list, "ZZZZ"))
    setup.runways.push_back({RunwayPrintedName(*r), ConditionsOnRunway(*r, base)});
  setup.request.temperatures = {.from = -40, .to = 38, .step = 2};  // 40 rows
  setup.data.path = PERFCALC_DATA_FILE;
  return setup;
}

int Sheets(const SheetSetup& setup, TextUi& ui) {
  const SheetRun run = ComputeAirfieldSheets(setup.request, setup.runways, setup.data, Calculations{},
                                             [&ui](std::size_t done, std::size_t total) {
                                               (void)KeyPressed(ui);  // as the dialogue looks for Esc
                                               MoveCursor(ui, 12, 10);
                                               WriteNumber(ui, static_cast<double>(done * 100 / total), 3, 0);
                                               UpdateScreen(ui);
                                               return true;
                                             });
  return static_cast<int>(run.sheets.size());
}

int BareChains(const SheetSetup& setup) {
  const Calculations calc;
  NullProtocol protocol;
  int failed = 0;
  for (const SheetRunway& runway : setup.runways) {
    HeldConditions c = runway.conditions;
    for (const std::uint8_t flaps : setup.request.flapAngles) {
      c.flapAngle = flaps;
      for (const double t : SheetRowValues(setup.request.temperatures)) {
        c.airTemperature = t;
        for (const double wind : setup.request.headWinds) {
          c.headWind = wind;
          const TakeoffMassChain mass = RunTakeoffMassChain(c, setup.data, protocol, calc);
          if (mass.calcError != kCalcOk) {
            ++failed;
            continue;
          }
          const TakeoffSpeedsResult speeds =
              RunTakeoffSpeedsChain(c, mass, mass.offeredMass, setup.data, protocol, calc);
          benchmark::DoNotOptimize(speeds.speedV1);
        }
      }
    }
  }
  return failed;
}

bool Present(benchmark::State& state) {
  if (std::filesystem::exists(PERFCALC_DATA_FILE) && std::filesystem::exists(PERFCALC_EXAMPLE_RUNWAYS)) return true;
  state.SkipWithError("no bundled data file or example runway list");
  return false;
}

void BM_AirfieldSheetAgainstBareChains(benchmark::State& state) {
  if (!Present(state)) return;
  const SheetSetup setup = Setup();
  NullTextDevice device;
  TextUi ui{device};
  TimeAgainstBaseline(
      state, "sheet", [&] { benchmark::DoNotOptimize(Sheets(setup, ui)); }, "bare",
      [&] { benchmark::DoNotOptimize(BareChains(setup)); }, kMilliseconds);
}
BENCHMARK(BM_AirfieldSheetAgainstBareChains)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
