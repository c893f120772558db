/*
 * Supplies the chart's fixed texts in CP866, the wind labels with their byte positions in the
 * legend, and the test for a chart without a single valid point.
 */
#include "chart/chart_plot.h"

#include <cmath>

#include "platform/text/cp866.h"

bool ChartPlot::NoPointComputed() const {
  for (const ChartCurve& curve : curves)
    if (!curve.temperatures.empty()) return false;
  return true;
}

std::string ChartTitle() { return Cp("Зависимость максимально допустимой массы от температуры"); }
std::string TemperatureAxisName() { return Cp("Темпер."); }
std::string MassAxisName() { return Cp("Масса"); }
std::string TemperatureUnit() { return Cp("°C"); }
std::string MassUnit() { return Cp("т"); }

std::string WindLegend() { return Cp("Кривые соответствуют ветру +10, +5, 0, -5  м/с."); }

std::array<std::size_t, kChartWindCount> WindLegendOffsets() {
  const std::string legend = WindLegend();
  const std::size_t first = legend.find("+10");
  // Searching for "0," alone would stop inside "+10,", so the space is included and then stepped
  // over: with "+10" at byte 27, the space is at 35 and the zero at 36.
  return {first, legend.find("+5"), legend.find(" 0,") + 1, legend.find("-5")};
}

std::string OtherConditionsNote(TakeoffOrLanding kind) {
  return Cp(kind == TakeoffOrLanding::kTakeoff ? "Прочие условия взлета - последние введенные.  "
                                        : "Прочие условия посадки - последние введенные.  ");
}

std::string NoPointText() { return Cp("Ни одной точки графика рассчитать не удалось"); }

// Rounds to whole m/s, so 10.0 gives "+10" and -0.4 gives "0" without a sign.
std::string WindLabel(double headWind) {
  const long wind = std::lround(headWind);
  std::string label = wind > 0 ? "+" : "";
  label += std::to_string(wind);
  return label;
}
