// The runway-limited takeoff mass: the inputs are tested in a fixed order
// (the first failed test gives the code), the available distances are formed
// and corrected for the surface, and the smallest of the masses by climb
// gradient, tyre ground speed, parameter D and parameter R, capped at the
// structural 215 t, is the result.
#include <cmath>

#include "nomogram/atmosphere.h"
#include "nomogram/evaluators.h"
#include "takeoff/climb_tyre_limits.h"
#include "takeoff/distance_nomograms.h"
#include "takeoff/limit_selection.h"
#include "takeoff/packed_x.h"
#include "takeoff/runway_surface.h"
#include "takeoff/takeoff.h"

namespace {

// In t. A smaller mass is reported as kCalcOutsideNomogram instead of as a valid result.
inline constexpr double kLowestResultMass = 130.0;

// The entered conditions as the calculation goes on with them.
struct StartConditions {
  double headWind;
  double friction;
  double rawAltitude;  // Hraw
  double altitude;     // H: Hraw limited below at 0
};

// The tests of the inputs, in their fixed order. Writes nothing.
CalcError CheckStartConditions(const RunwayLimitedInputs& in, StartConditions& out) {
  // The fields of out are filled as the tests pass, so they are complete only when kCalcOk comes
  // back.
  if (!IsTakeoffFlapSetting(in.flapAngle)) return kCalcBadFlapAngle;
  if (TakeoffProhibitedOn(in.runwayCategory)) return kCalcBadRunwayState;
  // The cross-wind limit takes the friction coefficient as entered.
  if (std::fabs(in.crossWind) > CrossWindLimit(in.runwayCategory, in.frictionCoefficient)) return kCalcCrossWind;
  if (in.headWind > kHighestHeadWind || in.headWind < kLowestHeadWind) return kCalcWindOutOfRange;
  // A head wind above 20 that passed the range test counts as 20; a tail wind is negative and goes
  // on unchanged.
  out.headWind = in.headWind > 20 ? 20 : in.headWind;
  if (std::fabs(in.runwaySlope) > 2) return kCalcBadSlope;
  if (in.frictionCoefficient < 0.3) return kCalcLowFriction;
  // The lower bound refuses the input, the upper one only limits it: 0.25 fails, while 1.2 goes on
  // as 1.
  out.friction = in.frictionCoefficient > 1 ? 1 : in.frictionCoefficient;
  out.rawAltitude = PressureAltitude(in.airfieldPressure);
  if (out.rawAltitude < -500 || out.rawAltitude > kHighestAirfieldAltitude) return kCalcAltitudeOutOfRange;
  // Both altitudes are kept because the climb and tyre limits receive both: at -200 m, rawAltitude
  // stays -200 and altitude becomes 0. Below -500 m the test above has already refused.
  out.altitude = out.rawAltitude < 0 ? 0 : out.rawAltitude;
  // The upper bound depends on the altitude limited at 0, so this test has to follow the altitude
  // step.
  if (in.airTemperature < kLowestAirTemperature ||
      in.airTemperature > MaxAirTemperature(out.altitude, kTakeoffTemperatureBase))
    return kCalcTemperatureTooHigh;
  return kCalcOk;
}

}  // namespace

bool IsTakeoffFlapSetting(std::uint8_t flapAngle) {
  return flapAngle == 15 || flapAngle == 20 || flapAngle == 25 || flapAngle == 30;
}

// Works as a chain of early returns, so maxMass may be used only when calcError is kCalcOk. A
// refusal by the start conditions leaves the protocol untouched; a later one leaves the lines
// written up to that point.
RunwayLimitedResult RunwayLimitedTakeoffMass(const NomogramSource& data, ProtocolSink& protocol,
                                             const RunwayLimitedInputs& in) {
  RunwayLimitedResult result;
  const NomogramFile file = OpenNomogramFile(data);

  StartConditions start{};
  result.calcError = CheckStartConditions(in, start);
  if (result.calcError != kCalcOk) return result;

  // The clearway and the temperature are limited further on.
  double clearwayLength = in.clearwayLength;
  double airTemperature = in.airTemperature;

  // The code carries two values: 105 means air conditioning on and a depth of 5 mm, 100 means on
  // with no depth, and 12 means off with 12 mm.
  const bool airConditioning = in.depthCode > 99;
  const double depth = airConditioning ? in.depthCode - 100 : in.depthCode;

  // These lines show the clearway and the temperature as entered, but the head wind and friction
  // as already limited. They must stay ahead of the steps below that change the first two.
  WriteProtocol(protocol, " ПРОМЕЖУТОЧНЫЕ РЕЗУЛЬТАТЫ РАСЧЕТА ВПХ ИЛ-86 ");
  WriteProtocol(protocol, "ВПП          ", {in.runwayLength, 4, 0});
  WriteProtocol(protocol, "КПБ          ", {in.stopwayLength, 3, 0});
  WriteProtocol(protocol, "СЗ           ", {clearwayLength, 4, 0});
  WriteProtocol(protocol, "Давление     ", {in.airfieldPressure, 3, 0});
  WriteProtocol(protocol, "Температура  ", {airTemperature, 3, 0});
  WriteProtocol(protocol, "Ветер прод.  ", {start.headWind, 3, 0});
  WriteProtocol(protocol, "Ветер бок.   ", {in.crossWind, 3, 0});
  WriteProtocol(protocol, "Сцепление    ", {start.friction, 4, 2});
  WriteProtocol(protocol, "Уклон        ", {in.runwaySlope, 4, 1});
  WriteProtocol(protocol, RunwaySurfaceLine(in.runwayCategory));
  WriteProtocol(protocol, "(Индекс.осад. ", {static_cast<double>(in.runwayCategory), 1, 0});
  WriteProtocol(protocol, "Толщина осад.", {depth, 2, 0});
  WriteProtocol(protocol, "Закрылки     ", {static_cast<double>(in.flapAngle), 2, 0});
  WriteProtocol(protocol, airConditioning ? "СКВ включена " : "СКВ выключена");

  // The clearway counts at least the stopway and at most half the runway.
  if (in.stopwayLength > clearwayLength) clearwayLength = in.stopwayLength;
  // Comes after the stopway step, so the cap of half the runway wins: with a runway of 2000, a
  // stopway of 1200 and a clearway of 300, the clearway becomes 1200 and then 1000.
  if (in.runwayLength / 2 < clearwayLength) clearwayLength = in.runwayLength / 2;

  AvailableDistances available;
  // Each distance loses the same 50 m: a runway of 3000 with a stopway of 300 and a clearway of
  // 400 gives TORA 2950, ASDA 3250 and TODA 3350.
  available.tora = in.runwayLength - 50;
  available.asda = in.runwayLength + in.stopwayLength - 50;
  available.toda = in.runwayLength + clearwayLength - 50;

  // Colder than 30 degrees below standard is taken as 30 below.
  const double standardTemperature = StandardTemperature(start.altitude);
  double deviation = airTemperature - standardTemperature;
  // Tested here and not with the start conditions, so the entered conditions are already in the
  // protocol when this refusal returns.
  if (deviation > 30) {
    result.calcError = kCalcTemperatureTooHigh;
    return result;
  }
  // Temperature and deviation change together because the climb and tyre limits read the one and
  // the distance nomograms the other. With a standard of 15, an entered -20 deviates by -35 and
  // goes on as -15 and -30.
  if (deviation < -30) {
    airTemperature = standardTemperature - 30;
    deviation = -30;
  }

  WriteProtocol(protocol, "");
  WriteProtocol(protocol, "Нач. РДР   ", {available.tora, 4, 0});
  WriteProtocol(protocol, "Нач. РДВ   ", {available.toda, 4, 0});
  WriteProtocol(protocol, "Нач. РДПВ  ", {available.asda, 4, 0});
  WriteProtocol(protocol, "Высота а/д ", {start.altitude, 4, 0});
  WriteProtocol(protocol, "Темпер.СА  ", {standardTemperature, 3, 0});
  WriteProtocol(protocol, "Дельта ТСА ", {deviation, 3, 0});

  const AvailableDistances corrected = CorrectForSurface(file, in.runwayCategory, available, start.friction, depth);
  // The floor applies to the corrected distances: an ASDA of 1600 on a wet runway becomes 1600 /
  // 1.25 = 1280 and is refused, though it was long enough before the correction.
  if (corrected.toda < 1300 || corrected.asda < 1300 || corrected.tora < 1300) {
    result.calcError = kCalcShortRunway;
    return result;
  }
  WriteProtocol(protocol, "После коррекции: ");
  WriteProtocol(protocol, "   РДР  ", {corrected.tora, 4, 0});
  WriteProtocol(protocol, "   РДВ  ", {corrected.toda, 4, 0});
  WriteProtocol(protocol, "   РДПВ ", {corrected.asda, 4, 0});

  const LimitConditions limits{.temperature = airTemperature,
                               .rawAltitude = start.rawAltitude,
                               .altitude = start.altitude,
                               .flapAngle = in.flapAngle,
                               .airConditioning = airConditioning,
                               .headWind = start.headWind};
  // The climb and tyre masses do not depend on the distances, so both are in the protocol even
  // when the D or R block fails afterwards.
  const double climbMass = MassByClimbGradient(file, limits);
  WriteProtocol(protocol, "МАКС. МАССА ПО СКОРОПОДЪЕМНОСТИ ", {climbMass, 4, 1});
  const double tyreMass = MassByTyreSpeed(file, limits);
  WriteProtocol(protocol, "МАКС. МАССА ПО ПУТЕВОЙ ПНЕВМАТИКОВ ", {tyreMass, 4, 1});

  DistanceConditions conditions;
  conditions.tora = corrected.tora;
  conditions.toda = corrected.toda;
  conditions.asda = corrected.asda;
  conditions.flapAngle = in.flapAngle;
  conditions.runwaySlope = in.runwaySlope;
  conditions.headWind = start.headWind;
  conditions.altitude = start.altitude;
  conditions.temperatureDeviation = deviation;
  conditions.airConditioning = airConditioning;
  const DistanceParameters dr = DistanceNomograms(file, protocol, conditions);
  // Copied before the error test, so a failed D or R block still hands back whatever corrected
  // ASDA it reached, or 0 if it stopped earlier.
  result.correctedAsda = dr.correctedAsda;
  if (dr.calcError != kCalcOk) {
    result.calcError = dr.calcError;
    return result;
  }

  const LimitSelection selection = SelectLimit({.massD = dr.massD,
                                                .speedRatioD = dr.speedRatioD,
                                                .massR = dr.massR,
                                                .speedRatioR = dr.speedRatioR,
                                                .climbMass = climbMass,
                                                .tyreMass = tyreMass});
  result.maxMass = selection.mass;
  result.massLimitReason = selection.reason;
  WriteProtocol(protocol, "Окончательная масса    ", {selection.mass, 4, 1});
  // The governing ratio goes to the protocol only; the result struct does not carry it.
  WriteProtocol(protocol, "Окончательное V1/VR    ", {selection.speedRatio, 5, 3});
  // The mass and its reason are already stored at this point, so on this failure they hold the
  // rejected value while packedX stays 0.
  if (selection.mass < kLowestResultMass) {
    result.calcError = kCalcOutsideNomogram;
    return result;
  }
  // An Xd of 52.3 and an Xr of 38.8 pack into 523 + 388 * 0.0001 = 523.0388. The fraction has room
  // for four digits, so 10 * Xr must stay below 10000 or it would spill into Xd.
  result.packedX = PackChartX(dr.xd, dr.xr);
  return result;
}
