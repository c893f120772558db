#include "chains/derived_conditions.h"

#include "chains/runway_rules.h"
#include "nomogram/atmosphere.h"

DerivedConditions DeriveConditions(const HeldConditions& held, TakeoffOrLanding task, double depthAsGiven) {
  DerivedConditions derived;
  derived.pressureAltitude = PressureAltitude(held.airfieldPressure);
  derived.runwayCategory = DeriveRunwayCategory(held.runwayState, depthAsGiven);
  const bool airConditioningCounts = task == TakeoffOrLanding::kTakeoff && held.airConditioningOn != 0;
  derived.depthCode = DepthCodeOf(held.runwayState, depthAsGiven, airConditioningCounts);
  return derived;
}
