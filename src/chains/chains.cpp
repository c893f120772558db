#include "chains/chains.h"

#include <cmath>
#include <initializer_list>

#include "platform/text/numeric.h"

namespace {

// A result that is not a finite number is never a result: a calculation that
// returns one (from values far outside the nomograms, or a damaged data file)
// has failed as outside the nomogram, whatever code it gave. The protocol
// lines it wrote stay.
bool AllFinite(std::initializer_list<double> values) {
  for (double value : values)
    if (!std::isfinite(value)) return false;
  return true;
}

// Only kCalcOk is replaced: a failure code the calculation gave itself is kept, even if its
// numbers are not finite either.
CalcError FiniteOr7(CalcError calcError, std::initializer_list<double> values) {
  return calcError == kCalcOk && !AllFinite(values) ? kCalcOutsideNomogram : calcError;
}

// The takeoff both noise calculations start from.
NoiseTakeoffInputs NoiseTakeoffInputsOf(const HeldConditions& c) {
  return {.noiseTakeoffMass = c.noiseTakeoffMass,
          .airfieldPressure = c.airfieldPressure,
          .airTemperature = c.airTemperature,
          .headWind = c.headWind,
          .receiverDistance = c.receiverDistance,
          .receiverOffset = c.receiverOffset,
          .flapAngle = c.flapAngle};
}

}  // namespace

// A tie keeps the runway mass. With 198.4 and 205 the answer is 198.4.
double StartLimitedMass(double runwayLimitedMass, double obstacleLimitedMass) {
  return obstacleLimitedMass < runwayLimitedMass ? obstacleLimitedMass : runwayLimitedMass;
}

// Rounds to 0.1 t with halves going to the even tenth: 187.26 gives 187.3, and 200.25 gives 200.2.
// The offered mass can therefore lie up to 0.05 t either side of the exact limit.
double OfferedMass(double maxMass) { return RoundHalfEven(maxMass * 10) / 10; }

RunwayLimitedResult RunRunwayLimitedMassStep(const HeldConditions& c, const NomogramSource& data,
                                             ProtocolSink& protocol, const Calculations& calc) {
  RunwayLimitedResult runway = calc.runwayLimitedTakeoffMass(data, protocol,
                                                              {.runwayLength = c.runwayLength,
                                                               .stopwayLength = c.stopwayLength,
                                                               .clearwayLength = c.clearwayLength,
                                                               .runwaySlope = c.runwaySlope,
                                                               .airTemperature = c.airTemperature,
                                                               .headWind = c.headWind,
                                                               .crossWind = c.crossWind,
                                                               .airfieldPressure = c.airfieldPressure,
                                                               .frictionCoefficient = c.frictionCoefficient,
                                                               .runwayCategory = c.runwayCategory,
                                                               .depthCode = c.depthCode,
                                                               .flapAngle = c.flapAngle});
  protocol.CalculationEnded();
  runway.calcError = FiniteOr7(runway.calcError, {runway.maxMass, runway.correctedAsda, runway.packedX});
  return runway;
}

ObstacleResult RunObstacleLimitedMassStep(const HeldConditions& c, const NomogramSource& data,
                                          ProtocolSink& protocol, const Calculations& calc) {
  ObstacleResult obstacle = calc.obstacleLimitedMass(data, protocol,
                                                     {.flapAngle = c.flapAngle,
                                                      .airTemperature = c.airTemperature,
                                                      .pressureAltitude = c.pressureAltitude,
                                                      .headWind = c.headWind,
                                                      .obstacleHeight = c.obstacleHeight,
                                                      .obstacleDistance = c.obstacleDistance});
  protocol.CalculationEnded();
  if (obstacle.outcome == ObstacleOutcome::kOk && !AllFinite({obstacle.obstacleLimitedMass}))
    obstacle.outcome = ObstacleOutcome::kSearchFailed;
  return obstacle;
}

TakeoffMassChain RunTakeoffMassChain(const HeldConditions& c, const NomogramSource& data, ProtocolSink& protocol,
                                     const Calculations& calc) {
  TakeoffMassChain chain;
  chain.runway = RunRunwayLimitedMassStep(c, data, protocol, calc);
  chain.calcError = chain.runway.calcError;
  // Without a runway mass there is nothing to compare, so the obstacle step is skipped and no
  // start or offered mass is set.
  if (chain.calcError != kCalcOk) return chain;

  if (c.obstaclePresent == 1) {
    const ObstacleResult obstacle = RunObstacleLimitedMassStep(c, data, protocol, calc);
    // Set before the outcome is looked at, so a failed obstacle step still counts as computed.
    chain.obstacleComputed = true;
    // An obstacle curve that cannot be inverted, or a flap angle without a
    // nomogram, is a result outside the nomogram: no mass is made up for it.
    if (obstacle.outcome != ObstacleOutcome::kOk) {
      // Both kinds of failure get the same code below; this flag alone tells a flap fault from a
      // failed search.
      chain.obstacleFlapFault = obstacle.outcome == ObstacleOutcome::kImpossibleFlaps;
      chain.calcError = kCalcOutsideNomogram;
      return chain;
    }
    chain.obstacleLimitedMass = obstacle.obstacleLimitedMass;
  }
  // When the obstacle step was skipped, obstacleLimitedMass still holds the chain's initial value
  // here.
  chain.startLimitedMass = StartLimitedMass(chain.runway.maxMass, chain.obstacleLimitedMass);
  chain.offeredMass = OfferedMass(chain.startLimitedMass);
  return chain;
}

TakeoffSpeedsResult RunTakeoffSpeedsChain(const HeldConditions& c, const TakeoffMassChain& mass,
                                          double actualTakeoffMass, const NomogramSource& data,
                                          ProtocolSink& protocol, const Calculations& calc) {
  TakeoffSpeedsResult speeds = calc.takeoffSpeeds(data, protocol,
                                                  {.actualTakeoffMass = actualTakeoffMass,
                                                   .correctedAsda = mass.runway.correctedAsda,
                                                   .packedX = mass.runway.packedX,
                                                   .flapAngle = c.flapAngle});
  protocol.CalculationEnded();
  speeds.calcError =
      FiniteOr7(speeds.calcError, {speeds.speedV1, speeds.speedVR, speeds.speedV2, speeds.speedV4});
  return speeds;
}

LandingMassChain RunLandingMassChain(const HeldConditions& c, bool alternateAirfield, const NomogramSource& data,
                                     ProtocolSink& protocol, const Calculations& calc) {
  LandingMassChain chain;
  const MaxLandingMassResult max =
      calc.maxLandingMass(data, protocol,
                          {.runwayLength = c.runwayLength,
                           .runwaySlope = c.runwaySlope,
                           .airTemperature = c.airTemperature,
                           .headWind = c.headWind,
                           .crossWind = c.crossWind,
                           .airfieldPressure = c.airfieldPressure,
                           .frictionCoefficient = c.frictionCoefficient,
                           .runwayCategory = c.runwayCategory,
                           .alternateAirfield = alternateAirfield,
                           .depthCode = c.depthCode});
  protocol.CalculationEnded();
  chain.calcError = FiniteOr7(max.calcError, {max.maxLandingMass});
  chain.maxLandingMass = max.maxLandingMass;
  if (chain.calcError == kCalcOk) chain.offeredMass = OfferedMass(max.maxLandingMass);
  return chain;
}

LandingSpeedsResult RunLandingSpeedsChain(const HeldConditions& c, double actualLandingMass,
                                          const NomogramSource& data, ProtocolSink& protocol,
                                          const Calculations& calc) {
  LandingSpeedsResult speeds =
      calc.landingSpeeds(data, protocol,
                         {.actualLandingMass = actualLandingMass,
                          .airfieldPressure = c.airfieldPressure,
                          .airTemperature = c.airTemperature,
                          .headWind = c.headWind});
  protocol.CalculationEnded();
  speeds.calcError = FiniteOr7(speeds.calcError, {speeds.approachSpeed, speeds.maxBrakingSpeed});
  return speeds;
}

ExpectedNoiseResult RunExpectedNoiseChain(const HeldConditions& c, const NomogramSource& data,
                                          const Calculations& calc) {
  ExpectedNoiseResult noise = calc.expectedTakeoffNoise(data, NoiseTakeoffInputsOf(c));
  noise.calcError = FiniteOr7(noise.calcError, {noise.flyoverHeight, noise.noiseLevel});
  return noise;
}

NoiseLimitedResult RunNoiseLimitChain(const HeldConditions& c, const NomogramSource& data,
                                      const Calculations& calc) {
  NoiseLimitedResult limit =
      calc.noiseLimitedTakeoff(data, NoiseTakeoffInputsOf(c), c.setNoiseLevel);
  limit.calcError = FiniteOr7(limit.calcError, {limit.throttleHeight, limit.engineMode, limit.rotorSpeed,
                                                limit.noiseLevel, limit.maxNoiseMass});
  return limit;
}
