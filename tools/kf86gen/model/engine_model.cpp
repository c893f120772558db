/*
 * Thrust is read from one table of altitude nodes: straight lines between them give the corner
 * temperature and the flat-rated mass, and that mass over its sea-level value is the thrust ratio.
 * The sharp and the smooth takeoff ratio both reduce it by the excess over the corner. The nodes
 * must stay in rising altitude with sea level second, since that entry is the divisor.
 */
#include "model/engine_model.h"

#include <cmath>

#include "nomogram/data_layout.h"

namespace {

constexpr ClimbChartNode kNodes[kClimbNodeCount] = {
    {-500, 20, 226, kClimbMassLinesFirst},     {0, 20, 220, kClimbMassLinesFirst + 2},
    {500, 18, 210, kClimbMassLinesFirst + 4},  {1000, 16, 202, kClimbMassLinesFirst + 6},
    {1500, 11, 196, kClimbMassLinesFirst + 8}, {2000, 7, 189, kClimbMassLinesFirst + 10},
    {2500, 5, 180, kClimbMassLinesFirst + 12}, {3000, 2, 171, kClimbMassLinesFirst + 14},
};

// Straight-line interpolation between the nodes, extended beyond the ends.
template <class Field>
double Interpolate(double altitude, Field field) {
  // The scan stops at the last pair, so k + 1 stays inside the table; at 3500 m the line from 2500
  // to 3000 m gives a corner of -1 degrees.
  int k = 0;
  while (k < kClimbNodeCount - 2 && altitude > kNodes[k + 1].altitude) ++k;
  const ClimbChartNode& a = kNodes[k];
  const ClimbChartNode& b = kNodes[k + 1];
  return field(a) + (altitude - a.altitude) * (field(b) - field(a)) / (b.altitude - a.altitude);
}

// Width of the rounding of the corner, degrees.
constexpr double kCornerRounding = 4.0;

}  // namespace

const ClimbChartNode* ClimbChartNodes() { return kNodes; }

double CornerTemperature(double altitude) {
  return Interpolate(altitude, [](const ClimbChartNode& n) { return n.cornerTemperature; });
}

double FlatRatedThrustRatio(double altitude) {
  return Interpolate(altitude, [](const ClimbChartNode& n) { return n.flatRatedMass; }) / kNodes[1].flatRatedMass;
}

double TakeoffThrustRatio(double altitude, double temperature, bool airConditioning) {
  const double excess = std::fmax(0.0, temperature - CornerTemperature(altitude));
  const double bleed = airConditioning ? 1.0 : 1.0 + kBleedThrustShare;
  return FlatRatedThrustRatio(altitude) * (1.0 - kThrustLapsePerDegree * excess) * bleed;
}

double SmoothTakeoffThrustRatio(double altitude, double temperature) {
  // The excess temperature as a smooth ramp: w ln(1 + e^(x / w)).
  const double x = temperature - CornerTemperature(altitude);
  // At the corner itself this is 4 ln 2, about 2.8 degrees, where the sharp form has 0.
  const double excess = kCornerRounding * std::log1p(std::exp(x / kCornerRounding));
  return FlatRatedThrustRatio(altitude) * (1.0 - kThrustLapsePerDegree * excess);
}
