#pragma once
// The chart of the maximum mass against the air temperature: four curves,
// one for each head wind +10, +5, 0 and -5 m/s, for the last entered takeoff
// or landing conditions, drawn on the canvas point by point as they are
// computed. The keyboard is looked at after every point: Esc interrupts, any
// other key is swallowed. The chart writes the temperature and the wind of
// each point into the held conditions and leaves them there.
#include <functional>

#include "nomogram/nomogram_file.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_display.h"
#include "platform/screen/key_source.h"
#include "chains/calculations.h"
#include "chains/held_conditions.h"
#include "chains/protocol_file.h"
#include "tables/table_request.h"

enum class ChartStage {
  kComputing,    // the frame and the texts are drawn, the curves are being computed
  kFinished,     // every curve drawn; the final key is awaited next
  kInterrupted,  // stopped by Esc; the final key is awaited next
};

struct MassChartRun {
  HeldConditions& held;
  TableKind kind;          // a chart of the takeoff or of the landing
  bool alternateAirfield;  // of the last landing
  const NomogramSource& data;
  ProtocolFile& protocol;  // emptied before every point
  const Calculations& calculations;
  Canvas& canvas;
  KeySource& keys;
  CanvasDisplay& display;  // shown the canvas whenever it has grown
  // Told each stage once, after the canvas has been shown (e.g. to save the
  // picture or to say how far the chart has got); may be empty.
  std::function<void(ChartStage)> stageReached;
};

// Draws the chart and returns after the final key press.
void RunMassChart(const MassChartRun& run);
