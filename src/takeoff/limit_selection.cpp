/*
 * Lowers the mass limit by limit; each reason test compares with the minimum so far.
 */
#include "takeoff/limit_selection.h"

#include "nomogram/evaluators.h"

LimitSelection SelectLimit(double massD, double speedRatioD, double massR, double speedRatioR, double climbMass,
                           double tyreMass) {
  LimitSelection s;
  s.mass = MinOf(massD, massR);
  s.reason = massR <= s.mass ? kLimitParameterR : kLimitParameterD;
  // Settled before climb and tyres: MD 200, MR 190 and climb 180 give mass 180 with MR's ratio.
  s.speedRatio = massD == s.mass ? speedRatioD : speedRatioR;
  s.mass = MinOf(s.mass, climbMass);
  if (climbMass == s.mass) s.reason = kLimitClimbGradient;
  s.mass = MinOf(s.mass, tyreMass);
  if (tyreMass == s.mass) s.reason = kLimitTyreSpeed;
  s.mass = MinOf(s.mass, kStructuralMassLimit);
  if (s.mass >= kStructuralMassLimit) s.reason = kLimitStructural;
  return s;
}
