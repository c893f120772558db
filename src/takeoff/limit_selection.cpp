/*
 * Keeps a running minimum over the limits, renaming the reason whenever the next limit equals it;
 * the speed ratio is fixed between D and R and stays even when another limit governs.
 */
#include "takeoff/limit_selection.h"

#include "nomogram/evaluators.h"

LimitSelection SelectLimit(const LimitCandidates& c) {
  LimitSelection s;
  s.mass = MinOf(c.massD, c.massR);
  s.reason = c.massR <= s.mass ? kLimitParameterR : kLimitParameterD;
  s.speedRatio = c.massD == s.mass ? c.speedRatioD : c.speedRatioR;
  s.mass = MinOf(s.mass, c.climbMass);
  if (c.climbMass == s.mass) s.reason = kLimitClimbGradient;
  s.mass = MinOf(s.mass, c.tyreMass);
  if (c.tyreMass == s.mass) s.reason = kLimitTyreSpeed;
  s.mass = MinOf(s.mass, kStructuralMassLimit);
  if (s.mass >= kStructuralMassLimit) s.reason = kLimitStructural;
  return s;
}
