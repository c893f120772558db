#pragma once
// The chart of the maximum mass against the air temperature: four curves,
// one for each head wind +10, +5, 0 and -5 m/s, for the last entered takeoff
// or landing conditions, shown curve by curve as they are computed on a
// surface the chart does not know (the canvas, or the terminal's cells).
// The keyboard is looked at after every point: Esc interrupts, any other
// key is swallowed. Each point is computed with a copy of the held
// conditions carrying its temperature and wind; the held conditions
// themselves are not changed.
#include <functional>

#include "nomogram/nomogram_file.h"
#include "chart/chart_plot.h"
#include "platform/screen/key_source.h"
#include "chains/calculations.h"
#include "chains/held_conditions.h"
#include "chains/task_kind.h"
#include "chains/protocol_file.h"

struct MassChartRun {
  const HeldConditions& held;
  TakeoffOrLanding kind;          // a chart of the takeoff or of the landing
  bool alternateAirfield;  // of the last landing
  const NomogramSource& data;
  ProtocolFile& protocol;  // emptied before every point
  const Calculations& calculations;
  KeySource& keys;
  ChartSurface& surface;  // shown the whole plot whenever it has grown
  // Told each stage once, after the plot has been shown (e.g. to save the
  // picture or to say how far the chart has got); may be empty.
  std::function<void(ChartStage)> stageReached;
};

// Draws the chart and returns after the final key press.
void RunMassChart(const MassChartRun& run);
