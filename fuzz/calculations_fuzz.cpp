// Every calculation, through the chains the screens and the batch program
// run, on fuzzed conditions and a fuzzed data file (the bundled records
// with some of them replaced by values from the input). Checks: no crash or
// undefined behaviour (the sanitizers), no protocol line showing "nan" or
// "inf", and no result that is not finite handed on as a success.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "fuzz_values.h"
#include "nomogram/nomogram_file.h"
#include "nomogram/protocol.h"
#include "platform/cp866.h"
#include "tasks/chains.h"

namespace {

HeldConditions FuzzedConditions(FuzzedDataProvider& in) {
  HeldConditions c;
  c.runwayLength = FuzzedCondition(in, 1000, 5000);
  c.stopwayLength = FuzzedCondition(in, 0, 500);
  c.clearwayLength = FuzzedCondition(in, 0, 1000);
  c.airfieldPressure = FuzzedCondition(in, 600, 800);
  c.pressureAltitude = FuzzedCondition(in, -500, 3000);
  c.airTemperature = FuzzedCondition(in, -60, 50);
  c.headWind = FuzzedCondition(in, -10, 30);
  c.crossWind = FuzzedCondition(in, -20, 20);
  c.runwayState = in.ConsumeIntegralInRange<int>(0, 3) != 0 ? in.ConsumeIntegralInRange<int>(1, 7)
                                                             : in.ConsumeIntegral<int>();
  c.precipitationDepth = in.ConsumeIntegral<std::uint8_t>();
  c.runwayCategory = in.ConsumeIntegralInRange<int>(0, 3) != 0 ? in.ConsumeIntegralInRange<std::uint8_t>(0, 11)
                                                                : in.ConsumeIntegral<std::uint8_t>();
  c.frictionCoefficient = FuzzedCondition(in, 0, 1);
  c.crossWindLimit = FuzzedCondition(in, 0, 20);
  c.airConditioningOn = in.ConsumeIntegralInRange<int>(0, 1);
  c.runwaySlope = FuzzedCondition(in, -2, 2);
  c.flapAngle = in.ConsumeBool() ? (in.ConsumeBool() ? 30 : 40) : in.ConsumeIntegral<std::uint8_t>();
  c.obstaclePresent = in.ConsumeIntegralInRange<int>(0, 1);
  c.obstacleHeight = FuzzedCondition(in, 0, 500);
  c.obstacleDistance = FuzzedCondition(in, 0, 20000);
  c.depthCode = in.ConsumeIntegral<std::uint8_t>();
  c.noiseTakeoffMass = FuzzedCondition(in, 100, 215);
  c.receiverDistance = FuzzedCondition(in, 0, 20000);
  c.receiverOffset = FuzzedCondition(in, -5000, 5000);
  c.setNoiseLevel = FuzzedCondition(in, 60, 120);
  return c;
}

std::shared_ptr<const std::vector<double>> FuzzedRecords(FuzzedDataProvider& in) {
  auto records = std::make_shared<std::vector<double>>(BundledRecords());
  records->resize(kNomogramRecordCount);
  const int changes = in.ConsumeIntegralInRange<int>(0, 64);
  for (int i = 0; i < changes && in.remaining_bytes() > 0; ++i) {
    const auto n = in.ConsumeIntegralInRange<std::size_t>(0, kNomogramRecordCount - 1);
    (*records)[n] = FuzzedRecord(in, (*records)[n]);
  }
  return records;
}

void CheckProtocol(const MemoryProtocol& protocol) {
  for (const std::string& line : protocol.lines) FUZZ_CHECK(!ShowsNonFinite(line), Utf8FromCp866(line));
}

// A success must hand on finite numbers only.
void CheckFinite(CalcError calcError, std::initializer_list<double> results, const char* what) {
  if (calcError != kCalcOk || !CheckFiniteResults()) return;
  for (double r : results) FUZZ_CHECK(std::isfinite(r), what);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider in(bytes, size);
  const HeldConditions conditions = FuzzedConditions(in);
  const bool alternateAirfield = in.ConsumeBool();
  const bool offeredTakeoffMass = in.ConsumeBool();
  const double takeoffMass = FuzzedCondition(in, 100, 215);
  const bool offeredLandingMass = in.ConsumeBool();
  const double landingMass = FuzzedCondition(in, 100, 215);
  NomogramSource data;
  data.preloaded = FuzzedRecords(in);
  const Calculations calculations;

  MemoryProtocol protocol;
  const TakeoffMassChain mass = RunTakeoffMassChain(conditions, data, protocol, calculations);
  CheckFinite(mass.runway.calcError,
              {mass.runway.maxMass, mass.runway.correctedAsda, mass.runway.packedX}, "runway-limited mass");
  CheckFinite(mass.calcError, {mass.obstacleLimitedMass, mass.startLimitedMass, mass.offeredMass}, "takeoff mass");
  if (mass.calcError == kCalcOk) {
    const double actual = offeredTakeoffMass ? mass.offeredMass : takeoffMass;
    const TakeoffSpeedsResult speeds = RunTakeoffSpeedsChain(conditions, mass, actual, data, protocol, calculations);
    CheckFinite(speeds.calcError, {speeds.speedV1, speeds.speedVR, speeds.speedV2, speeds.speedV4},
                "takeoff speeds");
  }
  CheckProtocol(protocol);

  MemoryProtocol landingProtocol;
  const LandingMassChain landing = RunLandingMassChain(conditions, alternateAirfield, data, landingProtocol,
                                                       calculations);
  CheckFinite(landing.calcError, {landing.maxLandingMass, landing.offeredMass}, "landing mass");
  if (landing.calcError == kCalcOk) {
    const double actual = offeredLandingMass ? landing.offeredMass : landingMass;
    const LandingSpeedsResult speeds = RunLandingSpeedsChain(conditions, actual, data, landingProtocol, calculations);
    CheckFinite(speeds.calcError, {speeds.approachSpeed, speeds.maxBrakingSpeed}, "landing speeds");
  }
  CheckProtocol(landingProtocol);

  const ExpectedNoiseResult noise = RunExpectedNoiseChain(conditions, data, calculations);
  CheckFinite(noise.calcError, {noise.flyoverHeight, noise.noiseLevel}, "expected noise");
  const NoiseLimitedResult limit = RunNoiseLimitChain(conditions, data, calculations);
  CheckFinite(limit.calcError,
              {limit.engineMode, limit.rotorSpeed, limit.noiseLevel, limit.throttleHeight, limit.maxNoiseMass},
              "noise-limited takeoff");
  return 0;
}
