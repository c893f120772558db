// The takeoff speeds for the actual mass: V1 from the ratio V1/VR that the
// runway distances allow, VR and V2 from the mass and the flap setting, and
// the speed with the high-lift devices retracted from the mass alone.
#include "nomogram/data_layout.h"
#include "nomogram/evaluators.h"
#include "nomogram/secant.h"
#include "takeoff/packed_x.h"
#include "takeoff/parameter_charts.h"
#include "takeoff/takeoff.h"

namespace {

inline constexpr double kLowestMass = 130.0;

// The flap correction of VR and V2: columns speed 220 to 300 step 20; rows
// flaps 30, 22.5, 15.
double FlapCorrectedVrV2(const NomogramFile& file, double speed, double flaps) {
  return GridQuadratic(
      file, speed, flaps,
      {.firstRecord = kFlapCorrectionVrV2Records, .columns = 5, .rows = 3, .x0 = 220, .hx = 20, .y0 = 30, .hy = -7.5});
}

// The flap correction of V1: columns speed 220 to 270 step 10.
double FlapCorrectedV1(const NomogramFile& file, double speed, double flaps) {
  return GridQuadratic(
      file, speed, flaps,
      {.firstRecord = kFlapCorrectionV1Records, .columns = 6, .rows = 3, .x0 = 220, .hx = 10, .y0 = 30, .hy = -7.5});
}

// One of the two distance nomograms read back for the mass: D over the
// takeoff distance, R over the takeoff run.
struct RatioNomogram {
  double (*parameterOfMass)(const NomogramFile&, double mass, double x);
  double (*parameter)(const NomogramFile&, double length, double asda);
  double (*speedRatio)(const NomogramFile&, double length, double asda);
  double (*leftEdge)(const NomogramFile&, double asda);
  double highest, lowest;  // the parameter the nomogram covers
  const char* matchedText;
  const char* leftEdgeText;
};
constexpr RatioNomogram kByParameterD{ParameterDOfMass, ParameterD, SpeedRatioD, LeftEdgeOfD, 4200.0, 1600.0,
                                      "Подобр.РДВ и dvr ", "Левее сетки. По лев. границе РДВ и dvr "};
constexpr RatioNomogram kByParameterR{ParameterROfMass, ParameterR, SpeedRatioR, LeftEdgeOfR, 4000.0, 1400.0,
                                      "Подобр.РДР и dvr ", "Левее сетки. По лев. границе РДР и dvr "};

struct RatioReading {
  bool ok = false;
  double parameter = 0;  // the parameter this mass reaches
  double ratio = 0;      // V1/VR
};

// The ratio V1/VR: at the length for which the nomogram gives the parameter
// this mass reaches, capped at 1, or on the left edge (not capped) when that
// length lies beyond it.
RatioReading ReadRatio(const NomogramFile& file, ProtocolSink& protocol, const RatioNomogram& n, double mass,
                       double x, double asda) {
  const double parameter = n.parameterOfMass(file, mass, x);
  if (parameter > n.highest || parameter < n.lowest) return {false, parameter, 0};
  const SecantResult length =
      SecantSolve([&](double l) { return n.parameter(file, l, asda) - parameter; }, 2500.0, 10.0);
  if (!length.ok) return {false, parameter, 0};
  double ratio = n.speedRatio(file, length.value, asda);
  if (ratio > 1.0) ratio = 1.0;
  WriteProtocol(protocol, n.matchedText, {length.value, 5, 0}, {ratio, 5, 2});
  const double edge = n.leftEdge(file, asda);
  if (edge < length.value) {
    ratio = n.speedRatio(file, edge, asda);
    WriteProtocol(protocol, n.leftEdgeText, {edge, 5, 0}, {ratio, 5, 2});
  }
  return {true, parameter, ratio};
}

}  // namespace

TakeoffSpeedsResult TakeoffSpeeds(const NomogramSource& data, ProtocolSink& protocol, const TakeoffSpeedsInputs& in) {
  TakeoffSpeedsResult result;
  const NomogramFile file = OpenNomogramFile(data);
  const double mass = in.actualTakeoffMass;
  const double asda = in.correctedAsda;
  const double flaps = in.flapAngle;
  if (mass < kLowestMass) {
    result.calcError = kCalcOutsideNomogram;
    return result;
  }
  WriteProtocol(protocol, "");
  WriteProtocol(protocol, "СКОРОСТИ НА ВЗЛЕТЕ");
  WriteProtocol(protocol, "Фактическая масса   ", {mass, 4, 1});

  const ChartX x = UnpackChartX(in.packedX);
  WriteProtocol(protocol, "xd , xp      ", {x.xd, 5, 1}, {x.xr, 5, 1});

  // Ratio V1/VR by D over the takeoff distance, then by R over the run; the
  // smaller one holds.
  const RatioReading byD = ReadRatio(file, protocol, kByParameterD, mass, x.xd, asda);
  const RatioReading byR = byD.ok ? ReadRatio(file, protocol, kByParameterR, mass, x.xr, asda) : RatioReading{};
  if (!byR.ok) {
    result.calcError = kCalcOutsideNomogram;
    return result;
  }
  const double dvr = byR.ratio <= byD.ratio ? byR.ratio : byD.ratio;
  WriteProtocol(protocol, "d , p      ", {byD.parameter, 5, 0}, {byR.parameter, 7, 0});
  WriteProtocol(protocol, "dvr       ", {dvr, 5, 3});

  result.speedV4 = Polynomial(file, mass, 2, kSpeedRetractedRecords);
  // Below the polynomials' masses the reference speeds are constants; the
  // three thresholds differ, and only V1's includes its threshold.
  const double v2Reference = mass > 145.0 ? Polynomial(file, mass, 2, kSpeedV2Records) : 245.0;
  result.speedV2 = FlapCorrectedVrV2(file, v2Reference, flaps);
  const double vrReference = mass > 152.0 ? Polynomial(file, mass, 2, kSpeedVRRecords) : 232.0;
  result.speedVR = FlapCorrectedVrV2(file, vrReference, flaps);
  double v1Reference = mass >= 152.5 ? Quadratic2D(file, mass, dvr, kSpeedV1Records) : 250.0 * dvr - 18.0;
  if (v1Reference < 220.0) {
    result.calcError = kCalcOutsideNomogram;
    return result;
  }
  if (v1Reference < 222.0) v1Reference = 222.0;
  result.speedV1 = FlapCorrectedV1(file, v1Reference, flaps);

  WriteProtocol(protocol, "V1  ", {result.speedV1, 3, 0});
  WriteProtocol(protocol, "V2  ", {result.speedV2, 3, 0});
  WriteProtocol(protocol, "V4  ", {result.speedV4, 3, 0});
  WriteProtocol(protocol, "Vpst  ", {result.speedVR, 3, 0});
  return result;
}
