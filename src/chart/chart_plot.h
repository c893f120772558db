#pragma once
// What the chart of mass against temperature shows, apart from how: the
// ranges and steps of its axes, its texts, the curves computed so far and
// how far the computation has got. The chart's loop fills it in; a surface
// (the canvas, or the terminal's text cells) draws it whole each time it is
// shown, so every surface shows the same chart.
#include <array>
#include <string>
#include <vector>

#include "chart/plot_primitives.h"
#include "chains/task_kind.h"

enum class ChartStage {
  kComputing,    // the frame and the texts are drawn, the curves are being computed
  kFinished,     // every curve drawn; the final key is awaited next
  kInterrupted,  // stopped by Esc; the final key is awaited next
};

struct ChartCurve {
  double headWind = 0;  // m/s
  int colour = 0;       // palette index
  std::vector<double> temperatures, masses;  // the valid points, in order
};

inline constexpr int kChartWindCount = 4;

struct ChartPlot {
  TakeoffOrLanding kind = TakeoffOrLanding::kTakeoff;
  PlotRanges ranges;
  double temperatureStep = 0, massStep = 0;
  std::array<double, kChartWindCount> winds{};   // in drawing order
  std::array<int, kChartWindCount> colours{};    // of the winds' curves
  std::vector<ChartCurve> curves;                // finished curves, in drawing order
  std::string conditions;  // CP866, one line: the conditions the chart is computed for
  ChartStage stage = ChartStage::kComputing;
  double interruptedWind = 0;  // m/s, the wind of the curve Esc stopped

  bool NoPointComputed() const;
};

// The chart's texts, in CP866 (the titles as the chart always had them; the
// units where a surface has room for them).
std::string ChartTitle();
std::string TemperatureAxisName();
std::string MassAxisName();
std::string TemperatureUnit();  // "°C"
std::string MassUnit();         // "т"
// "Кривые соответствуют ветру +10, +5, 0, -5  м/с." and the byte offset of
// each wind's number in it.
std::string WindLegend();
std::array<std::size_t, kChartWindCount> WindLegendOffsets();
std::string OtherConditionsNote(TakeoffOrLanding kind);
std::string NoPointText();
// The wind as the legend writes it: +10, +5, 0, -5.
std::string WindLabel(double headWind);

// A surface the chart is drawn on: each Show draws the whole plot anew.
struct ChartSurface {
  virtual ~ChartSurface() = default;
  virtual void Show(const ChartPlot& plot) = 0;
};
