// Every calculation, through the chains the screens and the batch program
// run, on fuzzed conditions and a fuzzed data file (the bundled records
// with some of them replaced by values from the input). Checks: no crash or
// undefined behaviour (the sanitizers), no protocol line showing "nan" or
// "inf", and no result that is not finite handed on as a success.
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "fuzz_values.h"
#include "nomogram/nomogram_file.h"
#include "nomogram/protocol.h"
#include "platform/text/cp866.h"
#include "chains/chains.h"

namespace {

// One input supplies a set of conditions, the flags and masses, and a changed copy of the records,
// in the order the draws stand in the code, so moving or adding a draw changes what a saved input
// means. Takeoff mass runs before takeoff speeds and landing mass before landing speeds; a speeds
// chain is skipped unless its mass chain returned kCalcOk. Takeoff and landing each fill a
// protocol of their own, searched once the last chain that writes to it is done. The two noise
// chains run for every input and take no protocol.
HeldConditions FuzzedConditions(FuzzedDataProvider& in) {
  // How often a condition is any number: never, or once in 2, 8 or 32.
  const int wild = std::array{0, 2, 8, 32}[in.ConsumeIntegralInRange<std::size_t>(0, 3)];
  // All the conditions built here share one value of wild, so with wild 0 every one of them stays
  // in its range, while with 2 about half can be any finite double.
  const auto condition = [&](double lowest, double highest) { return FuzzedCondition(in, lowest, highest, wild); };
  HeldConditions c;
  c.runwayLength = condition(1000, 5000);
  c.stopwayLength = condition(0, 500);
  c.clearwayLength = condition(0, 1000);
  c.airfieldPressure = condition(600, 800);
  c.pressureAltitude = condition(-500, 3000);
  c.airTemperature = condition(-60, 50);
  c.headWind = condition(-10, 30);
  c.crossWind = condition(-20, 20);
  // Three draws in four give a state from 1 to 7; a first draw of 3 takes any int instead, so the
  // chains also meet states outside that range.
  c.runwayState = static_cast<RunwayState>(in.ConsumeIntegralInRange<int>(0, 3) != 3
                                               ? in.ConsumeIntegralInRange<int>(1, 7)
                                               : in.ConsumeIntegral<int>());
  c.precipitationDepth = in.ConsumeIntegral<std::uint8_t>();
  c.runwayCategory = static_cast<RunwayCategory>(in.ConsumeIntegralInRange<int>(0, 3) != 3
                                                     ? in.ConsumeIntegralInRange<std::uint8_t>(0, 11)
                                                     : in.ConsumeIntegral<std::uint8_t>());
  c.frictionCoefficient = condition(0, 1);
  c.airConditioningOn = in.ConsumeIntegralInRange<int>(0, 1);
  c.runwaySlope = condition(-2, 2);
  const int flap = in.ConsumeIntegralInRange<int>(0, 3);
  // Draws 0 and 1 give 30 degrees, 2 gives 40, and 3 takes any byte from 0 to 255.
  c.flapAngle = flap == 3 ? in.ConsumeIntegral<std::uint8_t>() : flap == 2 ? 40 : 30;
  c.obstaclePresent = in.ConsumeIntegralInRange<int>(0, 1);
  c.obstacleHeight = condition(0, 500);
  c.obstacleDistance = condition(0, 20000);
  c.depthCode = in.ConsumeIntegral<std::uint8_t>();
  c.noiseTakeoffMass = condition(100, 215);
  c.receiverDistance = condition(0, 20000);
  c.receiverOffset = condition(-5000, 5000);
  c.setNoiseLevel = condition(60, 120);
  return c;
}

// Works on a copy, because BundledRecords hands out one shared vector and changes made in it would
// carry over to later inputs. The resize makes every index below kDataFileRecordCount valid,
// adding zeros if the bundled list is shorter.
std::shared_ptr<const std::vector<double>> FuzzedRecords(FuzzedDataProvider& in) {
  auto records = std::make_shared<std::vector<double>>(BundledRecords());
  records->resize(kDataFileRecordCount);
  const int changes = in.ConsumeIntegralInRange<int>(0, 64);
  // Stops when the input runs out: each further draw would return its lowest value, which only
  // sets record 0 to zero again. An index drawn twice is changed twice, the second time from its
  // already changed value.
  for (int i = 0; i < changes && in.remaining_bytes() > 0; ++i) {
    const auto n = in.ConsumeIntegralInRange<std::size_t>(0, kDataFileRecordCount - 1);
    (*records)[n] = FuzzedRecord(in, (*records)[n]);
  }
  return records;
}

// No line shows "nan" or "inf"; and when every step succeeded, no line holds
// a number that is not finite at all (written as stars: no label has one).
void CheckProtocol(const MemoryProtocol& protocol, bool succeeded) {
  for (const std::string& line : protocol.lines) {
    FUZZ_CHECK(!ShowsNonFinite(line), Utf8FromCp866(line));
    // Stars are let through when a step failed; the search for "nan" and "inf" above applies
    // either way.
    if (succeeded) FUZZ_CHECK(line.find('*') == std::string::npos, Utf8FromCp866(line));
  }
}

// A success must hand on finite numbers only. Returns whether the step
// succeeded with finite results.
bool CheckFinite(CalcError calcError, std::initializer_list<double> results, const char* what) {
  // Any other code returns before the results are looked at, so a failed step may leave anything
  // in them.
  if (calcError != kCalcOk) return false;
  bool finite = true;
  std::string values = std::string(what) + ", code 0 with";
  for (double r : results) {
    // Once false, finite stays false, but the loop goes on so that the message lists every value.
    finite = finite && std::isfinite(r);
    values += " " + std::to_string(r);
  }
  FUZZ_CHECK(finite, values);
  return finite;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider in(bytes, size);
  const HeldConditions conditions = FuzzedConditions(in);
  const bool alternateAirfield = in.ConsumeBool();
  // The flag and the mass are both drawn even when the mass goes unused, so flipping the flag does
  // not shift the bytes that later draws read.
  const bool offeredTakeoffMass = in.ConsumeBool();
  const double takeoffMass = FuzzedCondition(in, 100, 215);
  const bool offeredLandingMass = in.ConsumeBool();
  const double landingMass = FuzzedCondition(in, 100, 215);
  NomogramSource data;
  // The records are handed over in memory, and this one source serves all the chains below, so
  // they work on the same changed data.
  data.preloaded = FuzzedRecords(in);
  const Calculations calculations;

  MemoryProtocol protocol;
  const TakeoffMassChain mass = RunTakeoffMassChain(conditions, data, protocol, calculations);
  // The runway step carries its own error code inside the mass result, so it is checked apart from
  // the whole. Both checks run before the if, so a failure of one does not hide a bad number in
  // the other.
  const bool runwayFinite = CheckFinite(mass.runway.calcError,
                                       {mass.runway.maxMass, mass.runway.correctedAsda, mass.runway.packedX},
                                       "runway-limited mass");
  const bool massFinite = CheckFinite(mass.calcError,
                                      {mass.obstacleLimitedMass, mass.startLimitedMass, mass.offeredMass},
                                      "takeoff mass");
  bool takeoffSucceeded = false;
  if (runwayFinite && massFinite) {
    // The offered mass has just been checked as finite; the drawn one lies within 100 to 215 three
    // times in four and is otherwise any finite double.
    const double actual = offeredTakeoffMass ? mass.offeredMass : takeoffMass;
    const TakeoffSpeedsResult speeds = RunTakeoffSpeedsChain(conditions, mass, actual, data, protocol, calculations);
    takeoffSucceeded = CheckFinite(speeds.calcError, {speeds.speedV1, speeds.speedVR, speeds.speedV2, speeds.speedV4},
                                   "takeoff speeds");
  }
  CheckProtocol(protocol, takeoffSucceeded);

  // With a separate protocol, stars left by a failed takeoff cannot count against a landing that
  // succeeded.
  MemoryProtocol landingProtocol;
  const LandingMassChain landing = RunLandingMassChain(conditions, alternateAirfield, data, landingProtocol,
                                                       calculations);
  bool landingSucceeded = false;
  if (CheckFinite(landing.calcError, {landing.maxLandingMass, landing.offeredMass}, "landing mass")) {
    const double actual = offeredLandingMass ? landing.offeredMass : landingMass;
    const LandingSpeedsResult speeds = RunLandingSpeedsChain(conditions, actual, data, landingProtocol, calculations);
    landingSucceeded = CheckFinite(speeds.calcError, {speeds.approachSpeed, speeds.maxBrakingSpeed}, "landing speeds");
  }
  CheckProtocol(landingProtocol, landingSucceeded);

  const ExpectedNoiseResult noise = RunExpectedNoiseChain(conditions, data, calculations);
  // The returned flag is dropped because no later step depends on it; a non-finite success still
  // stops the run inside CheckFinite.
  CheckFinite(noise.calcError, {noise.flyoverHeight, noise.noiseLevel}, "expected noise");
  const NoiseLimitedResult limit = RunNoiseLimitChain(conditions, data, calculations);
  CheckFinite(limit.calcError,
              {limit.engineMode, limit.rotorSpeed, limit.noiseLevel, limit.throttleHeight, limit.maxNoiseMass},
              "noise-limited takeoff");
  return 0;
}
