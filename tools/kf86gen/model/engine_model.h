#pragma once
// Takeoff thrust of the four engines, as a ratio to the flat-rated thrust at
// sea level with the air conditioning on.
//
// The engines are flat rated: up to a corner temperature that falls with
// altitude the thrust depends on the altitude only; above it the thrust
// falls in proportion to the excess temperature. The corners and the
// flat-rated thrust follow the climb chart of the calculation (its constant
// masses below the threshold temperatures: a climb-limited mass at a fixed
// gradient is in proportion to the thrust).

// Number of altitude nodes of the climb chart.
inline constexpr int kClimbNodeCount = 8;

struct ClimbChartNode {
  double altitude;           // m
  double cornerTemperature;  // degrees C: the threshold of the calculation
  double flatRatedMass;      // t: the constant mass of the calculation
  int record;                // first record of the node's straight line
};

// The nodes from -500 m to 3000 m.
const ClimbChartNode* ClimbChartNodes();

// Share of the thrust lost per degree above the corner temperature.
inline constexpr double kThrustLapsePerDegree = 0.0042;
// Thrust gained with the air conditioning off (no bleed air): the 5 t the
// calculation adds to the climb-limited mass, at about 210 t.
inline constexpr double kBleedThrustShare = 5.0 / 210.0;

// Corner temperature at altitude H (interpolated between the nodes).
double CornerTemperature(double altitude);

// Flat-rated thrust ratio at altitude H.
double FlatRatedThrustRatio(double altitude);

// Takeoff thrust ratio at altitude H and air temperature t.
double TakeoffThrustRatio(double altitude, double temperature, bool airConditioning);

// The same with the corner rounded over a few degrees: for the charts that
// the manual draws as smooth curves of the temperature (degree-4 and -5
// polynomials cannot follow a corner).
double SmoothTakeoffThrustRatio(double altitude, double temperature);
