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
  return GridQuadratic(file, speed, flaps, 220, 30, 20, -7.5, kFlapCorrectionVrV2Records, 5, 3);
}

// The flap correction of V1: columns speed 220 to 270 step 10.
double FlapCorrectedV1(const NomogramFile& file, double speed, double flaps) {
  return GridQuadratic(file, speed, flaps, 220, 30, 10, -7.5, kFlapCorrectionV1Records, 6, 3);
}

}  // namespace

TakeoffSpeedsResult TakeoffSpeeds(const NomogramSource& data, ProtocolSink& protocol, double actualTakeoffMass,
                                  double correctedAsda, double packedX, std::uint8_t flapAngle) {
  TakeoffSpeedsResult result;
  const NomogramFile file = OpenNomogramFile(data);
  const double mass = actualTakeoffMass;
  const double asda = correctedAsda;
  const double flaps = flapAngle;
  if (mass < kLowestMass) {
    result.calcError = kCalcOutsideNomogram;
    return result;
  }
  WriteProtocol(protocol, "");
  WriteProtocol(protocol, "СКОРОСТИ НА ВЗЛЕТЕ");
  WriteProtocol(protocol, "Фактическая масса   ", {mass, 4, 1});

  const ChartX x = UnpackChartX(packedX);
  WriteProtocol(protocol, "xd , xp      ", {x.xd, 5, 1}, {x.xr, 5, 1});

  // Ratio V1/VR by D: the takeoff distance at which the D nomogram gives the
  // D this mass reaches, or the left edge when that distance lies beyond it.
  const double d = ParameterDOfMass(file, mass, x.xd);
  if (d > 4200.0 || d < 1600.0) {
    result.calcError = kCalcOutsideNomogram;
    return result;
  }
  const SecantResult lv = SecantSolve([&](double l) { return ParameterD(file, l, asda) - d; }, 2500.0, 10.0);
  if (!lv.ok) {
    result.calcError = kCalcOutsideNomogram;
    return result;
  }
  double ratioD = SpeedRatioD(file, lv.value, asda);
  if (ratioD > 1.0) ratioD = 1.0;
  WriteProtocol(protocol, "Подобр.РДВ и dvr ", {lv.value, 5, 0}, {ratioD, 5, 2});
  const double edgeD = LeftEdgeOfD(file, asda);
  if (edgeD < lv.value) {
    ratioD = SpeedRatioD(file, edgeD, asda);  // on the edge the ratio is not capped
    WriteProtocol(protocol, "Левее сетки. По лев. границе РДВ и dvr ", {edgeD, 5, 0}, {ratioD, 5, 2});
  }

  // Ratio V1/VR by R, the same way over the takeoff run.
  const double p = ParameterROfMass(file, mass, x.xr);
  if (p > 4000.0 || p < 1400.0) {
    result.calcError = kCalcOutsideNomogram;
    return result;
  }
  const SecantResult lr = SecantSolve([&](double l) { return ParameterR(file, l, asda) - p; }, 2500.0, 10.0);
  if (!lr.ok) {
    result.calcError = kCalcOutsideNomogram;
    return result;
  }
  double ratioR = SpeedRatioR(file, lr.value, asda);
  if (ratioR > 1.0) ratioR = 1.0;
  WriteProtocol(protocol, "Подобр.РДР и dvr ", {lr.value, 5, 0}, {ratioR, 5, 2});
  const double edgeR = LeftEdgeOfR(file, asda);
  if (edgeR < lr.value) {
    ratioR = SpeedRatioR(file, edgeR, asda);
    WriteProtocol(protocol, "Левее сетки. По лев. границе РДР и dvr ", {edgeR, 5, 0}, {ratioR, 5, 2});
  }

  const double dvr = ratioR <= ratioD ? ratioR : ratioD;
  WriteProtocol(protocol, "d , p      ", {d, 5, 0}, {p, 7, 0});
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
