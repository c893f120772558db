/*
 * Passes the held conditions to the calculations supplied in calc and carries results from one to
 * the next. The takeoff mass chain runs the runway limit, then the obstacle limit if there is one,
 * and offers the smaller mass; its runway result later feeds the takeoff speeds. The landing and
 * noise chains stand apart from it and take their inputs from the conditions and the given masses.
 */
#include "tasks/chains.h"

#include "platform/numeric.h"

// Rounds to a tenth of a tonne, with an exact half going to the even tenth: 187.26 becomes 187.3,
// and 187.25 becomes 187.2.
double OfferedMass(double maxMass) { return RoundHalfEven(maxMass * 10) / 10; }

TakeoffMassChain RunTakeoffMassChain(const HeldConditions& c, const NomogramSource& data, ProtocolSink& protocol,
                                     const Calculations& calc) {
  TakeoffMassChain chain;
  chain.runway = calc.runwayLimitedTakeoffMass(data, protocol, c.runwayLength, c.stopwayLength, c.clearwayLength,
                                               c.runwaySlope, c.airTemperature, c.headWind, c.crossWind,
                                               c.airfieldPressure, c.frictionCoefficient, c.runwayCategory,
                                               c.depthCode, c.flapAngle);
  chain.calcError = chain.runway.calcError;
  // A failed runway calculation ends the chain before the obstacle is looked at, and no mass is
  // offered.
  if (chain.calcError != kCalcOk) return chain;

  // Without an obstacle, obstacleLimitedMass keeps its initial value, which must not be below the
  // runway mass if that mass is to win the comparison further down.
  if (c.obstaclePresent == 1) {
    const ObstacleResult obstacle = calc.obstacleLimitedMass(data, protocol, c.flapAngle, c.airTemperature,
                                                             c.pressureAltitude, c.headWind, c.obstacleHeight,
                                                             c.obstacleDistance);
    chain.obstacleComputed = true;
    // An obstacle curve that cannot be inverted, or a flap angle without a
    // nomogram, is a result outside the nomogram: no mass is made up for it.
    if (obstacle.outcome != ObstacleOutcome::kOk) {
      // Both failures share one error code, so this flag is what tells an impossible flap angle
      // from a failed search.
      chain.obstacleFlapFault = obstacle.outcome == ObstacleOutcome::kImpossibleFlaps;
      chain.calcError = kCalcOutsideNomogram;
      return chain;
    }
    chain.obstacleLimitedMass = obstacle.obstacleLimitedMass;
  }
  // A tie keeps the mass by the start conditions.
  chain.startLimitedMass =
      chain.obstacleLimitedMass < chain.runway.maxMass ? chain.obstacleLimitedMass : chain.runway.maxMass;
  // Only the offered mass is rounded; startLimitedMass keeps full precision.
  chain.offeredMass = OfferedMass(chain.startLimitedMass);
  return chain;
}

TakeoffSpeedsResult RunTakeoffSpeedsChain(const HeldConditions& c, const TakeoffMassChain& mass,
                                          double actualTakeoffMass, const NomogramSource& data,
                                          ProtocolSink& protocol, const Calculations& calc) {
  // The corrected ASDA and packed X must come from a mass chain run on these same conditions,
  // since the flap angle is taken from c. RunwayLimitedTakeoffMass leaves packedX at 0 when it
  // fails, so a successful runway result is needed first.
  return calc.takeoffSpeeds(data, protocol, actualTakeoffMass, mass.runway.correctedAsda, mass.runway.packedX,
                            c.flapAngle);
}

LandingMassChain RunLandingMassChain(const HeldConditions& c, bool alternateAirfield, const NomogramSource& data,
                                     ProtocolSink& protocol, const Calculations& calc) {
  LandingMassChain chain;
  const MaxLandingMassResult max =
      calc.maxLandingMass(data, protocol, c.runwayLength, c.runwaySlope, c.airTemperature, c.headWind, c.crossWind,
                          c.airfieldPressure, c.frictionCoefficient, c.runwayCategory, alternateAirfield,
                          c.depthCode);
  chain.calcError = max.calcError;
  chain.maxLandingMass = max.maxLandingMass;
  // The maximum is copied whatever the code, but a mass is offered only when the calculation
  // succeeded.
  if (chain.calcError == kCalcOk) chain.offeredMass = OfferedMass(max.maxLandingMass);
  return chain;
}

LandingSpeedsResult RunLandingSpeedsChain(const HeldConditions& c, double actualLandingMass,
                                          const NomogramSource& data, ProtocolSink& protocol,
                                          const Calculations& calc) {
  return calc.landingSpeeds(data, protocol, actualLandingMass, c.airfieldPressure, c.airTemperature, c.headWind);
}

ExpectedNoiseResult RunExpectedNoiseChain(const HeldConditions& c, const NomogramSource& data,
                                          const Calculations& calc) {
  // The mass is the one held for the noise task, not the result of the takeoff mass chain.
  return calc.expectedTakeoffNoise(data, c.noiseTakeoffMass, c.airfieldPressure, c.airTemperature, c.headWind,
                                   c.receiverDistance, c.receiverOffset, c.flapAngle);
}

NoiseLimitedResult RunNoiseLimitChain(const HeldConditions& c, const NomogramSource& data,
                                      const Calculations& calc) {
  return calc.noiseLimitedTakeoff(data, c.noiseTakeoffMass, c.airfieldPressure, c.airTemperature, c.headWind,
                                  c.receiverDistance, c.receiverOffset, c.flapAngle, c.setNoiseLevel);
}
