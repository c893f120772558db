// The obstacle-limited takeoff mass, in the three stages of the obstacle
// nomogram: the reduced mass at which the curve of the flap setting clears
// the obstacle by 10 m, that mass corrected for the wind, and the conversion
// to the actual mass through the temperature-and-altitude parameter P.
#include <cmath>

#include "nomogram/atmosphere.h"
#include "nomogram/data_layout.h"
#include "nomogram/evaluators.h"
#include "nomogram/secant.h"
#include "takeoff/takeoff.h"

namespace {

// First record of the obstacle curve of a flap setting, or 0 for none.
int ObstacleCurveRecord(std::uint8_t flapAngle) {
  switch (flapAngle) {
    case 15:
      return kObstacleCurveFlaps15Records;
    case 20:
      return kObstacleCurveFlaps20Records;
    case 25:
      return kObstacleCurveFlaps25Records;
    case 30:
      return kObstacleCurveFlaps30Records;
    default:
      return 0;
  }
}

// P against temperature at the altitude nodes 0, 500, ..., 3000 m. The file
// holds the first three nodes in the order 1000, 500, 0 m.
struct ParameterPNode {
  int record;
  std::uint8_t degree;
};
constexpr ParameterPNode kParameterPNodes[] = {{kThrustParameter0mRecords, 4},    {kThrustParameter500mRecords, 4},
                                               {kThrustParameter1000mRecords, 4}, {kThrustParameter1500mRecords, 4},
                                               {kThrustParameter2000mRecords, 5}, {kThrustParameter2500mRecords, 5},
                                               {kThrustParameter3000mRecords, 5}};

// P at an altitude of at least 0: linear between the nodes of the 500 m band
// that holds it (a node ends its band); above 3000 m the last band extends.
double ParameterP(const NomogramFile& file, double temperature, double altitude) {
  double lowAltitude = 0;
  double highAltitude = 500;
  double lowP = Polynomial(file, temperature, kParameterPNodes[0].degree, kParameterPNodes[0].record);
  double highP = Polynomial(file, temperature, kParameterPNodes[1].degree, kParameterPNodes[1].record);
  for (const ParameterPNode* node = kParameterPNodes + 2; node != std::end(kParameterPNodes) && highAltitude < altitude;
       ++node) {
    lowAltitude = highAltitude;
    lowP = highP;
    highAltitude = highAltitude + 500;
    highP = Polynomial(file, temperature, node->degree, node->record);
  }
  return LinearInterp(altitude, lowAltitude, highAltitude, lowP, highP);
}

// The reduced mass corrected for the wind; calm air takes the first row of
// the tail-wind grid.
double WindCorrectedMass(const NomogramFile& file, double reducedMass, double headWind) {
  if (headWind > 0)
    return GridBilinear(file, reducedMass, headWind,
                        {.firstRecord = kObstacleHeadWindRecords,
                         .columns = 4,
                         .rows = 2,
                         .x0 = 170.0,
                         .hx = 20.0,
                         .y0 = 0.0,
                         .hy = 20.0});
  return GridBilinear(file, reducedMass, std::fabs(headWind),
                      {.firstRecord = kObstacleTailWindRecords,
                       .columns = 3,
                       .rows = 2,
                       .x0 = 180.0,
                       .hx = 20.0,
                       .y0 = 0.0,
                       .hy = 5.0});
}

}  // namespace

ObstacleResult ObstacleLimitedMass(const NomogramSource& data, ProtocolSink& protocol, const ObstacleInputs& in) {
  ObstacleResult result;
  const NomogramFile file = OpenNomogramFile(data);
  WriteProtocol(protocol, "Высота и удаление препятствия ", {in.obstacleHeight, 5, 0}, {in.obstacleDistance, 10, 0});

  const int curve = ObstacleCurveRecord(in.flapAngle);
  if (curve == 0) {
    result.outcome = ObstacleOutcome::kImpossibleFlaps;
    return result;
  }

  const double clearedHeight = in.obstacleHeight + 10.0;
  const SecantResult reduced =
      SecantSolve([&](double m) { return Cubic2D(file, in.obstacleDistance, m, curve) - clearedHeight; }, 200.0, 0.2);
  if (!reduced.ok) {
    result.outcome = ObstacleOutcome::kSearchFailed;
    return result;
  }
  const double reducedMass = reduced.value;
  WriteProtocol(protocol, "Прив. масса ", {reducedMass, 5, 1});

  // Colder than 30 degrees below standard (at the altitude as given) counts
  // as 30 below; there is no upper limit here.
  double temperature = in.airTemperature;
  const double standardTemperature = StandardTemperature(in.pressureAltitude);
  if (temperature - standardTemperature < -30.0) temperature = standardTemperature - 30.0;
  const double altitude = in.pressureAltitude < 0 ? 0 : in.pressureAltitude;

  const double p = ParameterP(file, temperature, altitude);
  const double w = WindCorrectedMass(file, reducedMass, in.headWind);
  result.obstacleLimitedMass = Cubic2D(file, p, w, kObstacleActualMassRecords);
  WriteProtocol(protocol, "Масса по препятствию ", {result.obstacleLimitedMass, 5, 1});
  return result;
}
