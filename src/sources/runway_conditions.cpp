#include "sources/runway_conditions.h"

#include "platform/text/cp866.h"
#include "sources/conditions_fill.h"
#include "chains/derived_conditions.h"

HeldConditions ConditionsOnRunway(const Runway& runway, const HeldConditions& base) {
  HeldConditions held = base;
  ApplyFilledConditions(ConditionsFromRunway(runway), true, held);
  const DerivedConditions derived = DeriveConditions(held, TakeoffOrLanding::kTakeoff, held.precipitationDepth);
  held.pressureAltitude = derived.pressureAltitude;
  held.runwayCategory = derived.runwayCategory;
  held.depthCode = static_cast<std::uint8_t>(derived.depthCode);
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
