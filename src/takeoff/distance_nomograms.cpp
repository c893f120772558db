#include "takeoff/distance_nomograms.h"

#include <cmath>

#include "nomogram/data_layout.h"
#include "nomogram/evaluators.h"
#include "nomogram/secant.h"
#include "takeoff/parameter_charts.h"

namespace {

struct ParameterBlock {
  CalcError calcError = kCalcOk;
  double mass = 0.0;
  double speedRatio = 0.0;
  double x = 0.0;
};

ParameterBlock Failed(CalcError code) {
  ParameterBlock block;
  block.calcError = code;
  return block;
}

// The wind grids of the three distances: a head wind by its own grid, calm
// air and a tail wind by the tail-wind grid.
constexpr NomogramGrid kTodaHeadWindGrid{
    .firstRecord = kTodaHeadWindRecords, .columns = 9, .rows = 2, .x0 = 1400, .hx = 400, .y0 = 0, .hy = 20};
constexpr NomogramGrid kTodaTailWindGrid{
    .firstRecord = kTodaTailWindRecords, .columns = 9, .rows = 2, .x0 = 1400, .hx = 400, .y0 = 0, .hy = 5};
constexpr NomogramGrid kAsdaHeadWindGrid{
    .firstRecord = kAsdaHeadWindRecords, .columns = 5, .rows = 2, .x0 = 1400, .hx = 600, .y0 = 0, .hy = 20};
constexpr NomogramGrid kAsdaTailWindGrid{
    .firstRecord = kAsdaTailWindRecords, .columns = 5, .rows = 2, .x0 = 1800, .hx = 600, .y0 = 0, .hy = 5};
constexpr NomogramGrid kToraHeadWindGrid{
    .firstRecord = kToraHeadWindRecords, .columns = 7, .rows = 2, .x0 = 1400, .hx = 400, .y0 = 0, .hy = 20};
constexpr NomogramGrid kToraTailWindGrid{
    .firstRecord = kToraTailWindRecords, .columns = 6, .rows = 2, .x0 = 1400, .hx = 600, .y0 = 0, .hy = 5};

// TODA and ASDA corrected for flaps, slope and wind. Calm air takes the
// tail-wind grids at their zero row.
struct CorrectedDistancesD {
  double toda3;
  double asda3;
};

CorrectedDistancesD CorrectTodaAndAsda(const NomogramFile& file, ProtocolSink& protocol, const DistanceConditions& c) {
  const double toda1 = GridQuadratic(
      file, c.toda, c.flapAngle,
      {.firstRecord = kTodaFlapRecords, .columns = 8, .rows = 3, .x0 = 1600, .hx = 400, .y0 = 30, .hy = -7.5});
  WriteProtocol(protocol, "");
  WriteProtocol(protocol, "ПАРАМЕТР - \"Д\" ");
  WriteProtocol(protocol, "РДВ закрылки  ", {toda1, 4, 0});
  const double toda2 = GridQuadratic(
      file, toda1, c.runwaySlope,
      {.firstRecord = kTodaSlopeRecords, .columns = 8, .rows = 3, .x0 = 1600, .hx = 400, .y0 = -2, .hy = 2});
  WriteProtocol(protocol, "РДВ уклон     ", {toda2, 4, 0});
  const double toda3 = c.headWind > 0 ? GridBilinear(file, toda2, c.headWind, kTodaHeadWindGrid)
                                      : GridBilinear(file, toda2, std::fabs(c.headWind), kTodaTailWindGrid);
  WriteProtocol(protocol, "РДВ ветер      ", {toda3, 4, 0});

  const double asda1 = GridQuadratic(
      file, c.asda, c.flapAngle,
      {.firstRecord = kAsdaFlapRecords, .columns = 8, .rows = 3, .x0 = 1400, .hx = 400, .y0 = 30, .hy = -7.5});
  WriteProtocol(protocol, "РДПВ закрылки  ", {asda1, 4, 0});
  const double asda2 = GridQuadratic(
      file, asda1, c.runwaySlope,
      {.firstRecord = kAsdaSlopeRecords, .columns = 8, .rows = 3, .x0 = 1400, .hx = 400, .y0 = -2, .hy = 2});
  WriteProtocol(protocol, "РДПВ уклон     ", {asda2, 4, 0});
  const double asda3 = c.headWind > 0 ? GridBilinear(file, asda2, c.headWind, kAsdaHeadWindGrid)
                                      : GridBilinear(file, asda2, std::fabs(c.headWind), kAsdaTailWindGrid);
  WriteProtocol(protocol, "РДПВ ветер     ", {asda3, 4, 0});
  return {toda3, asda3};
}

// One parameter nomogram (D over TODA and ASDA, R over TORA and ASDA): its
// bounds, its edges, its charts and the labels of its protocol lines, side by
// side so that the two read as what they are, one procedure.
struct ParameterNomogram {
  // The corrected distances it takes: shorter is a runway too short, longer
  // lies beyond the nomogram.
  double shortestRun, shortestAsda, longestRun, longestAsda;
  double (*parameter)(const NomogramFile&, double run, double asda);
  double (*speedRatio)(const NomogramFile&, double run, double asda);
  double (*leftEdge)(const NomogramFile&, double asda);
  double (*parameterOfMass)(const NomogramFile&, double mass, double x);
  double upperEdge;  // the parameter's top grid line
  int upperEdgeRecords, unityLineRecords;
  // Below the grid: the run shorter than intercept - slope * ASDA.
  double belowGridIntercept, belowGridSlope;
  double lowestParameter;
  int chartXRecords, chartXAirConditioningRecords;
  // Protocol labels.
  const char* fromNomogram;
  const char* ratioFromNomogram;
  const char* aboveGridParameter;
  const char* aboveGridRatio;
  const char* onUnityLine;
  const char* leftOfGrid;
  const char* xLabel;
  const char* massLabel;
};

constexpr ParameterNomogram kParameterD{
    1500, 1700, 5000, 4200, ParameterD, SpeedRatioD, LeftEdgeOfD, ParameterDOfMass, 4400, kUpperEdgeDRecords,
    kUnityLineDRecords, 2000, 0.25, 1600, kChartXdRecords, kChartXdAirConditioningRecords,
    "Д по номогр. ", "V1/VR по Д   ", "Д  ", "V1/VR    ", "  Уточненное Д  (V1/VR=1) ", "  Уточненное Д  ",
    "Х по Д    ", "МАССА ПО Д "};

constexpr ParameterNomogram kParameterR{
    1280, 1670, 4560, 4200, ParameterR, SpeedRatioR, LeftEdgeOfR, ParameterROfMass, 4000, kUpperEdgeRRecords,
    kUnityLineRRecords, 1820, 0.2857, 1400, kChartXrRecords, kChartXrAirConditioningRecords,
    "Р по номогр. ", "V1/VR по Р   ", "Р  ", "V1/VR по Р   ", "  Уточненное Р  (V1/VR=1) ", "  Уточненное Р ",
    "Х по P    ",  // a Latin P, as the protocol always had it
    "МАССА ПО Р "};

// The parameter and its speed ratio for the corrected run distance and ASDA,
// moved onto the grid where the point lies off it, then the mass for that
// parameter at the chart's X.
ParameterBlock ReadParameterNomogram(const NomogramFile& file, ProtocolSink& protocol, const DistanceConditions& c,
                                     const ParameterNomogram& n, double run, double asda3) {
  if (run < n.shortestRun || asda3 < n.shortestAsda) return Failed(kCalcShortRunway);
  if (run > n.longestRun || asda3 > n.longestAsda) return Failed(kCalcOutsideNomogram);

  double p = n.parameter(file, run, asda3);
  double ratio = n.speedRatio(file, run, asda3);
  WriteProtocol(protocol, n.fromNomogram, {p, 4, 0});
  WriteProtocol(protocol, n.ratioFromNomogram, {ratio, 5, 3});

  // Above the grid: the point moves down onto the upper edge.
  if (p > n.upperEdge) {
    run = Polynomial(file, asda3, 2, n.upperEdgeRecords);
    p = n.upperEdge;
    ratio = n.speedRatio(file, run, asda3);
    WriteProtocol(protocol, "  Выше сетки ");
    WriteProtocol(protocol, n.aboveGridParameter, {p, 4, 0});
    WriteProtocol(protocol, n.aboveGridRatio, {ratio, 5, 3});
  }
  // Beyond V1/VR = 1: the point moves along the run distance onto the line
  // V1/VR = 1, at the ASDA where that line reaches it.
  if (ratio > 1) {
    WriteProtocol(protocol, "  Правее единицы ");
    const double runOnLine = run;
    const SecantResult s = SecantSolve(
        [&](double asda) { return Polynomial(file, asda, 2, n.unityLineRecords) - runOnLine; }, 3000, 10);
    if (!s.ok) return Failed(kCalcOutsideNomogram);
    p = n.parameter(file, run, s.value);
    ratio = 1;
    WriteProtocol(protocol, n.onUnityLine, {p, 4, 0});
  }
  if (n.belowGridIntercept - n.belowGridSlope * asda3 > run) {
    WriteProtocol(protocol, "  Ниже сетки ");
    return Failed(kCalcOutsideNomogram);
  }
  // Left of the grid: the parameter and its ratio are read on the left edge;
  // the run distance stays.
  const double leftEdge = n.leftEdge(file, asda3);
  if (leftEdge < run) {
    p = n.parameter(file, leftEdge, asda3);
    ratio = n.speedRatio(file, leftEdge, asda3);
    WriteProtocol(protocol, "  Левее сетки ");
    WriteProtocol(protocol, n.leftOfGrid, {p, 4, 0});
    WriteProtocol(protocol, "  Уточненное V1/VR ", {ratio, 5, 3});
  }
  if (p < n.lowestParameter) return Failed(kCalcOutsideNomogram);

  ParameterBlock block;
  block.speedRatio = ratio;
  block.x = GridBilinear(file, c.temperatureDeviation, c.altitude,
                         {.firstRecord = c.airConditioning ? n.chartXAirConditioningRecords : n.chartXRecords,
                          .columns = 7,
                          .rows = 7,
                          .x0 = -30,
                          .hx = 10,
                          .y0 = 0,
                          .hy = 500});
  WriteProtocol(protocol, n.xLabel, {block.x, 3, 0});
  const double x = block.x;
  const SecantResult m = SecantSolve([&](double mass) { return n.parameterOfMass(file, mass, x) - p; }, 170, 0.2);
  if (!m.ok) return Failed(kCalcOutsideNomogram);
  block.mass = m.value;
  WriteProtocol(protocol, n.massLabel, {block.mass, 4, 1});
  return block;
}

// TORA corrected for flaps, slope (linearly) and wind; ASDA keeps ASDA3.
double CorrectTora(const NomogramFile& file, ProtocolSink& protocol, const DistanceConditions& c, double asda3) {
  const double tora1 = GridQuadratic(
      file, c.tora, c.flapAngle,
      {.firstRecord = kToraFlapRecords, .columns = 7, .rows = 3, .x0 = 1400, .hx = 400, .y0 = 30, .hy = -7.5});
  const double tora2 = GridBilinear(
      file, tora1, c.runwaySlope,
      {.firstRecord = kToraSlopeRecords, .columns = 7, .rows = 3, .x0 = 1400, .hx = 400, .y0 = -2, .hy = 2});
  const double tora3 = c.headWind > 0 ? GridBilinear(file, tora2, c.headWind, kToraHeadWindGrid)
                                      : GridBilinear(file, tora2, std::fabs(c.headWind), kToraTailWindGrid);
  WriteProtocol(protocol, "");
  WriteProtocol(protocol, "ПАРАМЕТР - \"Р\" ");
  WriteProtocol(protocol, "РДР закрылки  ", {tora1, 4, 0});
  WriteProtocol(protocol, "РДР уклон     ", {tora2, 4, 0});
  WriteProtocol(protocol, "РДР ветер      ", {tora3, 4, 0});
  WriteProtocol(protocol, "РДПВ     ", {asda3, 4, 0});
  return tora3;
}

}  // namespace

DistanceParameters DistanceNomograms(const NomogramFile& file, ProtocolSink& protocol,
                                     const DistanceConditions& conditions) {
  DistanceParameters result;
  const CorrectedDistancesD corrected = CorrectTodaAndAsda(file, protocol, conditions);
  result.correctedAsda = corrected.asda3;

  const ParameterBlock d =
      ReadParameterNomogram(file, protocol, conditions, kParameterD, corrected.toda3, corrected.asda3);
  if (d.calcError != kCalcOk) {
    result.calcError = d.calcError;
    return result;
  }
  result.massD = d.mass;
  result.speedRatioD = d.speedRatio;
  result.xd = d.x;

  const double tora3 = CorrectTora(file, protocol, conditions, corrected.asda3);
  const ParameterBlock r = ReadParameterNomogram(file, protocol, conditions, kParameterR, tora3, corrected.asda3);
  if (r.calcError != kCalcOk) {
    result.calcError = r.calcError;
    return result;
  }
  result.massR = r.mass;
  result.speedRatioR = r.speedRatio;
  result.xr = r.x;
  return result;
}
