/*
 * Builds the test doubles, inputs and expected bytes that table tests work with. Make fills a
 * Calculations with lambdas that hold the address of their TableFakes, so that object must stay
 * alive and in place while the Calculations is in use. The lambdas consult the failure predicates
 * and append to the recorded values when called, so a test may set a predicate after Make as well
 * as before. The file helpers deal in raw bytes, which lets a comparison catch a wrong encoding or
 * line end.
 */
#include "table_test_support.h"

#include <fstream>
#include <sstream>

#include "platform/text/cp866.h"
#include "platform/text/fixed_format.h"
#include "chains/derived_conditions.h"

Calculations TableFakes::Make() {
  Calculations c;
  c.runwayLimitedTakeoffMass = [this](const NomogramSource&, ProtocolSink& protocol, const RunwayLimitedInputs& in) {
    const double airTemperature = in.airTemperature;
    const double headWind = in.headWind;
    // Calling an empty std::function throws, so this check is what makes the hook optional. The
    // hook runs before the runway line is written.
    if (onRunwayCall) onRunwayCall();
    protocol.Line("runway t=" + Fixed(airTemperature, 0, 0) + " w=" + Fixed(headWind, 0, 0));
    RunwayLimitedResult r;
    r.calcError = failRunway(airTemperature, headWind, in.airfieldPressure) ? kCalcTemperatureTooHigh : kCalcOk;
    // The mass is filled in on failure too: 15 degrees gives 185 either way, so only calcError
    // tells the two apart.
    r.maxMass = 200 - airTemperature;
    r.correctedAsda = 3000;
    r.packedX = 0.5;
    return r;
  };
  c.obstacleLimitedMass = [this](const NomogramSource&, ProtocolSink& protocol, const ObstacleInputs& in) {
    protocol.Line("obstacle");
    // Recorded before the outcome is chosen, so failed searches are in the list too.
    obstacleAltitudes.push_back(in.pressureAltitude);
    ObstacleResult r;
    r.outcome = failObstacle(in.airTemperature, in.headWind) ? ObstacleOutcome::kSearchFailed : ObstacleOutcome::kOk;
    r.obstacleLimitedMass = 150 + in.headWind;
    return r;
  };
  c.takeoffSpeeds = [this](const NomogramSource&, ProtocolSink& protocol, const TakeoffSpeedsInputs& in) {
    const double mass = in.actualTakeoffMass;
    protocol.Line("speeds");
    speedsMasses.push_back(mass);
    TakeoffSpeedsResult r;
    r.calcError = failSpeeds(mass) ? kCalcOutsideNomogram : kCalcOk;
    r.speedV1 = mass + 100;
    return r;
  };
  c.maxLandingMass = [this](const NomogramSource&, ProtocolSink& protocol, const MaxLandingMassInputs& in) {
    protocol.Line("landing");
    MaxLandingMassResult r;
    r.calcError = failLanding(in.airTemperature) ? kCalcAltitudeOutOfRange : kCalcOk;
    r.maxLandingMass = 180 - in.airTemperature;
    return r;
  };
  c.landingSpeeds = [this](const NomogramSource&, ProtocolSink& protocol, const LandingSpeedsInputs& in) {
    const double mass = in.actualLandingMass;
    protocol.Line("landing speeds");
    LandingSpeedsResult r;
    r.calcError = failLandingSpeeds(mass) ? kCalcAltitudeOutOfRange : kCalcOk;
    r.approachSpeed = mass + 40;
    r.maxBrakingSpeed = mass + 50;
    return r;
  };
  return c;
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  // With nothing to read this only sets the fail state of the stream; str still returns an empty
  // string.
  bytes << in.rdbuf();
  return bytes.str();
}

HeldConditions DerivedForTakeoff(HeldConditions held) {
  // Everything is derived from the unchanged copy before its first field is overwritten.
  const DerivedConditions derived = DeriveConditions(held, TakeoffOrLanding::kTakeoff, held.precipitationDepth);
  held.pressureAltitude = derived.pressureAltitude;
  held.runwayCategory = derived.runwayCategory;
  held.depthCode = static_cast<std::uint8_t>(derived.depthCode);
  return held;
}

TableParameter Parameter(TableParameterKind kind, std::vector<double> values) {
  return {kind, Cp866FromUtf8(InfoOf(kind).nameUtf8), std::move(values)};
}

std::string ExampleTableFile() {
  std::string file;
  // CR LF is added after every line, the blank one and the last included.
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
