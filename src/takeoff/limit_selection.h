#pragma once
// The choice among the four limits of the runway-limited takeoff mass.
#include "nomogram/calc_types.h"

inline constexpr double kStructuralMassLimit = 215.0;

struct LimitSelection {
  double mass;        // t
  double speedRatio;  // V1/VR of the governing distance parameter
  MassLimitReason reason;
};

// The smallest of MD, MR, the climb mass and the tyre mass, capped at the
// structural 215 t. A later limit that ties with the mass so far takes over
// the reason; a tie between D and R reports R but takes the ratio of D.
LimitSelection SelectLimit(double massD, double speedRatioD, double massR, double speedRatioR, double climbMass,
                           double tyreMass);
