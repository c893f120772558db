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
struct LimitCandidates {
  double massD;        // t, by parameter D
  double speedRatioD;  // V1/VR by D
  double massR;        // t, by parameter R
  double speedRatioR;  // V1/VR by R
  double climbMass;    // t, by climb gradient
  double tyreMass;     // t, by tyre ground speed
};
LimitSelection SelectLimit(const LimitCandidates& c);
