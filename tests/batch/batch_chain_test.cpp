// The chains' own logic, with stand-ins for the calculations so that each
// path (a failure at each step, an obstacle that limits or not, the offered
// mass) is reached with chosen numbers.
#include <gtest/gtest.h>

#include <optional>

#include "batch/batch_chains.h"
#include "nomogram/protocol.h"

namespace {

BatchRequest Takeoff() {
  BatchRequest r;
  r.task = BatchTask::kTakeoff;
  r.conditions.runwayLength = 2912;
  r.conditions.depthCode = 105;
  r.conditions.runwayCategory = 7;
  r.conditions.pressureAltitude = 123.5;
  r.conditions.flapAngle = 25;
  return r;
}

// What the stand-ins return and what they were called with.
struct Script {
  RunwayLimitedResult runway{kCalcOk, 190.0, 2950.5, 453.0388, kLimitParameterD};
  ObstacleResult obstacle{ObstacleOutcome::kOk, 180.25};
  TakeoffSpeedsResult speeds{kCalcOk, 250, 260, 270, 330};
  MaxLandingMassResult landing{kCalcOk, 172.25};
  LandingSpeedsResult landingSpeeds{kCalcOk, 260, 240};
  ExpectedNoiseResult noise{kCalcOk, false, 450, 88.5};
  NoiseLimitedResult noiseLimit{kCalcOk, 209.6, 0.92, 87.5, 89.1, 205.3, true};

  int runwayCalls = 0;
  int obstacleCalls = 0;
  int speedsCalls = 0;
  int landingSpeedsCalls = 0;
  std::uint8_t depthCodeSeen = 0;
  RunwayCategory categorySeen = 0;
  double runwayLengthSeen = 0;
  double altitudeSeen = 0;
  double actualMassSeen = 0;
  double correctedAsdaSeen = 0;
  double packedXSeen = 0;
};

Calculations StandIns(Script& s) {
  Calculations c;
  c.runwayLimitedTakeoffMass = [&s](const NomogramSource&, ProtocolSink& protocol, double runwayLength, double,
                                    double, double, double, double, double, double, double, RunwayCategory category,
                                    std::uint8_t depthCode, std::uint8_t) {
    ++s.runwayCalls;
    s.runwayLengthSeen = runwayLength;
    s.categorySeen = category;
    s.depthCodeSeen = depthCode;
    protocol.Line("runway");
    return s.runway;
  };
  c.obstacleLimitedMass = [&s](const NomogramSource&, ProtocolSink& protocol, std::uint8_t, double, double altitude,
                               double, double, double) {
    ++s.obstacleCalls;
    s.altitudeSeen = altitude;
    protocol.Line("obstacle");
    return s.obstacle;
  };
  c.takeoffSpeeds = [&s](const NomogramSource&, ProtocolSink& protocol, double mass, double correctedAsda,
                         double packedX, std::uint8_t) {
    ++s.speedsCalls;
    s.actualMassSeen = mass;
    s.correctedAsdaSeen = correctedAsda;
    s.packedXSeen = packedX;
    protocol.Line("speeds");
    return s.speeds;
  };
  c.maxLandingMass = [&s](const NomogramSource&, ProtocolSink& protocol, double, double, double, double, double,
                          double, double, RunwayCategory, bool, std::uint8_t depthCode) {
    s.depthCodeSeen = depthCode;
    protocol.Line("landing");
    return s.landing;
  };
  c.landingSpeeds = [&s](const NomogramSource&, ProtocolSink&, double mass, double, double, double) {
    ++s.landingSpeedsCalls;
    s.actualMassSeen = mass;
    return s.landingSpeeds;
  };
  c.expectedTakeoffNoise = [&s](const NomogramSource&, double, double, double, double, double, double,
                                std::uint8_t) { return s.noise; };
  c.noiseLimitedTakeoff = [&s](const NomogramSource&, double, double, double, double, double, double, std::uint8_t,
                               double) { return s.noiseLimit; };
  return c;
}

std::optional<double> ResultOf(const BatchAnswer& answer, std::string_view name) {
  for (const AnswerValue& v : answer.results)
    if (v.name == name) return v.value;
  return std::nullopt;
}

std::vector<std::string_view> NamesOf(const BatchAnswer& answer) {
  std::vector<std::string_view> names;
  for (const AnswerValue& v : answer.results) names.push_back(v.name);
  return names;
}

TEST(TakeoffChain, WithoutAnObstacleTheStartMassIsOfferedToATenth) {
  Script s;
  s.runway.maxMass = 187.349;
  const BatchAnswer a = RunBatchTask(Takeoff(), NomogramSource{}, StandIns(s));
  EXPECT_EQ(a.calcError, kCalcOk);
  EXPECT_EQ(s.obstacleCalls, 0);
  EXPECT_EQ(NamesOf(a), (std::vector<std::string_view>{"maxMass", "massLimitReason", "correctedAsda", "packedX",
                                                        "obstacleLimitedMass", "startLimitedMass", "actualTakeoffMass",
                                                        "speedV1", "speedVR", "speedV2", "speedV4"}));
  EXPECT_EQ(ResultOf(a, "obstacleLimitedMass"), 300);
  EXPECT_EQ(ResultOf(a, "startLimitedMass"), 187.349);
  EXPECT_EQ(ResultOf(a, "actualTakeoffMass"), 187.3);
  EXPECT_EQ(ResultOf(a, "massLimitReason"), kLimitParameterD);
  EXPECT_EQ(ResultOf(a, "speedV4"), 330);
  // The derived inputs reach the calculations, the X values pass through.
  EXPECT_EQ(s.runwayLengthSeen, 2912);
  EXPECT_EQ(s.depthCodeSeen, 105);
  EXPECT_EQ(s.categorySeen, 7);
  EXPECT_EQ(s.actualMassSeen, 187.3);
  EXPECT_EQ(s.correctedAsdaSeen, 2950.5);
  EXPECT_EQ(s.packedXSeen, 453.0388);
  EXPECT_EQ(a.protocol, (std::vector<std::string>{"runway", "speeds"}));
}

TEST(TakeoffChain, TheSmallerMassLimitsAndAHalfTenthGoesToEven) {
  struct Case {
    double runwayMass, obstacleMass, startMass, offered;
  };
  const Case cases[] = {
      {190.0, 180.25, 180.25, 180.2},  // the obstacle limits; 1802.5 rounds to 1802
      {180.35, 190.0, 180.35, 180.4},  // the start conditions limit; 1803.5 rounds to 1804
      {185.0, 185.0, 185.0, 185.0},    // a tie keeps the start mass
  };
  for (const Case& c : cases) {
    Script s;
    s.runway.maxMass = c.runwayMass;
    s.obstacle.obstacleLimitedMass = c.obstacleMass;
    BatchRequest r = Takeoff();
    r.conditions.obstaclePresent = true;
    const BatchAnswer a = RunBatchTask(r, NomogramSource{}, StandIns(s));
    EXPECT_EQ(ResultOf(a, "maxMass"), c.runwayMass);
    EXPECT_EQ(ResultOf(a, "obstacleLimitedMass"), c.obstacleMass);
    EXPECT_EQ(ResultOf(a, "startLimitedMass"), c.startMass);
    EXPECT_EQ(ResultOf(a, "actualTakeoffMass"), c.offered) << c.runwayMass << " " << c.obstacleMass;
    EXPECT_EQ(s.altitudeSeen, 123.5);
    EXPECT_EQ(a.protocol, (std::vector<std::string>{"runway", "obstacle", "speeds"}));
  }
}

TEST(TakeoffChain, AGivenActualMassIsUsedAsGiven) {
  Script s;
  BatchRequest r = Takeoff();
  r.actualTakeoffMass = 250.0;  // above the maximum: the screen's editor bound is not applied
  const BatchAnswer a = RunBatchTask(r, NomogramSource{}, StandIns(s));
  EXPECT_EQ(s.actualMassSeen, 250.0);
  EXPECT_EQ(ResultOf(a, "actualTakeoffMass"), 250.0);
}

TEST(TakeoffChain, EachFailureEndsTheChainWithItsCode) {
  {
    Script s;
    s.runway.calcError = kCalcCrossWind;
    const BatchAnswer a = RunBatchTask(Takeoff(), NomogramSource{}, StandIns(s));
    EXPECT_EQ(a.calcError, kCalcCrossWind);
    EXPECT_TRUE(a.results.empty());
    EXPECT_EQ(s.speedsCalls, 0);
    EXPECT_EQ(a.protocol, std::vector<std::string>{"runway"});
  }
  for (ObstacleOutcome outcome : {ObstacleOutcome::kSearchFailed, ObstacleOutcome::kImpossibleFlaps}) {
    Script s;
    s.obstacle.outcome = outcome;
    BatchRequest r = Takeoff();
    r.conditions.obstaclePresent = true;
    const BatchAnswer a = RunBatchTask(r, NomogramSource{}, StandIns(s));
    EXPECT_EQ(a.calcError, kCalcOutsideNomogram);
    EXPECT_EQ(a.fault, outcome == ObstacleOutcome::kImpossibleFlaps ? kObstacleFlapFaultText : "");
    EXPECT_EQ(NamesOf(a), (std::vector<std::string_view>{"maxMass", "massLimitReason", "correctedAsda", "packedX"}));
    EXPECT_EQ(s.speedsCalls, 0);
  }
  {
    Script s;
    s.speeds.calcError = kCalcOutsideNomogram;
    const BatchAnswer a = RunBatchTask(Takeoff(), NomogramSource{}, StandIns(s));
    EXPECT_EQ(a.calcError, kCalcOutsideNomogram);
    EXPECT_TRUE(a.fault.empty());
    EXPECT_EQ(ResultOf(a, "actualTakeoffMass"), 190.0);
    EXPECT_FALSE(ResultOf(a, "speedV1").has_value());
  }
}

TEST(LandingChain, OffersTheMaximumToATenthAndReportsASpeedFailure) {
  BatchRequest r;
  r.task = BatchTask::kLanding;
  r.conditions.depthCode = 4;
  {
    Script s;
    const BatchAnswer a = RunBatchTask(r, NomogramSource{}, StandIns(s));
    EXPECT_EQ(a.calcError, kCalcOk);
    EXPECT_EQ(NamesOf(a), (std::vector<std::string_view>{"maxLandingMass", "actualLandingMass", "approachSpeed",
                                                          "maxBrakingSpeed"}));
    EXPECT_EQ(ResultOf(a, "maxLandingMass"), 172.25);
    EXPECT_EQ(ResultOf(a, "actualLandingMass"), 172.2);  // 1722.5 rounds to the even 1722
    EXPECT_EQ(s.actualMassSeen, 172.2);
    EXPECT_EQ(s.depthCodeSeen, 4);
    EXPECT_EQ(ResultOf(a, "maxBrakingSpeed"), 240);
  }
  {
    Script s;
    s.landing.calcError = kCalcOutsideNomogram;  // maximum below 120 t
    const BatchAnswer a = RunBatchTask(r, NomogramSource{}, StandIns(s));
    EXPECT_EQ(a.calcError, kCalcOutsideNomogram);
    EXPECT_TRUE(a.results.empty());
    EXPECT_EQ(s.landingSpeedsCalls, 0);
  }
  {
    Script s;
    s.landingSpeeds.calcError = kCalcAltitudeOutOfRange;
    r.actualLandingMass = 130;
    const BatchAnswer a = RunBatchTask(r, NomogramSource{}, StandIns(s));
    EXPECT_EQ(a.calcError, kCalcAltitudeOutOfRange);
    EXPECT_EQ(s.actualMassSeen, 130);
    EXPECT_FALSE(ResultOf(a, "approachSpeed").has_value());
  }
}

TEST(NoiseChains, GiveTheirResultsOrTheirCodeAndFault) {
  BatchRequest r;
  r.task = BatchTask::kNoise;
  {
    Script s;
    const BatchAnswer a = RunBatchTask(r, NomogramSource{}, StandIns(s));
    EXPECT_EQ(NamesOf(a), (std::vector<std::string_view>{"flyoverHeight", "noiseLevel"}));
    EXPECT_EQ(ResultOf(a, "noiseLevel"), 88.5);
    EXPECT_TRUE(a.protocol.empty());
  }
  {
    Script s;
    s.noise = ExpectedNoiseResult{kCalcOutsideNomogram, true, 0, 0};
    const BatchAnswer a = RunBatchTask(r, NomogramSource{}, StandIns(s));
    EXPECT_EQ(a.calcError, kCalcOutsideNomogram);
    EXPECT_EQ(a.fault, kNoiseFlapFaultText);
    EXPECT_TRUE(a.results.empty());
  }
  r.task = BatchTask::kNoiseLimit;
  {
    Script s;
    const BatchAnswer a = RunBatchTask(r, NomogramSource{}, StandIns(s));
    EXPECT_EQ(NamesOf(a), (std::vector<std::string_view>{"noiseEnsured", "engineMode", "rotorSpeed", "noiseLevel",
                                                          "throttleHeight", "maxNoiseMass"}));
    EXPECT_EQ(a.results[0].kind, AnswerValue::kBool);
    EXPECT_EQ(ResultOf(a, "throttleHeight"), 209.6);
  }
  {
    Script s;
    s.noiseLimit.calcError = kCalcAltitudeOutOfRange;
    const BatchAnswer a = RunBatchTask(r, NomogramSource{}, StandIns(s));
    EXPECT_EQ(a.calcError, kCalcAltitudeOutOfRange);
    EXPECT_TRUE(a.results.empty());
  }
}

}  // namespace
