// The chains every user of the calculations shares, with stand-ins for the
// calculations so that each path is reached with chosen numbers: the smaller
// mass and its tie, the offered mass to a tenth, each failure ending the
// chain, and a result that is not a finite number never passing for one.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "calculation_stand_ins.h"
#include "nomogram/protocol.h"
#include "chains/chains.h"

namespace {

// NaN compares false with every bound, so a check written as "below the minimum or above the
// maximum" lets it through; only a test for finite numbers catches it as well as both infinities.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

HeldConditions WithObstacle() {
  HeldConditions c;
  c.obstaclePresent = 1;
  c.pressureAltitude = 123.5;
  return c;
}

TEST(TakeoffChain, TheSmallerMassLimitsATieKeepsTheRunwayMassAndTheOfferIsToATenth) {
  struct Case {
    bool obstacle;
    double runwayMass, obstacleMass;
    double startLimited, offered;
  };
  const Case cases[] = {
      {false, 190.04, 0, 190.04, 190.0},     // no obstacle: 300 t never limits
      {true, 190.0, 180.25, 180.25, 180.2},  // 1802.5 goes to the even 1802
      {true, 190.0, 180.35, 180.35, 180.4},  // 1803.5 goes to the even 1804
      {true, 175.0, 175.0, 175.0, 175.0},    // a tie keeps the runway-limited mass
      {true, 175.0, 200.0, 175.0, 175.0},
  };
  for (const Case& k : cases) {
    Script s;
    s.runway.maxMass = k.runwayMass;
    s.obstacle.obstacleLimitedMass = k.obstacleMass;
    HeldConditions c = k.obstacle ? WithObstacle() : HeldConditions{};
    MemoryProtocol protocol;
    const TakeoffMassChain chain = RunTakeoffMassChain(c, NomogramSource{}, protocol, StandIns(s));
    EXPECT_EQ(chain.calcError, kCalcOk);
    EXPECT_EQ(chain.obstacleComputed, k.obstacle);
    // The first row scripts an obstacle mass of 0 t. Were it read with no obstacle present, the
    // start-limited mass would drop to 0; the chain has to report kNoObstacleMass instead.
    EXPECT_EQ(chain.obstacleLimitedMass, k.obstacle ? k.obstacleMass : kNoObstacleMass);
    EXPECT_EQ(chain.startLimitedMass, k.startLimited) << k.runwayMass << " " << k.obstacleMass;
    // The start-limited mass stays unrounded and only the offer goes to a tenth: 190.04 gives
    // 1900.4, then 1900, then 190.0. The comparison is exact, so the last step has to land on the
    // double nearest the decimal; 1802 / 10 does, while multiplying by 0.1 can miss in the last
    // bit.
    EXPECT_EQ(chain.offeredMass, k.offered) << k.runwayMass << " " << k.obstacleMass;
    EXPECT_EQ(protocol.lines.size(), k.obstacle ? 2u : 1u);
    EXPECT_EQ(s.calls, k.obstacle ? (std::vector<std::string>{"runway", "obstacle"}) : std::vector<std::string>{"runway"});
  }
}

TEST(TakeoffChain, TheSpeedsTakeTheActualMassAndWhatTheMassChainHandedOn) {
  Script s;
  const Calculations calc = StandIns(s);
  MemoryProtocol protocol;
  const HeldConditions c = WithObstacle();
  // The speeds chain needs this result: the corrected distance and packedX found with the runway
  // mass are handed on through it, while the actual mass is a separate argument chosen by the
  // caller.
  const TakeoffMassChain mass = RunTakeoffMassChain(c, NomogramSource{}, protocol, calc);
  EXPECT_EQ(s.altitudeSeen, 123.5);
  const TakeoffSpeedsResult speeds = RunTakeoffSpeedsChain(c, mass, 171.3, NomogramSource{}, protocol, calc);
  EXPECT_EQ(speeds.calcError, kCalcOk);
  EXPECT_EQ(s.actualMassSeen, 171.3);
  EXPECT_EQ(s.correctedAsdaSeen, 2950.5);
  // Exact equality: the value must be passed on as computed, without rounding on the way.
  EXPECT_EQ(s.packedXSeen, 453.0388);
  EXPECT_EQ(speeds.speedV4, 330);
}

TEST(Chains, TheHeldConditionsReachTheCalculations) {
  HeldConditions c;
  c.runwayLength = 2912;
  c.depthCode = 105;
  c.runwayCategory = kCategorySlushMedium;
  {
    Script s;
    MemoryProtocol protocol;
    RunTakeoffMassChain(c, NomogramSource{}, protocol, StandIns(s));
    EXPECT_EQ(s.runwayLengthSeen, 2912);
    EXPECT_EQ(s.depthCodeSeen, 105);
    EXPECT_EQ(s.categorySeen, 7);
  }
  // Both chains read the same depthCode field, so the landing gets a value different from the
  // takeoff's.
  c.depthCode = 4;
  {
    Script s;
    MemoryProtocol protocol;
    RunLandingMassChain(c, false, NomogramSource{}, protocol, StandIns(s));
    EXPECT_EQ(s.depthCodeSeen, 4);
    EXPECT_FALSE(s.alternateSeen);
  }
}

TEST(TakeoffChain, EachFailureEndsTheChainWithItsCode) {
  {
    Script s;
    s.runway.calcError = kCalcCrossWind;
    MemoryProtocol protocol;
    // The conditions include an obstacle, so the second calculation would run if the chain went on
    // after the runway failure; the single recorded call proves that it stops.
    const TakeoffMassChain chain = RunTakeoffMassChain(WithObstacle(), NomogramSource{}, protocol, StandIns(s));
    EXPECT_EQ(chain.calcError, kCalcCrossWind);
    EXPECT_EQ(s.calls, std::vector<std::string>{"runway"});
  }
  // Both outcomes end in the same error code, and obstacleFlapFault is what lets a caller tell
  // them apart.
  for (ObstacleOutcome outcome : {ObstacleOutcome::kSearchFailed, ObstacleOutcome::kImpossibleFlaps}) {
    Script s;
    s.obstacle.outcome = outcome;
    MemoryProtocol protocol;
    const TakeoffMassChain chain = RunTakeoffMassChain(WithObstacle(), NomogramSource{}, protocol, StandIns(s));
    EXPECT_EQ(chain.calcError, kCalcOutsideNomogram);
    EXPECT_EQ(chain.obstacleFlapFault, outcome == ObstacleOutcome::kImpossibleFlaps);
    EXPECT_EQ(chain.runway.calcError, kCalcOk);  // the runway-limited mass stays for the caller
    EXPECT_EQ(protocol.lines, (std::vector<std::string>{"runway", "obstacle"}));
  }
}

// Every result of every calculation, one at a time not finite: the chain
// answers code 7, and the lines written stay.
TEST(Chains, AResultThatIsNotFiniteIsOutsideTheNomogram) {
  // A row pairs one scripted result with the chain that reads it: spoil overwrites the field, run
  // returns the chain's code. Both are plain function pointers, so the lambdas used here cannot
  // capture anything.
  struct Case {
    const char* what;
    void (*spoil)(Script&, double);
    CalcError (*run)(const Calculations&);
  };
  // The obstacle has to be present here, or the obstacleLimitedMass row would spoil a value the
  // chain never reads.
  const auto takeoffMass = [](const Calculations& calc) {
    MemoryProtocol protocol;
    return RunTakeoffMassChain(WithObstacle(), NomogramSource{}, protocol, calc).calcError;
  };
  // The mass chain goes first because the speeds chain takes its result. The rows using this
  // runner spoil only speeds, so the mass step still succeeds.
  const auto takeoffSpeeds = [](const Calculations& calc) {
    MemoryProtocol protocol;
    const TakeoffMassChain mass = RunTakeoffMassChain(HeldConditions{}, NomogramSource{}, protocol, calc);
    return RunTakeoffSpeedsChain(HeldConditions{}, mass, 180, NomogramSource{}, protocol, calc).calcError;
  };
  const auto landingMass = [](const Calculations& calc) {
    MemoryProtocol protocol;
    return RunLandingMassChain(HeldConditions{}, false, NomogramSource{}, protocol, calc).calcError;
  };
  // The mass of 1e300 is huge but finite, and the untouched run below must still answer kCalcOk
  // with it: the chain refuses values that are not finite, not large ones.
  const auto landingSpeeds = [](const Calculations& calc) {
    MemoryProtocol protocol;
    return RunLandingSpeedsChain(HeldConditions{}, 1e300, NomogramSource{}, protocol, calc).calcError;
  };
  const auto noise = [](const Calculations& calc) {
    return RunExpectedNoiseChain(HeldConditions{}, NomogramSource{}, calc).calcError;
  };
  const auto noiseLimit = [](const Calculations& calc) {
    return RunNoiseLimitChain(HeldConditions{}, NomogramSource{}, calc).calcError;
  };
  const Case cases[] = {
      {"maxMass", [](Script& s, double v) { s.runway.maxMass = v; }, takeoffMass},
      {"correctedAsda", [](Script& s, double v) { s.runway.correctedAsda = v; }, takeoffMass},
      {"packedX", [](Script& s, double v) { s.runway.packedX = v; }, takeoffMass},
      {"obstacleLimitedMass", [](Script& s, double v) { s.obstacle.obstacleLimitedMass = v; }, takeoffMass},
      {"speedV1", [](Script& s, double v) { s.speeds.speedV1 = v; }, takeoffSpeeds},
      {"speedVR", [](Script& s, double v) { s.speeds.speedVR = v; }, takeoffSpeeds},
      {"speedV2", [](Script& s, double v) { s.speeds.speedV2 = v; }, takeoffSpeeds},
      {"speedV4", [](Script& s, double v) { s.speeds.speedV4 = v; }, takeoffSpeeds},
      {"maxLandingMass", [](Script& s, double v) { s.landing.maxLandingMass = v; }, landingMass},
      {"approachSpeed", [](Script& s, double v) { s.landingSpeeds.approachSpeed = v; }, landingSpeeds},
      {"maxBrakingSpeed", [](Script& s, double v) { s.landingSpeeds.maxBrakingSpeed = v; }, landingSpeeds},
      {"flyoverHeight", [](Script& s, double v) { s.noise.flyoverHeight = v; }, noise},
      {"noiseLevel", [](Script& s, double v) { s.noise.noiseLevel = v; }, noise},
      {"throttleHeight", [](Script& s, double v) { s.noiseLimit.throttleHeight = v; }, noiseLimit},
      {"engineMode", [](Script& s, double v) { s.noiseLimit.engineMode = v; }, noiseLimit},
      {"rotorSpeed", [](Script& s, double v) { s.noiseLimit.rotorSpeed = v; }, noiseLimit},
      {"limit noiseLevel", [](Script& s, double v) { s.noiseLimit.noiseLevel = v; }, noiseLimit},
      {"maxNoiseMass", [](Script& s, double v) { s.noiseLimit.maxNoiseMass = v; }, noiseLimit},
  };
  // The untouched run is the control: without it, a chain failing for some other reason with
  // kCalcOutsideNomogram would pass every spoiled case.
  for (const Case& k : cases) {
    {
      Script s;  // untouched, every chain succeeds
      EXPECT_EQ(k.run(StandIns(s)), kCalcOk) << k.what;
    }
    // Checking only the final mass would not be enough. An obstacle mass of +infinity loses to the
    // finite runway mass, leaving a normal-looking offer, so each result has to be checked before
    // the smaller one is taken.
    for (double bad : {kNaN, kInf, -kInf}) {
      Script s;
      k.spoil(s, bad);
      EXPECT_EQ(k.run(StandIns(s)), kCalcOutsideNomogram) << k.what << " = " << bad;
    }
  }
}

TEST(Chains, AFailureCodeIsKeptWhateverTheValues) {
  Script s;
  // The scripted result has both a failure code and a NaN mass. The check for finite numbers must
  // not replace a code already set, or the caller would be told kCalcOutsideNomogram instead of
  // the real cause.
  s.landing = {kCalcTemperatureTooHigh, kNaN};
  MemoryProtocol protocol;
  EXPECT_EQ(RunLandingMassChain(HeldConditions{}, true, NomogramSource{}, protocol, StandIns(s)).calcError,
            kCalcTemperatureTooHigh);
  EXPECT_TRUE(s.alternateSeen);
}

// 172.25 is exact in binary, so 1722.5 is a true tie; rounding halves up would offer 172.3, more
// than the maximum. The maximum itself is kept unrounded beside the offer.
TEST(LandingChain, OffersTheMaximumToATenthWithTiesToEven) {
  Script s;
  MemoryProtocol protocol;
  const Calculations calc = StandIns(s);
  const LandingMassChain chain = RunLandingMassChain(HeldConditions{}, false, NomogramSource{}, protocol, calc);
  EXPECT_EQ(chain.maxLandingMass, 172.25);
  EXPECT_EQ(chain.offeredMass, 172.2);  // 1722.5 goes to the even 1722
  const LandingSpeedsResult speeds =
      RunLandingSpeedsChain(HeldConditions{}, chain.offeredMass, NomogramSource{}, protocol, calc);
  EXPECT_EQ(s.actualMassSeen, 172.2);
  EXPECT_EQ(speeds.approachSpeed, 260);
}

}  // namespace
