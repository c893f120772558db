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

// TODA and ASDA corrected for flaps, slope and wind. Calm air takes the
// tail-wind grids at their zero row.
struct CorrectedDistancesD {
  double toda3;
  double asda3;
};

CorrectedDistancesD CorrectTodaAndAsda(const NomogramFile& file, ProtocolSink& protocol, const DistanceConditions& c) {
  const double toda1 = GridQuadratic(file, c.toda, c.flapAngle, 1600, 30, 400, -7.5, kTodaFlapRecords, 8, 3);
  WriteProtocol(protocol, "");
  WriteProtocol(protocol, "ПАРАМЕТР - \"Д\" ");
  WriteProtocol(protocol, "РДВ закрылки  ", {toda1, 4, 0});
  const double toda2 = GridQuadratic(file, toda1, c.runwaySlope, 1600, -2, 400, 2, kTodaSlopeRecords, 8, 3);
  WriteProtocol(protocol, "РДВ уклон     ", {toda2, 4, 0});
  const double toda3 =
      c.headWind > 0 ? GridBilinear(file, toda2, c.headWind, 1400, 0, 400, 20, kTodaHeadWindRecords, 9, 2)
                     : GridBilinear(file, toda2, std::fabs(c.headWind), 1400, 0, 400, 5, kTodaTailWindRecords, 9, 2);
  WriteProtocol(protocol, "РДВ ветер      ", {toda3, 4, 0});

  const double asda1 = GridQuadratic(file, c.asda, c.flapAngle, 1400, 30, 400, -7.5, kAsdaFlapRecords, 8, 3);
  WriteProtocol(protocol, "РДПВ закрылки  ", {asda1, 4, 0});
  const double asda2 = GridQuadratic(file, asda1, c.runwaySlope, 1400, -2, 400, 2, kAsdaSlopeRecords, 8, 3);
  WriteProtocol(protocol, "РДПВ уклон     ", {asda2, 4, 0});
  const double asda3 =
      c.headWind > 0 ? GridBilinear(file, asda2, c.headWind, 1400, 0, 600, 20, kAsdaHeadWindRecords, 5, 2)
                     : GridBilinear(file, asda2, std::fabs(c.headWind), 1800, 0, 600, 5, kAsdaTailWindRecords, 5, 2);
  WriteProtocol(protocol, "РДПВ ветер     ", {asda3, 4, 0});
  return {toda3, asda3};
}

ParameterBlock ParameterDBlock(const NomogramFile& file, ProtocolSink& protocol, const DistanceConditions& c,
                               double toda3, double asda3) {
  if (toda3 < 1500 || asda3 < 1700) return Failed(kCalcShortRunway);
  if (toda3 > 5000 || asda3 > 4200) return Failed(kCalcOutsideNomogram);

  double d = ParameterD(file, toda3, asda3);
  double vd = SpeedRatioD(file, toda3, asda3);
  WriteProtocol(protocol, "Д по номогр. ", {d, 4, 0});
  WriteProtocol(protocol, "V1/VR по Д   ", {vd, 5, 3});

  // Above the grid: the point moves down onto the upper edge D = 4400.
  if (d > 4400) {
    toda3 = Polynomial(file, asda3, 2, kUpperEdgeDRecords);
    d = 4400;
    vd = SpeedRatioD(file, toda3, asda3);
    WriteProtocol(protocol, "  Выше сетки ");
    WriteProtocol(protocol, "Д  ", {d, 4, 0});
    WriteProtocol(protocol, "V1/VR    ", {vd, 5, 3});
  }
  // Beyond V1/VR = 1: the point moves along TODA3 onto the line V1/VR = 1,
  // at the ASDA where that line reaches TODA3.
  if (vd > 1) {
    WriteProtocol(protocol, "  Правее единицы ");
    const double todaOnLine = toda3;
    const SecantResult s =
        SecantSolve([&](double asda) { return Polynomial(file, asda, 2, kUnityLineDRecords) - todaOnLine; }, 3000, 10);
    if (!s.ok) return Failed(kCalcOutsideNomogram);
    d = ParameterD(file, toda3, s.value);
    vd = 1;
    WriteProtocol(protocol, "  Уточненное Д  (V1/VR=1) ", {d, 4, 0});
  }
  if (2000 - 0.25 * asda3 > toda3) {
    WriteProtocol(protocol, "  Ниже сетки ");
    return Failed(kCalcOutsideNomogram);
  }
  // Left of the grid: D and its ratio are read on the left edge; TODA3 stays.
  const double leftEdge = LeftEdgeOfD(file, asda3);
  if (leftEdge < toda3) {
    d = ParameterD(file, leftEdge, asda3);
    vd = SpeedRatioD(file, leftEdge, asda3);
    WriteProtocol(protocol, "  Левее сетки ");
    WriteProtocol(protocol, "  Уточненное Д  ", {d, 4, 0});
    WriteProtocol(protocol, "  Уточненное V1/VR ", {vd, 5, 3});
  }
  if (d < 1600) return Failed(kCalcOutsideNomogram);

  ParameterBlock block;
  block.speedRatio = vd;
  block.x = GridBilinear(file, c.temperatureDeviation, c.altitude, -30, 0, 10, 500,
                         c.airConditioning ? kChartXdAirConditioningRecords : kChartXdRecords, 7, 7);
  WriteProtocol(protocol, "Х по Д    ", {block.x, 3, 0});
  const double xd = block.x;
  const SecantResult md = SecantSolve([&](double m) { return ParameterDOfMass(file, m, xd) - d; }, 170, 0.2);
  if (!md.ok) return Failed(kCalcOutsideNomogram);
  block.mass = md.value;
  WriteProtocol(protocol, "МАССА ПО Д ", {block.mass, 4, 1});
  return block;
}

// TORA corrected for flaps, slope (linearly) and wind; ASDA keeps ASDA3.
ParameterBlock ParameterRBlock(const NomogramFile& file, ProtocolSink& protocol, const DistanceConditions& c,
                               double asda3) {
  const double tora1 = GridQuadratic(file, c.tora, c.flapAngle, 1400, 30, 400, -7.5, kToraFlapRecords, 7, 3);
  const double tora2 = GridBilinear(file, tora1, c.runwaySlope, 1400, -2, 400, 2, kToraSlopeRecords, 7, 3);
  double tora3 = c.headWind > 0
                     ? GridBilinear(file, tora2, c.headWind, 1400, 0, 400, 20, kToraHeadWindRecords, 7, 2)
                     : GridBilinear(file, tora2, std::fabs(c.headWind), 1400, 0, 600, 5, kToraTailWindRecords, 6, 2);
  WriteProtocol(protocol, "");
  WriteProtocol(protocol, "ПАРАМЕТР - \"Р\" ");
  WriteProtocol(protocol, "РДР закрылки  ", {tora1, 4, 0});
  WriteProtocol(protocol, "РДР уклон     ", {tora2, 4, 0});
  WriteProtocol(protocol, "РДР ветер      ", {tora3, 4, 0});
  WriteProtocol(protocol, "РДПВ     ", {asda3, 4, 0});

  if (tora3 < 1280 || asda3 < 1670) return Failed(kCalcShortRunway);
  if (tora3 > 4560 || asda3 > 4200) return Failed(kCalcOutsideNomogram);

  double r = ParameterR(file, tora3, asda3);
  double vr = SpeedRatioR(file, tora3, asda3);
  WriteProtocol(protocol, "Р по номогр. ", {r, 4, 0});
  WriteProtocol(protocol, "V1/VR по Р   ", {vr, 5, 3});

  if (r > 4000) {
    tora3 = Polynomial(file, asda3, 2, kUpperEdgeRRecords);
    r = 4000;
    vr = SpeedRatioR(file, tora3, asda3);
    WriteProtocol(protocol, "  Выше сетки ");
    WriteProtocol(protocol, "Р  ", {r, 4, 0});
    WriteProtocol(protocol, "V1/VR по Р   ", {vr, 5, 3});
  }
  if (vr > 1) {
    WriteProtocol(protocol, "  Правее единицы ");
    const double toraOnLine = tora3;
    const SecantResult s =
        SecantSolve([&](double asda) { return Polynomial(file, asda, 2, kUnityLineRRecords) - toraOnLine; }, 3000, 10);
    if (!s.ok) return Failed(kCalcOutsideNomogram);
    r = ParameterR(file, tora3, s.value);
    vr = 1;
    WriteProtocol(protocol, "  Уточненное Р  (V1/VR=1) ", {r, 4, 0});
  }
  if (1820 - 0.2857 * asda3 > tora3) {
    WriteProtocol(protocol, "  Ниже сетки ");
    return Failed(kCalcOutsideNomogram);
  }
  const double leftEdge = LeftEdgeOfR(file, asda3);
  if (leftEdge < tora3) {
    r = ParameterR(file, leftEdge, asda3);
    vr = SpeedRatioR(file, leftEdge, asda3);
    WriteProtocol(protocol, "  Левее сетки ");
    WriteProtocol(protocol, "  Уточненное Р ", {r, 4, 0});
    WriteProtocol(protocol, "  Уточненное V1/VR ", {vr, 5, 3});
  }
  if (r < 1400) return Failed(kCalcOutsideNomogram);

  ParameterBlock block;
  block.speedRatio = vr;
  block.x = GridBilinear(file, c.temperatureDeviation, c.altitude, -30, 0, 10, 500,
                         c.airConditioning ? kChartXrAirConditioningRecords : kChartXrRecords, 7, 7);
  WriteProtocol(protocol, "Х по P    ", {block.x, 3, 0});  // Latin P, as the protocol always had it
  const double xr = block.x;
  const SecantResult mr = SecantSolve([&](double m) { return ParameterROfMass(file, m, xr) - r; }, 170, 0.2);
  if (!mr.ok) return Failed(kCalcOutsideNomogram);
  block.mass = mr.value;
  WriteProtocol(protocol, "МАССА ПО Р ", {block.mass, 4, 1});
  return block;
}

}  // namespace

DistanceParameters DistanceNomograms(const NomogramFile& file, ProtocolSink& protocol,
                                     const DistanceConditions& conditions) {
  DistanceParameters result;
  const CorrectedDistancesD corrected = CorrectTodaAndAsda(file, protocol, conditions);
  result.correctedAsda = corrected.asda3;

  const ParameterBlock d = ParameterDBlock(file, protocol, conditions, corrected.toda3, corrected.asda3);
  if (d.calcError != kCalcOk) {
    result.calcError = d.calcError;
    return result;
  }
  result.massD = d.mass;
  result.speedRatioD = d.speedRatio;
  result.xd = d.x;

  const ParameterBlock r = ParameterRBlock(file, protocol, conditions, corrected.asda3);
  if (r.calcError != kCalcOk) {
    result.calcError = r.calcError;
    return result;
  }
  result.massR = r.mass;
  result.speedRatioR = r.speedRatio;
  result.xr = r.x;
  return result;
}
