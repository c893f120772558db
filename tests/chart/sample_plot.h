#pragma once
// A known chart for the surfaces' tests: the chart's axes, four short
// straight curves that cross (so that cells and pixels are shared), and the
// conditions line of a takeoff.
#include "chart/chart_plot.h"
#include "platform/text/cp866.h"

inline ChartPlot SamplePlot(ChartStage stage, int curveCount = 4) {
  ChartPlot plot;
  plot.kind = TakeoffOrLanding::kTakeoff;
  plot.ranges = {-20, 50, 120, 220};
  plot.temperatureStep = 10;
  plot.massStep = 10;
  plot.winds = {10, 5, 0, -5};
  plot.colours = {10, 11, 12, 13};
  plot.conditions = Cp("Взлет: ВПП 3000 м, 745 мм рт.ст., Мокрая, закр. 30");
  for (int c = 0; c < curveCount; ++c) {
    ChartCurve curve{plot.winds[c], plot.colours[c], {}, {}};
    for (double t = -20; t < 50; t += t < 0 ? 2.0 : 0.5) {
      if (t > 45 - 5 * c) break;  // the hotter points fail, more of them for the later winds
      curve.temperatures.push_back(t);
      curve.masses.push_back(205 + 2 * plot.winds[c] - 1.1 * (t + 20) + (c == 3 ? 0.02 * (t + 20) * (t + 20) : 0));
    }
    plot.curves.push_back(curve);
  }
  plot.stage = stage;
  plot.interruptedWind = curveCount < 4 ? plot.winds[curveCount] : 0;
  return plot;
}
