#include "sources/runway_conditions.h"

#include "platform/text/cp866.h"
#include "sources/conditions_fill.h"

HeldConditions ConditionsOnRunway(const Runway& runway, const HeldConditions& base) {
  HeldConditions held = base;
  // The runway brings no pressure, state or depth: what base derived from
  // them (the altitude, the category, the depth code) stays as it is.
  ApplyFilledConditions(ConditionsFromRunway(runway), true, held);
  return held;
}

std::string RunwayPrintedName(const Runway& runway) {
  return runway.icao + " " + runway.designator + " " + Cp866FromUtf8(runway.airfieldNameUtf8);
}

std::vector<const Runway*> RunwaysOfAirfield(const RunwayList& list, std::string_view icao) {
  std::vector<const Runway*> runways;
  if (icao.size() != 4) return runways;  // every code is four letters: a shorter one is no airfield
  return RunwaysWithCodePrefix(list, icao);
}
