// The blocks of the runway-limited takeoff mass outside the distance
// nomograms: the runway-surface corrections, the climb-gradient chart and
// the tyre ground-speed chart.
#include <cmath>
#include <stdexcept>
#include <vector>

#include "blocks/blocks.h"
#include "least_squares.h"
#include "model/aircraft_figures.h"
#include "model/atmosphere_model.h"
#include "model/engine_model.h"
#include "model/speed_model.h"
#include "model/takeoff_distance_model.h"
#include "nomogram/data_layout.h"
#include "nomogram/evaluators.h"

namespace {

// Tyre speed rating, km/h of ground speed.
constexpr double kTyreSpeedLimit = 320.0;

void BuildSurfaceCorrections(RecordTable& table) {
  // TORA' and TODA' on slush of 3 to 12 mm: columns distance 0 and 3000 m,
  // rows depth 0 and 12 mm. Straight lines through the origin.
  SetGrid(table, kSlushToraRecords, {0, 0, 3000, 12, 2, 2},
          [](double tora, double depth) { return tora * SlushDistanceFactor(AvailableDistance::kTora, depth); });
  SetGrid(table, kSlushTodaRecords, {0, 0, 3000, 12, 2, 2},
          [](double toda, double depth) { return toda * SlushDistanceFactor(AvailableDistance::kToda, depth); });
  // ASDA' on slush, wet snow or dry snow up to 3 mm: columns friction 0.3
  // to 0.75, rows ASDA 0 and 5000 m.
  SetGrid(table, kContaminatedAsdaRecords, {0.3, 0, 0.05, 5000, 10, 2},
          [](double friction, double asda) { return asda * FrictionStopFactor(friction); });
}

// The climb-limited mass at a gradient is in proportion to the thrust: above
// the corner temperature it falls by the thrust lapse, and meets the chart's
// constant at the threshold.
void BuildClimbChart(RecordTable& table) {
  const ClimbChartNode* nodes = ClimbChartNodes();
  for (int k = 0; k < kClimbNodeCount; ++k) {
    const ClimbChartNode& node = nodes[k];
    const double slope = -node.flatRatedMass * kThrustLapsePerDegree;
    SetRecords(table, node.record, {node.flatRatedMass - slope * node.cornerTemperature, slope});
  }
  const NomogramFile file = AsNomogramFile(table);
  for (int k = 0; k < kClimbNodeCount; ++k) {
    const double atThreshold =
        Polynomial(file, nodes[k].cornerTemperature, {.firstRecord = nodes[k].record, .degree = 1});
    if (std::fabs(atThreshold - nodes[k].flatRatedMass) > 1e-6)
      throw std::runtime_error("climb chart: a line misses its constant at the threshold");
  }
  // Flap setting: the chart is for flaps 30; with flaps 15 the lift-to-drag
  // ratio is better, and the mass at the same gradient and thrust larger.
  // Columns mass 140 to 200 t, rows flaps 15 and 30.
  const double flaps15 =
      (kSecondSegmentGradient + 1.0 / kLiftToDragFlaps30) / (kSecondSegmentGradient + 1.0 / kLiftToDragFlaps15);
  SetGrid(table, kClimbFlapRecords, {140, 15, 10, 15, 7, 2},
          [&](double mass, double flaps) { return mass * (1.0 + (flaps15 - 1.0) * (30.0 - flaps) / 15.0); });
}

// Tyre-limited mass at sea level and temperature t with flap angle f: the
// lift-off true speed must stay within the tyre rating. The lift-off speed
// grows with the square root of the mass, so the limit is in proportion to
// the density ratio.
double SeaLevelTyreMass(double temperature, double flapAngle) {
  const double liftOff = LiftOffSpeed(kMaxTakeoffMass) * FlapSpeedFactor(flapAngle);
  const double standard = kMaxTakeoffMass * (kTyreSpeedLimit / liftOff) * (kTyreSpeedLimit / liftOff);
  return standard / TemperatureRatio(temperature);
}

void BuildTyreChart(RecordTable& table) {
  // Y: columns temperature -40 to 40, rows flaps 15 to 30.
  SetGrid(table, kTyreParameterRecords, {-40, 15, 20, 5, 5, 4},
          [](double temperature, double flaps) { return SeaLevelTyreMass(temperature, flaps); });
  // The mass at altitude H: Y times the pressure ratio.
  double yLow = SeaLevelTyreMass(45, 15);
  double yHigh = SeaLevelTyreMass(-45, 30);
  std::vector<Sample2D> samples;
  for (double h = 0; h <= 1000; h += 50)
    for (double y = yLow; y <= yHigh + 1e-9; y += (yHigh - yLow) / 20) samples.push_back({h, y, y * PressureRatio(h)});
  SetRecords(table, kTyreMassRecords, FitForm(Form2D::kQuadratic, samples, 1000, 300));
  // Tail wind adds to the ground speed: columns mass 150 to 230 t, rows tail
  // wind 0 and 5 m/s.
  SetGrid(table, kTyreTailWindRecords, {150, 0, 20, 5, 5, 2}, [](double mass, double tailWind) {
    const double share = (kTyreSpeedLimit - 3.6 * tailWind) / kTyreSpeedLimit;
    return mass * share * share;
  });
}

}  // namespace

void BuildRunwayMassBlocks(RecordTable& table) {
  BuildSurfaceCorrections(table);
  BuildClimbChart(table);
  BuildTyreChart(table);
}
