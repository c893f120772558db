/*
 * Builds a takeoff data file from formulas simple enough to check by hand, and passes test
 * conditions to the runway-limited calculation. TakeoffFixture starts from all-zero records and
 * lets one helper fill each group of charts. The formulas are linear, so interpolation between
 * nodes gives the same value as the formula, apart from rounding. The file holds only values, not
 * node coordinates, so the starts and steps given here have to agree with those the calculation
 * uses.
 */
#include "takeoff_fixture.h"

#include "nomogram/data_layout.h"

namespace {

void SetRunwayLimits(NomogramFixture& f) {
  // Slush of 3 to 12 mm: TORA' = TORA - 10 depth, TODA' = TODA - 20 depth.
  f.SetGridOf(kSlushToraRecords, 2, 2, 0, 0, 3000, 12, [](double x, double depth) { return x - 10 * depth; });
  // Twice the loss of TORA, so the two cannot be mistaken for each other: 6 mm on 3000 m leaves a
  // TORA of 2940 and a TODA of 2880.
  f.SetGridOf(kSlushTodaRecords, 2, 2, 0, 0, 3000, 12, [](double x, double depth) { return x - 20 * depth; });
  // Up to 3 mm: ASDA' = ASDA - 1000 (0.75 - mu).
  f.SetGridOf(kContaminatedAsdaRecords, 10, 2, 0.3, 0, 0.05, 5000,
              [](double mu, double asda) { return asda - 1000 * (0.75 - mu); });
  // Climb: above each node's threshold temperature the mass is base - t.
  const double climbBase[] = {250, 240, 230, 222, 215, 205, 195, 185};  // -500, 0, 500, ..., 3000 m
  // Two coefficients per altitude, hence the step of 2. At 0 m (k = 2) and 15 C the mass is 230 -
  // 15 = 215 t.
  for (int k = 0; k < 8; ++k) f.SetRange(kClimbMassLinesFirst + 2 * k, {climbBase[k], -1});
  f.SetGridOf(kClimbFlapRecords, 7, 2, 140, 15, 10, 15, [](double m, double flaps) { return m - 0.2 * (30 - flaps); });
  // Tyres: Y = t + flaps; Mt = 160 - H/100 + Y; a tail wind takes 2 t per m/s.
  f.SetGridOf(kTyreParameterRecords, 5, 4, -40, 15, 20, 5, [](double t, double flaps) { return t + flaps; });
  // The coefficients are the constant, then the factors of H and Y. At sea level, 15 C and flaps
  // 30, Y is 45 and the mass 205 t; at 500 m it is 200 t.
  f.SetRange(kTyreMassRecords, {160, -0.01, 1, 0, 0, 0});
  f.SetGridOf(kTyreTailWindRecords, 5, 2, 150, 0, 20, 5, [](double m, double tailWind) { return m - 2 * tailWind; });
}

// Corrects the three distances in turn for flaps, slope and wind. ASDA gets half the factors of
// TODA and TORA, so a correction taken from the wrong distance's chart shows in the result.
void SetDistanceCorrections(NomogramFixture& f) {
  // Both helpers return a function that outlives their own call, so k is captured by value.
  auto flaps = [](double k) { return [k](double x, double flap) { return x - k * (30 - flap); }; };
  auto plus = [](double k) { return [k](double x, double y) { return x + k * y; }; };
  // The negative step runs the rows from flaps 30 down through 22.5 to 15. Flaps 30 changes
  // nothing; flaps 15 takes off 2 * 15 = 30 m.
  f.SetGridOf(kTodaFlapRecords, 8, 3, 1600, 30, 400, -7.5, flaps(2));  // TODA
  f.SetGridOf(kTodaSlopeRecords, 8, 3, 1600, -2, 400, 2, plus(10));
  f.SetGridOf(kTodaHeadWindRecords, 9, 2, 1400, 0, 400, 20, plus(10));
  // Tail wind has its own grid and counts as a positive number from 0 to 5, hence the negative
  // factor: 5 m/s takes off 100 m.
  f.SetGridOf(kTodaTailWindRecords, 9, 2, 1400, 0, 400, 5, plus(-20));
  f.SetGridOf(kAsdaFlapRecords, 8, 3, 1400, 30, 400, -7.5, flaps(1));  // ASDA
  f.SetGridOf(kAsdaSlopeRecords, 8, 3, 1400, -2, 400, 2, plus(5));
  f.SetGridOf(kAsdaHeadWindRecords, 5, 2, 1400, 0, 600, 20, plus(5));
  f.SetGridOf(kAsdaTailWindRecords, 5, 2, 1800, 0, 600, 5, plus(-10));
  f.SetGridOf(kToraFlapRecords, 7, 3, 1400, 30, 400, -7.5, flaps(2));  // TORA
  f.SetGridOf(kToraSlopeRecords, 7, 3, 1400, -2, 400, 2, plus(10));
  f.SetGridOf(kToraHeadWindRecords, 7, 2, 1400, 0, 400, 20, plus(10));
  f.SetGridOf(kToraTailWindRecords, 6, 2, 1400, 0, 600, 5, plus(-20));
}

void SetParameterCharts(NomogramFixture& f) {
  // D is the mean of its two arguments. With both at 3000 D is 3000, and the ratio on the next
  // line is 1.5 - 0.3 - 0.3 = 0.9.
  f.SetRange(kParameterDRecords, {0, 0.5, 0.5, 0, 0, 0});                   // D
  f.SetRange(kSpeedRatioDRecords, {1.5, -0.0001, -0.0001, 0, 0, 0, 0, 0});  // V1/VR by D
  f.SetRange(kUnityLineDRecords, {1000, 1, 0});                             // V1/VR = 1: TODA = ASDA + 1000
  f.SetRange(kUpperEdgeDRecords, {1000, 1, 0});                             // upper edge: TODA = ASDA + 1000
  // A constant, beyond the 4600 m at which the longest correction grid ends.
  f.SetRange(kLeftEdgeDV1FloorRecords, {9000, 0, 0});                       // left edge
  f.SetRange(kLeftEdgeDLowestRatioRecords, {9000, 0});
  f.SetGridOf(kChartXdRecords, 7, 7, -30, 0, 10, 500, [](double dT, double h) { return 40 + 0.5 * dT + 0.01 * h; });
  // Lies 5 above the chart without air conditioning at every node, so the choice of chart shows in
  // the mass.
  f.SetGridOf(kChartXdAirConditioningRecords, 7, 7, -30, 0, 10, 500,
              [](double dT, double h) { return 45 + 0.5 * dT + 0.01 * h; });
  // A D of 3000 belongs to 170 t at Xd 45 and to about 173.3 t at Xd 40.
  f.SetGridOf(kParameterDOfMassRecords, 5, 11, 130, 25, 20, 5, [](double m, double xd) { return 15 * m + 10 * xd; });
  f.SetRange(kParameterRRecords, {0, 0.5, 0.5, 0, 0, 0});                   // R
  f.SetRange(kSpeedRatioRRecords, {1.4, -0.0001, -0.0001, 0, 0, 0, 0, 0});  // V1/VR by R
  f.SetRange(kUnityLineRRecords, {1000, 1, 0});                             // V1/VR = 1: TORA = ASDA + 1000
  f.SetRange(kUpperEdgeRRecords, {500, 1, 0});                              // upper edge: TORA = ASDA + 500
  f.SetRange(kLeftEdgeRLowestRatioRecords, {9000, 0});                      // left edge
  f.SetRange(kLeftEdgeRV1FloorRecords, {9000, 0});
  f.SetGridOf(kChartXrRecords, 7, 7, -30, 0, 10, 500, [](double dT, double h) { return 30 + 0.5 * dT + 0.01 * h; });
  f.SetGridOf(kChartXrAirConditioningRecords, 7, 7, -30, 0, 10, 500,
              [](double dT, double h) { return 35 + 0.5 * dT + 0.01 * h; });
  f.SetGridOf(kParameterROfMassRecords, 8, 9, 140, 20, 10, 5, [](double m, double xr) { return 0.25 * m + 0.5 * xr; });
}

void SetObstacleCharts(NomogramFixture& f) {
  // Height = base + d/100 + m/2 for flaps 30, 25, 20, 15.
  const double curveBase[] = {-100, -105, -110, -115};
  // Each curve takes ten coefficients, hence the step of 10, and k runs from flaps 30 down to 15.
  // At d = 5000 and 180 t flaps 30 gives -100 + 50 + 90 = 40, flaps 15 gives 25.
  for (int k = 0; k < 4; ++k)
    f.SetRange(kObstacleCurveFlaps30Records + 10 * k, {curveBase[k], 0.01, 0.5, 0, 0, 0, 0, 0, 0, 0});
  f.SetGridOf(kObstacleHeadWindRecords, 4, 2, 170, 0, 20, 20,
              [](double m, double w) { return m + 0.5 * w; });  // head wind
  f.SetGridOf(kObstacleTailWindRecords, 3, 2, 180, 0, 20, 5,
              [](double m, double w) { return m - 2 * w; });                   // tail wind
  // At sea level and 15 C, P is 115, so a W of 180 gives 50 - 57.5 + 180 = 172.5 t.
  f.SetRange(kObstacleActualMassRecords, {50, -0.5, 1, 0, 0, 0, 0, 0, 0, 0});  // mass = 50 - P/2 + W
  // P = base + t at 1000, 500, 0, 1500, 2000, 2500, 3000 m.
  f.SetRange(kThrustParameter1000mRecords, {80, 1}).SetRange(kThrustParameter500mRecords, {90, 1});
  // Each line has its own named place, so the order of these calls is free. The base falls by 10
  // for every 500 m, which makes P linear in altitude too: 85 + t at 750 m.
  f.SetRange(kThrustParameter0mRecords, {100, 1}).SetRange(kThrustParameter1500mRecords, {70, 1});
  f.SetRange(kThrustParameter2000mRecords, {60, 1}).SetRange(kThrustParameter2500mRecords, {50, 1});
  f.SetRange(kThrustParameter3000mRecords, {40, 1});
}

// At 180 t and flaps 30 these give V4 = 300, V2 = 244 and VR = 234.
void SetSpeedCharts(NomogramFixture& f) {
  f.SetRange(kSpeedRetractedRecords, {120, 1, 0});  // V4 = 120 + m
  f.SetGridOf(kFlapCorrectionVrV2Records, 5, 3, 220, 30, 20, -7.5,
              [](double v, double flaps) { return v + (30 - flaps); });
  f.SetRange(kSpeedV2Records, {100, 0.8, 0});        // V2 = 100 + 0.8 m
  f.SetRange(kSpeedVRRecords, {90, 0.8, 0});         // VR = 90 + 0.8 m
  // 180 t with a dvr of 0.9 gives 180 + 54 = 234.
  f.SetRange(kSpeedV1Records, {0, 1, 60, 0, 0, 0});  // V1 = m + 60 dvr
  // Twice the correction of VR and V2: flaps 15 adds 30 here and 15 there.
  f.SetGridOf(kFlapCorrectionV1Records, 6, 3, 220, 30, 10, -7.5,
              [](double v, double flaps) { return v + 2 * (30 - flaps); });
}

}  // namespace

NomogramFixture TakeoffFixture() {
  NomogramFixture f;
  SetRunwayLimits(f);
  SetDistanceCorrections(f);
  SetParameterCharts(f);
  SetObstacleCharts(f);
  SetSpeedCharts(f);
  return f;
}

// The category is a plain number in the test conditions and is cast without a range check, so a
// test has to give one that RunwayCategory defines.
RunwayLimitedInputs AsInputs(const RunwayInputs& in) {
  return {.runwayLength = in.runwayLength,
          .stopwayLength = in.stopwayLength,
          .clearwayLength = in.clearwayLength,
          .runwaySlope = in.runwaySlope,
          .airTemperature = in.airTemperature,
          .headWind = in.headWind,
          .crossWind = in.crossWind,
          .airfieldPressure = in.airfieldPressure,
          .frictionCoefficient = in.frictionCoefficient,
          .runwayCategory = static_cast<RunwayCategory>(in.runwayCategory),
          .depthCode = in.depthCode,
          .flapAngle = in.flapAngle};
}

// The caller supplies the protocol and so decides whether the lines are kept.
RunwayLimitedResult RunRunwayLimited(const NomogramSource& data, ProtocolSink& protocol, const RunwayInputs& in) {
  return RunwayLimitedTakeoffMass(data, protocol, AsInputs(in));
}

