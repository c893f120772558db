// What the batch program adds to the chains (whose own logic the tasks tests
// cover with the same stand-ins): each task's answer, its field names in
// their order, the offered or the given actual mass, the fault text, the
// protocol switch, and what a failed step leaves out of the answer.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "batch/batch_chains.h"
#include "calculation_stand_ins.h"

namespace {

using Names = std::vector<std::string_view>;
using Calls = std::vector<std::string>;

// The altitude of 123.5 is an easily recognised value that the obstacle test later looks for in
// the script, to see that the request's own altitude reached the calculation.
BatchRequest Takeoff() {
  BatchRequest r;
  r.task = BatchTask::kTakeoff;
  r.conditions.pressureAltitude = 123.5;
  return r;
}

BatchRequest WithObstacle(BatchRequest r) {
  r.conditions.obstaclePresent = true;
  return r;
}

// Gives the first result of that name, or nullopt when the answer has none. An empty optional
// compares unequal to a number, so a missing result fails its EXPECT_EQ instead of stopping the
// test.
std::optional<double> ResultOf(const BatchAnswer& answer, std::string_view name) {
  for (const AnswerValue& v : answer.results)
    if (v.name == name) return v.value;
  return std::nullopt;
}

// Keeps the order of the answer, so comparing with a list of names checks the order and any
// surplus or missing result at once. The list holds views, not copies, so use it while the answer
// is alive.
Names NamesOf(const BatchAnswer& answer) {
  Names names;
  for (const AnswerValue& v : answer.results) names.push_back(v.name);
  return names;
}

// What the runway step alone contributes, and so all that is left in the answer when the obstacle
// step fails.
const Names kTakeoffMassNames{"maxMass", "massLimitReason", "correctedAsda", "packedX"};
// The order matters: the failed-speeds test takes the first seven names, up to actualTakeoffMass,
// as the results known before the speeds. Inserting a name among them means changing that count as
// well.
const Names kTakeoffNames{"maxMass",          "massLimitReason",   "correctedAsda", "packedX", "obstacleLimitedMass",
                          "startLimitedMass", "actualTakeoffMass", "speedV1",       "speedVR", "speedV2",
                          "speedV4"};

// Without an obstacle the obstacle-limited mass is answered as 300 and the protocol has no
// obstacle line. The start mass is then the runway's 187.349, in full precision, while the mass
// offered and passed on to the speeds is cut to 187.3.
TEST(TakeoffTask, AnswersEveryStepUnderItsNameAndOffersTheStartMassToATenth) {
  Script s;
  s.runway.maxMass = 187.349;
  const BatchAnswer a = RunBatchTask(Takeoff(), NomogramSource{}, StandIns(s));
  EXPECT_EQ(a.calcError, kCalcOk);
  EXPECT_EQ(a.task, BatchTask::kTakeoff);
  EXPECT_EQ(NamesOf(a), kTakeoffNames);
  // Index 1 is massLimitReason, as the comparison of names just before has shown.
  EXPECT_EQ(a.results[1].kind, AnswerValue::kInteger);
  EXPECT_EQ(ResultOf(a, "maxMass"), 187.349);
  EXPECT_EQ(ResultOf(a, "massLimitReason"), kLimitParameterD);
  EXPECT_EQ(ResultOf(a, "correctedAsda"), 2950.5);
  EXPECT_EQ(ResultOf(a, "packedX"), 453.0388);
  EXPECT_EQ(ResultOf(a, "obstacleLimitedMass"), 300);
  EXPECT_EQ(ResultOf(a, "startLimitedMass"), 187.349);
  EXPECT_EQ(ResultOf(a, "actualTakeoffMass"), 187.3);
  // The speeds must be computed for the same mass that the answer reports, not for the unrounded
  // start mass.
  EXPECT_EQ(s.actualMassSeen, 187.3);
  EXPECT_EQ(ResultOf(a, "speedV1"), 250);
  EXPECT_EQ(ResultOf(a, "speedVR"), 260);
  EXPECT_EQ(ResultOf(a, "speedV2"), 270);
  EXPECT_EQ(ResultOf(a, "speedV4"), 330);
  EXPECT_EQ(a.protocol, (Calls{"runway", "speeds"}));
  EXPECT_TRUE(a.withProtocol);
}

// The runway allows 190.0 and the obstacle 180.25, so the smaller one becomes the start mass. It
// is offered as 180.2; rounding halves up would give 180.3 and fail here.
TEST(TakeoffTask, AnObstacleThatLimitsGivesItsMassAndTheOfferFollowsIt) {
  Script s;
  const BatchAnswer a = RunBatchTask(WithObstacle(Takeoff()), NomogramSource{}, StandIns(s));
  EXPECT_EQ(NamesOf(a), kTakeoffNames);
  EXPECT_EQ(ResultOf(a, "maxMass"), 190.0);
  EXPECT_EQ(ResultOf(a, "obstacleLimitedMass"), 180.25);
  EXPECT_EQ(ResultOf(a, "startLimitedMass"), 180.25);
  EXPECT_EQ(ResultOf(a, "actualTakeoffMass"), 180.2);
  EXPECT_EQ(s.altitudeSeen, 123.5);
  EXPECT_EQ(a.protocol, (Calls{"runway", "obstacle", "speeds"}));
}

// A given mass may run from 35.0, included, up to the mass that would have been offered, which is
// 190.0 with the script's own values. So 34.9 and 250.0 fall out on either side, and the answer
// carries the refused field and value.
TEST(TakeoffTask, AGivenActualMassIsUsedAsGivenWithinTheScreensRange) {
  Script s;
  BatchRequest r = Takeoff();
  r.actualTakeoffMass = 35.0;  // the lowest the result screen takes
  BatchAnswer a = RunBatchTask(r, NomogramSource{}, StandIns(s));
  EXPECT_EQ(s.actualMassSeen, 35.0);
  EXPECT_EQ(ResultOf(a, "actualTakeoffMass"), 35.0);
  EXPECT_FALSE(a.refused);
  for (double outside : {34.9, 250.0}) {  // below the lowest, above the mass offered
    // A new script for each value, because the check below relies on actualMassSeen still being at
    // its initial 0.
    Script refusing;
    r.actualTakeoffMass = outside;
    a = RunBatchTask(r, NomogramSource{}, StandIns(refusing));
    // ASSERT rather than EXPECT, since the next lines dereference the optional.
    ASSERT_TRUE(a.refused) << outside;
    EXPECT_EQ(a.refused->field, "actualTakeoffMass");
    EXPECT_EQ(a.refused->value, outside);
    EXPECT_EQ(refusing.actualMassSeen, 0) << "no speeds computed";
  }
}

// Fails each takeoff step in turn: the runway, the obstacle, then the speeds. Results of the steps
// before the failure stay in the answer, and those of the failed step and later ones are absent.
TEST(TakeoffTask, AFailedStepLeavesItsResultsAndTheLaterStepsOut) {
  {
    Script s;
    s.runway.calcError = kCalcCrossWind;
    const BatchAnswer a = RunBatchTask(Takeoff(), NomogramSource{}, StandIns(s));
    EXPECT_EQ(a.calcError, kCalcCrossWind);
    EXPECT_TRUE(a.results.empty());
    // The list of calls proves that later steps were not run at all, which missing results alone
    // would not show.
    EXPECT_EQ(s.calls, Calls{"runway"});
    EXPECT_EQ(a.protocol, Calls{"runway"});
  }
  // Both outcomes answer with the same code, so only the fault text tells impossible flaps from a
  // search that failed.
  for (ObstacleOutcome outcome : {ObstacleOutcome::kSearchFailed, ObstacleOutcome::kImpossibleFlaps}) {
    Script s;
    s.obstacle.outcome = outcome;
    const BatchAnswer a = RunBatchTask(WithObstacle(Takeoff()), NomogramSource{}, StandIns(s));
    EXPECT_EQ(a.calcError, kCalcOutsideNomogram);
    EXPECT_EQ(a.fault, outcome == ObstacleOutcome::kImpossibleFlaps ? kObstacleFlapFaultText : "");
    EXPECT_EQ(NamesOf(a), kTakeoffMassNames);  // the runway-limited mass stays in the answer
    EXPECT_EQ(s.calls, (Calls{"runway", "obstacle"}));
  }
  {
    Script s;
    s.speeds.calcError = kCalcOutsideNomogram;
    const BatchAnswer a = RunBatchTask(Takeoff(), NomogramSource{}, StandIns(s));
    EXPECT_EQ(a.calcError, kCalcOutsideNomogram);
    EXPECT_TRUE(a.fault.empty());
    // Seven of the eleven names: the masses are complete, including the actual mass of 190.0, and
    // only the four speeds are missing.
    EXPECT_EQ(NamesOf(a), (Names{kTakeoffNames.begin(), kTakeoffNames.begin() + 7}));
    EXPECT_EQ(ResultOf(a, "actualTakeoffMass"), 190.0);
  }
}

TEST(BatchTask, WithoutTheProtocolTheAnswerIsTheSameButHasNoLines) {
  // Each run gets its own script, as the recorded calls of the two are compared at the end.
  Script withLines, withoutLines;
  BatchRequest r = WithObstacle(Takeoff());
  const BatchAnswer full = RunBatchTask(r, NomogramSource{}, StandIns(withLines));
  r.protocol = false;
  const BatchAnswer bare = RunBatchTask(r, NomogramSource{}, StandIns(withoutLines));
  EXPECT_FALSE(full.protocol.empty());
  EXPECT_TRUE(bare.protocol.empty());
  EXPECT_FALSE(bare.withProtocol);
  EXPECT_EQ(bare.calcError, full.calcError);
  EXPECT_EQ(NamesOf(bare), NamesOf(full));
  EXPECT_EQ(ResultOf(bare, "actualTakeoffMass"), ResultOf(full, "actualTakeoffMass"));
  // Switching the protocol off drops the lines only; the same calculations still run in the same
  // order.
  EXPECT_EQ(withoutLines.calls, withLines.calls);
}

TEST(LandingTask, AnswersTheOfferedOrGivenMassAndLeavesOutWhatFailed) {
  // The request is shared by the three blocks and only the last one gives it an actual mass, so
  // the earlier ones must stay ahead of it to see the offered mass.
  BatchRequest r;
  r.task = BatchTask::kLanding;
  r.alternateAirfield = true;
  {
    Script s;
    const BatchAnswer a = RunBatchTask(r, NomogramSource{}, StandIns(s));
    EXPECT_EQ(a.calcError, kCalcOk);
    EXPECT_EQ(NamesOf(a), (Names{"maxLandingMass", "actualLandingMass", "approachSpeed", "maxBrakingSpeed"}));
    EXPECT_EQ(ResultOf(a, "maxLandingMass"), 172.25);
    // 172.25 is offered as 172.2, cut to a tenth as on takeoff.
    EXPECT_EQ(ResultOf(a, "actualLandingMass"), 172.2);
    EXPECT_EQ(s.actualMassSeen, 172.2);
    EXPECT_TRUE(s.alternateSeen);
    EXPECT_EQ(ResultOf(a, "approachSpeed"), 260);
    EXPECT_EQ(ResultOf(a, "maxBrakingSpeed"), 240);
  }
  {
    Script s;
    s.landing.calcError = kCalcOutsideNomogram;  // maximum below 120 t
    const BatchAnswer a = RunBatchTask(r, NomogramSource{}, StandIns(s));
    EXPECT_EQ(a.calcError, kCalcOutsideNomogram);
    EXPECT_TRUE(a.results.empty());
    EXPECT_EQ(s.calls, Calls{"landing"});
  }
  {
    Script s;
    // The maximum mass is already known when the speeds fail, so it and the given 130 stay in the
    // answer beside the error code.
    s.landingSpeeds.calcError = kCalcAltitudeOutOfRange;
    r.actualLandingMass = 130;
    const BatchAnswer a = RunBatchTask(r, NomogramSource{}, StandIns(s));
    EXPECT_EQ(a.calcError, kCalcAltitudeOutOfRange);
    EXPECT_EQ(s.actualMassSeen, 130);
    EXPECT_EQ(NamesOf(a), (Names{"maxLandingMass", "actualLandingMass"}));
    EXPECT_EQ(ResultOf(a, "actualLandingMass"), 130);
  }
}

TEST(NoiseTasks, GiveTheirResultsOrTheirCodeAndFault) {
  BatchRequest r;
  r.task = BatchTask::kNoise;
  {
    Script s;
    const BatchAnswer a = RunBatchTask(r, NomogramSource{}, StandIns(s));
    EXPECT_EQ(NamesOf(a), (Names{"flyoverHeight", "noiseLevel"}));
    EXPECT_EQ(ResultOf(a, "flyoverHeight"), 450);
    EXPECT_EQ(ResultOf(a, "noiseLevel"), 88.5);
    EXPECT_TRUE(a.protocol.empty());
  }
  {
    Script s;
    // A failed result with its second member set brings the flap fault text along with the code,
    // and its two zeros must not show up as results.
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
    EXPECT_EQ(NamesOf(a), (Names{"noiseEnsured", "engineMode", "rotorSpeed", "noiseLevel", "throttleHeight",
                                 "maxNoiseMass"}));
    // The kind marks the 1.0 below as a flag, so that it can be written as true rather than as a
    // number.
    EXPECT_EQ(a.results[0].kind, AnswerValue::kBool);
    EXPECT_EQ(a.results[0].value, 1.0);
    EXPECT_EQ(ResultOf(a, "engineMode"), 0.92);
    EXPECT_EQ(ResultOf(a, "rotorSpeed"), 87.5);
    EXPECT_EQ(ResultOf(a, "noiseLevel"), 89.1);
    EXPECT_EQ(ResultOf(a, "throttleHeight"), 209.6);
    EXPECT_EQ(ResultOf(a, "maxNoiseMass"), 205.3);
  }
  {
    Script s;
    // Only the code is changed; the script still holds the figures of the block above, and the
    // answer must drop them.
    s.noiseLimit.calcError = kCalcAltitudeOutOfRange;
    const BatchAnswer a = RunBatchTask(r, NomogramSource{}, StandIns(s));
    EXPECT_EQ(a.calcError, kCalcAltitudeOutOfRange);
    EXPECT_TRUE(a.results.empty());
  }
}

}  // namespace
