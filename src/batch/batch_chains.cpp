/*
 * Runs one request through the calculation chains and gathers codes, values and protocol lines in
 * a BatchAnswer. Each single-task function stores a step's code before using its values and stops
 * at a failure, leaving what earlier steps added. Takeoff and landing compute the mass first,
 * because the speeds need the actual mass, given or offered. RunBatchTask owns the protocol and
 * moves its lines into the answer last.
 */
#include "batch/batch_chains.h"

#include "nomogram/protocol.h"
#include "chains/chains.h"

namespace {

void Add(BatchAnswer& answer, std::string_view name, double value) { answer.results.push_back({name, value}); }

// A given actual mass outside the range the result screen takes.
bool MassRefused(BatchAnswer& answer, const char* field, const std::optional<double>& given, FieldRange range) {
  // A mass that was not given is accepted. True tells the caller to stop; calcError is still
  // kCalcOk then, so the refusal shows only in refused.
  if (!given || InRange(range, *given)) return false;
  answer.refused = EnvelopeViolation{field, *given, RangeText(range)};
  return true;
}

void RunTakeoff(const BatchRequest& r, const NomogramSource& data, const Calculations& calc, ProtocolSink& protocol,
                BatchAnswer& answer) {
  // The takeoff screen's own check after its fields: no calculation runs.
  if (const CalcError obstacle = ObstacleEnvelopeCode(r.conditions); obstacle != kCalcOk) {
    answer.calcError = obstacle;
    return;
  }
  const TakeoffMassChain mass = RunTakeoffMassChain(r.conditions, data, protocol, calc);
  answer.calcError = mass.calcError;
  // Tests the runway step alone, although the code stored above is the whole chain's. If that step
  // succeeded and a later one failed, the values are still added, and the test of mass.calcError
  // below ends the run.
  if (mass.runway.calcError != kCalcOk) return;
  AddTakeoffMassValues(answer.results, mass);
  if (mass.obstacleFlapFault) answer.fault = kObstacleFlapFaultText;
  if (mass.calcError != kCalcOk) return;
  // The accepted range depends on the offered mass, so the given mass can be checked only after
  // the mass chain has run.
  if (MassRefused(answer, "actualTakeoffMass", r.actualTakeoffMass, ActualTakeoffMassRange(mass.offeredMass)))
    return;
  const double actualMass = r.actualTakeoffMass.value_or(mass.offeredMass);
  Add(answer, "actualTakeoffMass", actualMass);

  const TakeoffSpeedsResult speeds = RunTakeoffSpeedsChain(r.conditions, mass, actualMass, data, protocol, calc);
  answer.calcError = speeds.calcError;
  if (speeds.calcError != kCalcOk) return;
  AddTakeoffSpeedValues(answer.results, speeds);
}

void RunLanding(const BatchRequest& r, const NomogramSource& data, const Calculations& calc, ProtocolSink& protocol,
                BatchAnswer& answer) {
  const LandingMassChain max = RunLandingMassChain(r.conditions, r.alternateAirfield, data, protocol, calc);
  answer.calcError = max.calcError;
  if (max.calcError != kCalcOk) return;
  Add(answer, "maxLandingMass", max.maxLandingMass);
  if (MassRefused(answer, "actualLandingMass", r.actualLandingMass, ActualLandingMassRange(max.offeredMass)))
    return;
  const double actualMass = r.actualLandingMass.value_or(max.offeredMass);
  Add(answer, "actualLandingMass", actualMass);

  // The landing screen does not look at this code (it cannot fail after the
  // maximum mass succeeded for the same pressure); it is still reported so
  // that a failure never passes for a result.
  const LandingSpeedsResult speeds = RunLandingSpeedsChain(r.conditions, actualMass, data, protocol, calc);
  answer.calcError = speeds.calcError;
  if (speeds.calcError != kCalcOk) return;
  AddLandingSpeedValues(answer.results, speeds);
}

void RunNoise(const BatchRequest& r, const NomogramSource& data, const Calculations& calc, BatchAnswer& answer) {
  const ExpectedNoiseResult noise = RunExpectedNoiseChain(r.conditions, data, calc);
  answer.calcError = noise.calcError;
  // Set before the code is tested, so the fault text reaches the answer even when the noise
  // calculation failed.
  if (noise.flapFault) answer.fault = kNoiseFlapFaultText;
  if (noise.calcError == kCalcOk) AddExpectedNoiseValues(answer.results, noise);
}

void RunNoiseLimit(const BatchRequest& r, const NomogramSource& data, const Calculations& calc, BatchAnswer& answer) {
  const NoiseLimitedResult limit = RunNoiseLimitChain(r.conditions, data, calc);
  answer.calcError = limit.calcError;
  if (limit.calcError == kCalcOk) AddNoiseLimitValues(answer.results, limit);
}

}  // namespace

BatchAnswer RunBatchTask(const BatchRequest& request, const NomogramSource& data, const Calculations& calculations) {
  BatchAnswer answer;
  answer.task = request.task;
  MemoryProtocol protocol;
  NullProtocol noProtocol;
  // The cast gives both branches the type ProtocolSink&. Both sinks are locals of this function,
  // so the reference must not outlive it.
  ProtocolSink& sink = request.protocol ? static_cast<ProtocolSink&>(protocol) : noProtocol;
  answer.withProtocol = request.protocol;
  switch (request.task) {
    case BatchTask::kTakeoff: RunTakeoff(request, data, calculations, sink, answer); break;
    case BatchTask::kLanding: RunLanding(request, data, calculations, sink, answer); break;
    case BatchTask::kNoise: RunNoise(request, data, calculations, answer); break;
    case BatchTask::kNoiseLimit: RunNoiseLimit(request, data, calculations, answer); break;
    // The two table tasks keep their codes in their own answers; the answer's calcError stays
    // kCalcOk and no protocol sink is passed to them.
    case BatchTask::kTable: answer.table = RunBatchTable(request.table, request.conditions, request.precipitationDepth, request.alternateAirfield, data,
                                  calculations); break;
    case BatchTask::kAirfieldTable:
      answer.airfieldTable = RunBatchAirfieldTable(request.airfieldTable, data.path, data, calculations);
      break;
  }
  // Moved only after the task has finished writing. Without a requested protocol, or for a task
  // that takes no sink, the list is empty.
  answer.protocol = std::move(protocol.lines);
  return answer;
}
