#pragma once
// The conditions the input screens derive from the others instead of asking
// them: the pressure altitude from the airfield pressure, the runway category
// from the state and the depth, the depth code handed to the calculations.
// One derivation for every screen, the table, the fill and the batch program.
#include "chains/held_conditions.h"
#include "chains/task_kind.h"
#include "nomogram/calc_types.h"

struct DerivedConditions {
  double pressureAltitude = 0;                   // m
  RunwayCategory runwayCategory = kCategoryDry;
  // The whole millimetres of the depth for the states that ask it, plus 100
  // on a takeoff with the air conditioning on. Unbounded: the byte the
  // calculations take holds 0 to 255.
  double depthCode = 0;
};

// depthAsGiven is the depth as entered or requested: the category compares
// it as a real, the depth code keeps its whole millimetres (the held depth
// is already cut to them).
DerivedConditions DeriveConditions(const HeldConditions& held, TakeoffOrLanding task, double depthAsGiven);
