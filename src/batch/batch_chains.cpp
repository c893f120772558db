#include "batch/batch_chains.h"

#include "nomogram/protocol.h"
#include "platform/fixed_format.h"

namespace {

// Obstacle-limited mass when there is no obstacle: above any takeoff mass.
constexpr double kNoObstacleMass = 300;

void Add(BatchAnswer& answer, std::string_view name, double value) { answer.results.push_back({name, value}); }

void RunTakeoff(const BatchRequest& r, const NomogramSource& data, const BatchCalculations& calc, ProtocolSink& protocol,
                BatchAnswer& answer) {
  const RunwayLimitedResult runway = calc.runwayLimitedTakeoffMass(
      data, protocol, r.runwayLength, r.stopwayLength, r.clearwayLength, r.runwaySlope, r.airTemperature,
      r.headWind, r.crossWind, r.airfieldPressure, r.frictionCoefficient, r.runwayCategory, r.depthCode,
      r.flapAngle);
  answer.calcError = runway.calcError;
  if (runway.calcError != kCalcOk) return;
  Add(answer, "maxMass", runway.maxMass);
  answer.results.push_back({"massLimitReason", static_cast<double>(runway.massLimitReason), AnswerValue::kInteger});
  Add(answer, "correctedAsda", runway.correctedAsda);
  Add(answer, "packedX", runway.packedX);

  double obstacleMass = kNoObstacleMass;
  if (r.obstaclePresent) {
    const ObstacleResult obstacle = calc.obstacleLimitedMass(data, protocol, r.flapAngle, r.airTemperature,
                                                        r.pressureAltitude, r.headWind, r.obstacleHeight,
                                                        r.obstacleDistance);
    if (obstacle.outcome != ObstacleOutcome::kOk) {
      // Every caller treats a failed obstacle search as outside the nomogram.
      answer.calcError = kCalcOutsideNomogram;
      if (obstacle.outcome == ObstacleOutcome::kImpossibleFlaps) answer.fault = kObstacleFlapFaultText;
      return;
    }
    obstacleMass = obstacle.obstacleLimitedMass;
  }
  Add(answer, "obstacleLimitedMass", obstacleMass);
  // A tie keeps the mass by the start conditions.
  const double startLimitedMass = obstacleMass < runway.maxMass ? obstacleMass : runway.maxMass;
  Add(answer, "startLimitedMass", startLimitedMass);
  const double actualMass = r.actualTakeoffMass.value_or(OfferedMass(startLimitedMass));
  Add(answer, "actualTakeoffMass", actualMass);

  const TakeoffSpeedsResult speeds =
      calc.takeoffSpeeds(data, protocol, actualMass, runway.correctedAsda, runway.packedX, r.flapAngle);
  answer.calcError = speeds.calcError;
  if (speeds.calcError != kCalcOk) return;
  Add(answer, "speedV1", speeds.speedV1);
  Add(answer, "speedVR", speeds.speedVR);
  Add(answer, "speedV2", speeds.speedV2);
  Add(answer, "speedV4", speeds.speedV4);
}

void RunLanding(const BatchRequest& r, const NomogramSource& data, const BatchCalculations& calc, ProtocolSink& protocol,
                BatchAnswer& answer) {
  const MaxLandingMassResult max =
      calc.maxLandingMass(data, protocol, r.runwayLength, r.runwaySlope, r.airTemperature, r.headWind, r.crossWind,
                     r.airfieldPressure, r.frictionCoefficient, r.runwayCategory, r.alternateAirfield, r.depthCode);
  answer.calcError = max.calcError;
  if (max.calcError != kCalcOk) return;
  Add(answer, "maxLandingMass", max.maxLandingMass);
  const double actualMass = r.actualLandingMass.value_or(OfferedMass(max.maxLandingMass));
  Add(answer, "actualLandingMass", actualMass);

  // The landing screen does not look at this code (it cannot fail after the
  // maximum mass succeeded for the same pressure); it is still reported so
  // that a failure never passes for a result.
  const LandingSpeedsResult speeds =
      calc.landingSpeeds(data, protocol, actualMass, r.airfieldPressure, r.airTemperature, r.headWind);
  answer.calcError = speeds.calcError;
  if (speeds.calcError != kCalcOk) return;
  Add(answer, "approachSpeed", speeds.approachSpeed);
  Add(answer, "maxBrakingSpeed", speeds.maxBrakingSpeed);
}

void RunNoise(const BatchRequest& r, const NomogramSource& data, const BatchCalculations& calc, BatchAnswer& answer) {
  const ExpectedNoiseResult noise = calc.expectedTakeoffNoise(data, r.noiseTakeoffMass, r.airfieldPressure,
                                                         r.airTemperature, r.headWind, r.receiverDistance,
                                                         r.receiverOffset, r.flapAngle);
  answer.calcError = noise.calcError;
  if (noise.flapFault) answer.fault = kNoiseFlapFaultText;
  if (noise.calcError == kCalcOk) {
    Add(answer, "flyoverHeight", noise.flyoverHeight);
    Add(answer, "noiseLevel", noise.noiseLevel);
  }
}

void RunNoiseLimit(const BatchRequest& r, const NomogramSource& data, const BatchCalculations& calc, BatchAnswer& answer) {
  const NoiseLimitedResult limit =
      calc.noiseLimitedTakeoff(data, r.noiseTakeoffMass, r.airfieldPressure, r.airTemperature, r.headWind,
                          r.receiverDistance, r.receiverOffset, r.flapAngle, r.setNoiseLevel);
  answer.calcError = limit.calcError;
  if (limit.calcError == kCalcOk) {
    answer.results.push_back({"noiseEnsured", limit.noiseEnsured ? 1.0 : 0.0, AnswerValue::kBool});
    Add(answer, "engineMode", limit.engineMode);
    Add(answer, "rotorSpeed", limit.rotorSpeed);
    Add(answer, "noiseLevel", limit.noiseLevel);
    Add(answer, "throttleHeight", limit.throttleHeight);
    Add(answer, "maxNoiseMass", limit.maxNoiseMass);
  }
}

}  // namespace

double OfferedMass(double maxMass) { return RoundHalfEven(maxMass * 10) / 10; }

BatchAnswer RunBatchTask(const BatchRequest& request, const NomogramSource& data,
                         const BatchCalculations& calculations) {
  BatchAnswer answer;
  answer.task = request.task;
  MemoryProtocol protocol;
  switch (request.task) {
    case BatchTask::kTakeoff: RunTakeoff(request, data, calculations, protocol, answer); break;
    case BatchTask::kLanding: RunLanding(request, data, calculations, protocol, answer); break;
    case BatchTask::kNoise: RunNoise(request, data, calculations, answer); break;
    case BatchTask::kNoiseLimit: RunNoiseLimit(request, data, calculations, answer); break;
  }
  answer.protocol = std::move(protocol.lines);
  return answer;
}
