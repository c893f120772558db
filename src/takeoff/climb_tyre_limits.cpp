#include "takeoff/climb_tyre_limits.h"

#include <cmath>
#include <iterator>

#include "nomogram/data_layout.h"
#include "nomogram/evaluators.h"

namespace {

// One altitude node of the climb chart: below the threshold temperature the
// mass is a constant, above it a straight line in the temperature.
struct ClimbNode {
  double altitude;
  double thresholdTemperature;
  double constantMass;
  int record;
};

constexpr ClimbNode kClimbBandBottom = {-500, 20, 226, kClimbMassLinesFirst};
constexpr ClimbNode kClimbNodes[] = {
    {0, 20, 220, kClimbMassLinesFirst + 2},    {500, 18, 210, kClimbMassLinesFirst + 4},
    {1000, 16, 202, kClimbMassLinesFirst + 6}, {1500, 11, 196, kClimbMassLinesFirst + 8},
    {2000, 7, 189, kClimbMassLinesFirst + 10}, {2500, 5, 180, kClimbMassLinesFirst + 12},
    {3000, 2, 171, kClimbMassLinesFirst + 14},
};

double ClimbMassAt(const NomogramFile& file, const ClimbNode& node, double temperature) {
  return temperature < node.thresholdTemperature ? node.constantMass : Polynomial(file, temperature, 1, node.record);
}

}  // namespace

double MassByClimbGradient(const NomogramFile& file, const LimitConditions& c) {
  const double temperature = c.temperature;
  const double rawAltitude = c.rawAltitude;
  double lowAltitude = kClimbBandBottom.altitude;
  double lowMass = ClimbMassAt(file, kClimbBandBottom, temperature);
  double highAltitude = kClimbNodes[0].altitude;
  double highMass = ClimbMassAt(file, kClimbNodes[0], temperature);
  for (const ClimbNode* node = kClimbNodes + 1; node != std::end(kClimbNodes) && highAltitude < rawAltitude; ++node) {
    lowAltitude = highAltitude;
    lowMass = highMass;
    highAltitude = node->altitude;
    highMass = ClimbMassAt(file, *node, temperature);
  }
  double mass = LinearInterp(rawAltitude, lowAltitude, highAltitude, lowMass, highMass);
  // Columns: mass 140 to 200 t step 10; rows: flaps 15 and 30.
  mass = GridBilinear(
      file, mass, c.flapAngle,
      {.firstRecord = kClimbFlapRecords, .columns = 7, .rows = 2, .x0 = 140, .hx = 10, .y0 = 15, .hy = 15});
  if (!c.airConditioning) mass = mass + 5;
  return mass;
}

double MassByTyreSpeed(const NomogramFile& file, const LimitConditions& c) {
  const double headWind = c.headWind;
  // Columns: temperature -40 to 40 step 20; rows: flaps 15 to 30 step 5.
  const double y = GridQuadratic(
      file, c.temperature, c.flapAngle,
      {.firstRecord = kTyreParameterRecords, .columns = 5, .rows = 4, .x0 = -40, .hx = 20, .y0 = 15, .hy = 5});
  double mass = Quadratic2D(file, c.altitude, y, kTyreMassRecords);
  // Columns: mass 150 to 230 t step 20; rows: tail wind 0 and 5 m/s.
  if (headWind < 0)
    mass = GridBilinear(
        file, mass, std::fabs(headWind),
        {.firstRecord = kTyreTailWindRecords, .columns = 5, .rows = 2, .x0 = 150, .hx = 20, .y0 = 0, .hy = 5});
  return mass;
}
