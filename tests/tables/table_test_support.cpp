/*
 * Gives the table code calculations with results simple enough to work out by hand, and holds the
 * text expected of the example table file. The functions that Make hands out refer back to the
 * TableFakes they came from, so that object has to outlive them and stay where it is. They look up
 * its failure tests at each call, so a test can still change these after Make, and they leave
 * their traces in the object and in the protocol.
 */
#include "table_test_support.h"

#include "platform/text/cp866.h"
#include "platform/text/fixed_format.h"

Calculations TableFakes::Make() {
  Calculations c;
  c.runwayLimitedTakeoffMass = [this](const NomogramSource&, ProtocolSink& protocol, double, double, double, double,
                                      double airTemperature, double headWind, double, double airfieldPressure,
                                      double, RunwayCategory, std::uint8_t, std::uint8_t) {
    // onRunwayCall has no default, unlike the failure tests, and calling an empty std::function
    // throws.
    if (onRunwayCall) onRunwayCall();
    protocol.Line("runway t=" + Fixed(airTemperature, 0, 0) + " w=" + Fixed(headWind, 0, 0));
    RunwayLimitedResult r;
    r.calcError = failRunway(airTemperature, headWind, airfieldPressure) ? kCalcTemperatureTooHigh : kCalcOk;
    // Filled in on failure too, so only calcError tells a caller that the mass does not count.
    r.maxMass = 200 - airTemperature;
    r.correctedAsda = 3000;
    r.packedX = 0.5;
    return r;
  };
  c.obstacleLimitedMass = [this](const NomogramSource&, ProtocolSink& protocol, std::uint8_t, double airTemperature,
                                 double pressureAltitude, double headWind, double, double) {
    protocol.Line("obstacle");
    obstacleAltitudes.push_back(pressureAltitude);
    ObstacleResult r;
    r.outcome = failObstacle(airTemperature, headWind) ? ObstacleOutcome::kSearchFailed : ObstacleOutcome::kOk;
    // Against the runway's 200 - t, this is the lower mass while t + wind is below 50: at 15 and 0
    // it is 150 to 185, at 60 and 0 it is 150 to 140.
    r.obstacleLimitedMass = 150 + headWind;
    return r;
  };
  c.takeoffSpeeds = [this](const NomogramSource&, ProtocolSink& protocol, double mass, double, double, std::uint8_t) {
    protocol.Line("speeds");
    speedsMasses.push_back(mass);
    TakeoffSpeedsResult r;
    r.calcError = failSpeeds(mass) ? kCalcOutsideNomogram : kCalcOk;
    r.speedV1 = mass + 100;
    return r;
  };
  c.maxLandingMass = [this](const NomogramSource&, ProtocolSink& protocol, double, double, double airTemperature,
                            double, double, double, double, RunwayCategory, bool, std::uint8_t) {
    protocol.Line("landing");
    MaxLandingMassResult r;
    r.calcError = failLanding(airTemperature) ? kCalcAltitudeOutOfRange : kCalcOk;
    r.maxLandingMass = 180 - airTemperature;
    return r;
  };
  c.landingSpeeds = [this](const NomogramSource&, ProtocolSink& protocol, double mass, double, double, double) {
    protocol.Line("landing speeds");
    LandingSpeedsResult r;
    r.calcError = failLandingSpeeds(mass) ? kCalcAltitudeOutOfRange : kCalcOk;
    r.approachSpeed = mass + 40;
    // Ten above the approach speed, so a test can see which of the two was taken: mass 165 gives
    // 205 and 215.
    r.maxBrakingSpeed = mass + 50;
    return r;
  };
  return c;
}

TableParameter Parameter(TableParameterKind kind, std::vector<double> values) {
  return {kind, Cp866FromUtf8(InfoOf(kind).nameUtf8), std::move(values)};
}

std::string ExampleTableFile() {
  std::string file;
  for (const char* line : {
           "*** TEST ***  ПАРАМЕТРЫ ВЗЛЕТА  ИЛ-86  (М макс / V1)",
           "ВПП 2500  КПБ 200  СЗ    0  Уклон  0.0  Закр. 30  СКВ Вкл.",
           "Сост. ВПП: Сухая                Толщ. осадков  0",
           "",
           // What the figures depend on and their units: added to the layout.
           "Ветер бок.  0.0",
           "Ед.: длины м, уклон %, P мм рт.ст., Т °C, U м/с (<0 попутный), М т, V км/ч",
           "┌────┬─────┬─────┬─────┬─────┬─────┐",
           "│U\\Т │   60│   70│   80│   90│  100│",
           "├────┼─────┼─────┼─────┼─────┼─────┤",
           "│ Давление-------------   760 -----│",
           "│   0│999.9│999.9│999.9│999.9│999.9│",
           "│    │  999│  999│  999│  999│  999│",
           "└────┴─────┴─────┴─────┴─────┴─────┘",
           "999.9 / 999 - взлет невозможен или выход за пределы шкал номограммы",  // added
       })
    file += Cp(line) + "\r\n";
  return file;
}
