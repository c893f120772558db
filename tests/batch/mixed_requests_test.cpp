// A file of 10,000 mixed requests through the reading loop, computed on four
// threads: every answer must be what the calculations give when called
// directly with the same inputs, in the order of the requests.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include <nlohmann/json.hpp>

#include "batch/batch_answer.h"
#include "batch/batch_run.h"
#include "chains/calc_error_text.h"
#include "batch_fixture.h"
#include "landing/landing.h"
#include "noise/noise.h"
#include "nomogram/atmosphere.h"
#include "platform/files/file_error.h"
#include "platform/text/cp866.h"
#include "chains/envelope.h"
#include "chains/runway_rules.h"
#include "takeoff/takeoff.h"

namespace {

using Json = nlohmann::json;

// Counts the rounds of the writing loop, the 20 deliberately bad lines included. The 10 blank
// lines come on top and get no answer.
constexpr int kRequestCount = 10000;

// Deterministic values from a fixed seed (the engine's sequence is fixed by
// the standard; the mapping to ranges is done here, not by a distribution).
struct Draw {
  // All draws share this one engine, so adding, removing or reordering a draw changes every
  // request after it.
  std::mt19937 engine{20261223};
  // Both ends can be drawn: for -6 to 25 in steps of 0.5 there are 62 steps, and the remainder by
  // 63 gives 0 to 62. The quotient is rounded because a step such as 0.05 has no exact binary
  // form, and plain truncation could lose the last step.
  double Real(double lowest, double highest, double step) {
    const auto steps = static_cast<std::uint32_t>(std::llround((highest - lowest) / step));
    return lowest + step * static_cast<double>(engine() % (steps + 1));
  }
  // Gives 0 to count - 1; `count` must be above zero, as it is the divisor.
  int Pick(int count) { return static_cast<int>(engine() % static_cast<std::uint32_t>(count)); }
  bool Chance(int percent) { return Pick(100) < percent; }
};

// One request: its JSON fields and the same values for the direct calls.
struct Request {
  std::string task;
  // The map is sorted by name, so the fields of a line come out in alphabetical order. Flags and
  // whole numbers are held as doubles too.
  std::map<std::string, double> values;  // every condition the task reads
  // Left empty when the request gives no mass; the direct calls then take the computed limit
  // rounded to a tenth.
  std::optional<double> actualMass;
  std::string dataFile;
  // Throws for a condition the task does not carry, where the map's own operator would quietly
  // insert a zero. Code that serves several tasks has to ask `contains` first.
  double operator[](const std::string& name) const { return values.at(name); }
};

// Draws the conditions shared by all tasks first, then those of the chosen task. `dataFiles` needs
// at least two names, the sound file first, since the others are picked from the rest of the list.
Request MakeRequest(Draw& d, const std::vector<std::string>& dataFiles) {
  static const char* const tasks[] = {"takeoff", "takeoff", "landing", "noise", "noiseLimit"};
  // Repeated entries are weights: 30 comes up in half of the requests. The counts passed to `Pick`
  // for these arrays are written out by hand and must follow their lengths.
  static const int flaps[] = {15, 20, 25, 30, 30, 30, 30, 22};
  static const int states[] = {1, 1, 1, 1, 2, 3, 6, 7, 4};
  Request r;
  r.task = tasks[d.Pick(5)];
  // 95 percent use the sound file. With three names the others get index 1 + 0 or 1 + 1.
  r.dataFile = dataFiles[d.Chance(95) ? 0 : 1 + d.Pick(static_cast<int>(dataFiles.size()) - 1)];
  auto& v = r.values;
  v["airfieldPressure"] = d.Real(670, 780, 0.5);
  v["airTemperature"] = d.Real(-47, 42, 0.5);
  v["headWind"] = d.Real(-6, 25, 0.5);
  v["flapAngle"] = flaps[d.Pick(8)];
  if (r.task == "takeoff" || r.task == "landing") {
    v["runwayLength"] = d.Real(1800, 4000, 1);
    v["crossWind"] = d.Real(-8, 8, 0.5);
    v["runwayState"] = states[d.Pick(9)];
    // Drawn for every runway state, in half units, although the depth code takes it only from
    // state 5 on and only its whole part.
    v["precipitationDepth"] = d.Real(0, 20, 0.5);
    v["frictionCoefficient"] = d.Real(0.25, 1.0, 0.05);
    v["runwaySlope"] = d.Real(-2.1, 2.1, 0.1);
  }
  if (r.task == "takeoff") {
    v["stopwayLength"] = d.Real(0, 400, 10);
    v["clearwayLength"] = d.Real(0, 800, 10);
    v["airConditioningOn"] = d.Pick(2);
    v["obstaclePresent"] = d.Pick(2);
    v["obstacleHeight"] = d.Real(10, 350, 5);
    v["obstacleDistance"] = d.Real(2000, 16000, 50);
    // The upper end is meant to pass the computed limit at times, so that some requests are
    // refused for their actual mass. The `Chance` draw is made in any case, the mass draw only
    // when it succeeds.
    if (d.Chance(30)) r.actualMass = d.Real(120, 215, 0.1);
  }
  if (r.task == "landing") {
    v["alternateAirfield"] = d.Pick(2);
    if (d.Chance(30)) r.actualMass = d.Real(120, 175, 0.1);
  }
  if (r.task == "noise" || r.task == "noiseLimit") {
    v["noiseTakeoffMass"] = d.Real(160, 220, 0.5);
    v["receiverDistance"] = d.Real(2000, 11000, 50);
    v["receiverOffset"] = d.Real(0, 1000, 10);
  }
  if (r.task == "noiseLimit") v["setNoiseLevel"] = d.Real(70, 120, 0.5);
  return r;
}

// The ordered JSON type keeps the task in front. All values are doubles, so a flap angle of 30 is
// written as 30.0 and the parser has to take that as a whole number.
std::string LineOf(const Request& r) {
  nlohmann::ordered_json line;
  line["task"] = r.task;
  for (const auto& [name, value] : r.values) line[name] = value;
  if (r.actualMass) line[r.task == "takeoff" ? "actualTakeoffMass" : "actualLandingMass"] = *r.actualMass;
  line["dataFile"] = r.dataFile;
  return line.dump();
}

// The data each file gives when called directly: read once, or left to the
// calculation when it cannot be read.
NomogramSource DirectSource(const std::string& path) {
  // An unreadable file is not an error yet: the source without records goes to the calculation,
  // whose own `FileIoError` is turned into the expected fatal answer by `Direct`.
  try {
    return PreloadedNomogramSource(path);
  } catch (const FileIoError&) {
    return NomogramSource{path, nullptr};
  }
}

// May be called more than once for one answer: a later step replaces the zero of the step before,
// so the code of the last step run is what remains.
void PutCode(Json& answer, CalcError code) {
  answer["calcError"] = code;
  if (!CalcErrorText(code).empty()) answer["message"] = CalcErrorText(code);
}

// JSON text has to be UTF-8, so the CP866 lines are converted. Starting from an explicit array
// makes an empty protocol [] and not null.
Json Protocol(const MemoryProtocol& protocol) {
  Json lines = Json::array();
  for (const std::string& line : protocol.lines) lines.push_back(Utf8FromCp866(line));
  return lines;
}

// In the default rounding mode `nearbyint` sends halves to the even neighbour: 152.25 becomes
// 1522.5, then 1522, then 152.2, where `round` would give 152.3. The answers are compared exactly,
// so this choice matters.
double Tenth(double mass) { return std::nearbyint(mass * 10) / 10; }

// Runs the takeoff chain by hand: runway-limited mass, obstacle-limited mass if there is an
// obstacle, then speeds. Each step needs the one before it to succeed, and all of them write to
// one protocol in this order.
Json DirectTakeoff(const Request& r, const NomogramSource& data) {
  Json a = {{"task", "takeoff"}};
  MemoryProtocol p;
  const int state = static_cast<int>(r["runwayState"]);
  const int depth = state >= 5 ? static_cast<int>(r["precipitationDepth"]) : 0;
  // The whole part of the depth plus 100 for air conditioning: state 6 with a depth of 7.5 and air
  // conditioning on gives 107, state 2 gives 100. The largest drawn depth makes 120, which fits
  // the byte. The runway category below is derived from the uncut depth.
  const auto depthCode = static_cast<std::uint8_t>(depth + (r["airConditioningOn"] == 1 ? 100 : 0));
  const auto flaps = static_cast<std::uint8_t>(r["flapAngle"]);
  const RunwayLimitedResult m =
      RunwayLimitedTakeoffMass(data, p,
                               {.runwayLength = r["runwayLength"],
                                .stopwayLength = r["stopwayLength"],
                                .clearwayLength = r["clearwayLength"],
                                .runwaySlope = r["runwaySlope"],
                                .airTemperature = r["airTemperature"],
                                .headWind = r["headWind"],
                                .crossWind = r["crossWind"],
                                .airfieldPressure = r["airfieldPressure"],
                                .frictionCoefficient = r["frictionCoefficient"],
                                .runwayCategory = DeriveRunwayCategory(static_cast<RunwayState>(state), r["precipitationDepth"]),
                                .depthCode = depthCode,
                                .flapAngle = flaps});
  PutCode(a, m.calcError);
  if (m.calcError == 0) {
    a["maxMass"] = m.maxMass;
    a["massLimitReason"] = m.massLimitReason;
    a["correctedAsda"] = m.correctedAsda;
    a["packedX"] = m.packedX;
    // Stands for the mass when there is no obstacle. It takes part in the minimum below and is
    // reported as `obstacleLimitedMass` even then.
    double obstacleMass = 300;
    bool obstacleFailed = false;
    if (r["obstaclePresent"] == 1) {
      const ObstacleResult o = ObstacleLimitedMass(data, p,
                                                   {.flapAngle = flaps,
                                                    .airTemperature = r["airTemperature"],
                                                    .pressureAltitude = PressureAltitude(r["airfieldPressure"]),
                                                    .headWind = r["headWind"],
                                                    .obstacleHeight = r["obstacleHeight"],
                                                    .obstacleDistance = r["obstacleDistance"]});
      obstacleMass = o.obstacleLimitedMass;
      // Any outcome but success gives code 7, and only impossible flaps add a fault text. The
      // runway-limited values already put in the answer stay there, but no start mass or speeds
      // follow.
      if (o.outcome != ObstacleOutcome::kOk) {
        obstacleFailed = true;
        PutCode(a, 7);
        if (o.outcome == ObstacleOutcome::kImpossibleFlaps) a["fault"] = kObstacleFlapFaultText;
      }
    }
    if (!obstacleFailed) {
      const double start = std::min(m.maxMass, obstacleMass);
      // The upper bound is known only after the mass calculations, so this check cannot be made in
      // `OutsideEnvelope`. The bound is the rounded mass: with a limit of 160.96 a request for
      // 161.0 is still accepted. A refusal drops everything gathered so far and leaves just the
      // marker.
      if (r.actualMass && (*r.actualMass < 35 || *r.actualMass > Tenth(start))) return {{"envelopeField", "actualTakeoffMass"}};
      const double actual = r.actualMass.value_or(Tenth(start));
      a["obstacleLimitedMass"] = obstacleMass;
      a["startLimitedMass"] = start;
      a["actualTakeoffMass"] = actual;
      const TakeoffSpeedsResult s = TakeoffSpeeds(
          data, p,
          {.actualTakeoffMass = actual, .correctedAsda = m.correctedAsda, .packedX = m.packedX, .flapAngle = flaps});
      PutCode(a, s.calcError);
      if (s.calcError == 0) {
        a["speedV1"] = s.speedV1;
        a["speedVR"] = s.speedVR;
        a["speedV2"] = s.speedV2;
        a["speedV4"] = s.speedV4;
      }
    }
  }
  a["protocol"] = Protocol(p);
  return a;
}

Json DirectLanding(const Request& r, const NomogramSource& data) {
  Json a = {{"task", "landing"}};
  MemoryProtocol p;
  const int state = static_cast<int>(r["runwayState"]);
  // The same whole depth from state 5 on as for a takeoff, but without the 100, since a landing
  // has no air conditioning in its code.
  const auto depthCode = static_cast<std::uint8_t>(state >= 5 ? static_cast<int>(r["precipitationDepth"]) : 0);
  const MaxLandingMassResult m =
      MaxLandingMass(data, p,
                     {.runwayLength = r["runwayLength"],
                      .runwaySlope = r["runwaySlope"],
                      .airTemperature = r["airTemperature"],
                      .headWind = r["headWind"],
                      .crossWind = r["crossWind"],
                      .airfieldPressure = r["airfieldPressure"],
                      .frictionCoefficient = r["frictionCoefficient"],
                      .runwayCategory = DeriveRunwayCategory(static_cast<RunwayState>(state), r["precipitationDepth"]),
                      .alternateAirfield = r["alternateAirfield"] == 1,
                      .depthCode = depthCode});
  PutCode(a, m.calcError);
  if (m.calcError == 0) {
    // The range applies only to a mass the request gives. Without one, the rounded maximum is used
    // even if it is below 120.
    if (r.actualMass && (*r.actualMass < 120 || *r.actualMass > Tenth(m.maxLandingMass)))
      return {{"envelopeField", "actualLandingMass"}};
    const double actual = r.actualMass.value_or(Tenth(m.maxLandingMass));
    a["maxLandingMass"] = m.maxLandingMass;
    a["actualLandingMass"] = actual;
    const LandingSpeedsResult s = LandingSpeeds(data, p,
                                                {.actualLandingMass = actual,
                                                 .airfieldPressure = r["airfieldPressure"],
                                                 .airTemperature = r["airTemperature"],
                                                 .headWind = r["headWind"]});
    // Replaces the zero of the mass step. If the speeds fail, the masses stay in the answer beside
    // the error code.
    PutCode(a, s.calcError);
    if (s.calcError == 0) {
      a["approachSpeed"] = s.approachSpeed;
      a["maxBrakingSpeed"] = s.maxBrakingSpeed;
    }
  }
  a["protocol"] = Protocol(p);
  return a;
}

Json DirectNoise(const Request& r, const NomogramSource& data) {
  Json a = {{"task", r.task}};
  const NoiseTakeoffInputs takeoff{.noiseTakeoffMass = r["noiseTakeoffMass"],
                                    .airfieldPressure = r["airfieldPressure"],
                                    .airTemperature = r["airTemperature"],
                                    .headWind = r["headWind"],
                                    .receiverDistance = r["receiverDistance"],
                                    .receiverOffset = r["receiverOffset"],
                                    .flapAngle = static_cast<std::uint8_t>(r["flapAngle"])};
  if (r.task == "noise") {
    const ExpectedNoiseResult n = ExpectedTakeoffNoise(data, takeoff);
    PutCode(a, n.calcError);
    // The fault text does not depend on the code, so it is added outside the check for success.
    if (n.flapFault) a["fault"] = kNoiseFlapFaultText;
    if (n.calcError == 0) {
      a["flyoverHeight"] = n.flyoverHeight;
      a["noiseLevel"] = n.noiseLevel;
    }
  } else {
    const NoiseLimitedResult n = NoiseLimitedTakeoff(data, takeoff, r["setNoiseLevel"]);
    PutCode(a, n.calcError);
    if (n.calcError == 0) {
      a["noiseEnsured"] = n.noiseEnsured;
      a["engineMode"] = n.engineMode;
      a["rotorSpeed"] = n.rotorSpeed;
      a["noiseLevel"] = n.noiseLevel;
      a["throttleHeight"] = n.throttleHeight;
      a["maxNoiseMass"] = n.maxNoiseMass;
    }
  }
  // The noise calculations are given no sink, yet the answer still has an empty protocol, and the
  // exact comparison needs it here.
  a["protocol"] = Json::array();
  return a;
}

// The request's conditions as the held conditions, for the envelope.
HeldConditions HeldOf(const Request& r) {
  // Fields the task does not carry keep their defaults. The actual mass is not copied, as it is
  // checked against the computed limit later.
  HeldConditions c;
  // The fields have different types, so the cast takes its target from the field itself: a double
  // becomes a byte, an enumeration or a flag as needed.
  const auto set = [&r](const char* name, auto& field) {
    if (r.values.contains(name)) field = static_cast<std::remove_reference_t<decltype(field)>>(r[name]);
  };
  set("airfieldPressure", c.airfieldPressure);
  set("airTemperature", c.airTemperature);
  set("headWind", c.headWind);
  set("flapAngle", c.flapAngle);
  set("runwayLength", c.runwayLength);
  set("crossWind", c.crossWind);
  set("runwayState", c.runwayState);
  set("frictionCoefficient", c.frictionCoefficient);
  set("runwaySlope", c.runwaySlope);
  set("stopwayLength", c.stopwayLength);
  set("clearwayLength", c.clearwayLength);
  set("obstaclePresent", c.obstaclePresent);
  set("obstacleHeight", c.obstacleHeight);
  set("obstacleDistance", c.obstacleDistance);
  set("noiseTakeoffMass", c.noiseTakeoffMass);
  set("receiverDistance", c.receiverDistance);
  set("receiverOffset", c.receiverOffset);
  set("setNoiseLevel", c.setNoiseLevel);
  // The derived values come last because they read the pressure and runway state copied above.
  c.pressureAltitude = PressureAltitude(c.airfieldPressure);
  const double depth = r.values.contains("precipitationDepth") ? r["precipitationDepth"] : 0;
  c.runwayCategory = DeriveRunwayCategory(c.runwayState, depth);
  return c;
}

// A request outside what the input screen accepts is a bad line naming the
// field; its expected answer holds only that field, checked so.
std::optional<Json> OutsideEnvelope(const Request& r) {
  const HeldConditions c = HeldOf(r);
  const EnvelopeTask task = r.task == "takeoff"   ? EnvelopeTask::kTakeoff
                            : r.task == "landing" ? EnvelopeTask::kLanding
                            : r.task == "noise"   ? EnvelopeTask::kNoise
                                                  : EnvelopeTask::kNoiseLimit;
  const double depth = r.values.contains("precipitationDepth") ? r["precipitationDepth"] : 0;
  const EnvelopeInput input{task, c, depth};  // every field given
  // Only the first violation counts, so a request with several bad values must be refused for the
  // same field by the batch program.
  if (const std::optional<EnvelopeViolation> v = FirstEnvelopeViolation(input))
    return Json{{"envelopeField", v->field}};
  return std::nullopt;
}

// The order of the checks is part of the expected result: first the envelope, then the obstacle's
// distance, then the calculations that read the data.
Json Direct(const Request& r, const NomogramSource& data) {
  if (std::optional<Json> outside = OutsideEnvelope(r)) return *outside;
  // An obstacle 100 high needs a distance of 15.5 * 100 + 1200 = 2750: at 2750 the calculation
  // goes on, at 2700 the answer is code 12. No data is needed for this, so it holds for a missing
  // file too. The task is tested first because only a takeoff has the obstacle fields.
  if (r.task == "takeoff" && r["obstaclePresent"] == 1 &&
      15.5 * r["obstacleHeight"] + 1200 > r["obstacleDistance"]) {
    Json a = {{"task", "takeoff"}};
    PutCode(a, 12);
    a["protocol"] = Json::array();
    return a;
  }
  try {
    if (r.task == "takeoff") return DirectTakeoff(r, data);
    if (r.task == "landing") return DirectLanding(r, data);
    return DirectNoise(r, data);
  } catch (const FileIoError& e) {
    // A file error replaces the whole answer; results and protocol lines gathered before it are
    // lost with the local objects.
    return {{"task", r.task}, {"fatal", e.number}, {"message", FileIoErrorInEnglish(e)}, {"file", e.fileName}};
  }
}

TEST(MixedRequests, TenThousandAnswersMatchTheCalculationsCalledDirectly) {
  const std::string dir = MakeTempDir();
  const std::vector<std::string> dataFiles = {dir + "/kf86v.dat", dir + "/short.dat", dir + "/missing.dat"};
  AllTasksFixture().WriteTo(dataFiles[0]);
  NomogramFixture(720).WriteTo(dataFiles[1]);  // the first takeoff records, but not the landing or noise ones
  std::map<std::string, NomogramSource> direct;
  // Each file is loaded once for all expected answers, which keeps thousands of direct
  // calculations from reading it again.
  for (const std::string& path : dataFiles) direct[path] = DirectSource(path);

  // The requests, with a bad line and a blank line now and then.
  Draw draw;
  std::vector<Json> expected;
  const std::string requestsPath = dir + "/mixed.jsonl";
  {
    // The stream lives in its own block, so it is flushed and closed before the file is opened for
    // reading. Binary mode keeps both kinds of line ending as written.
    std::ofstream requests(requestsPath, std::ios::binary);
    for (int i = 0; i < kRequestCount; ++i) {
      if (i % 1000 == 999) requests << "\r\n";
      const int lineNumber = i + 1 + (i + 1) / 1000;  // the blank lines before it
      // Hits i = 250, 750 and so on. A bad line takes no draw from the engine but does get an
      // answer, so it has its place in `expected`.
      if (i % 500 == 250) {
        requests << R"({"task":"takeoff","flapAngle":"thirty"})" << "\n";
        expected.push_back({{"error", "mixed.jsonl line " + std::to_string(lineNumber) +
                                          R"(: field "flapAngle" must be a whole number from 0 to 255, got "thirty")"},
                            {"line", lineNumber},
                            {"input", "mixed.jsonl"},
                            {"field", "flapAngle"}});
        continue;
      }
      const Request r = MakeRequest(draw, dataFiles);
      requests << LineOf(r) << (i % 3 == 0 ? "\r\n" : "\n");
      expected.push_back(Direct(r, direct.at(r.dataFile)));
    }
  }

  BatchHandler handler;
  BatchRunStatus status;
  std::ifstream in(requestsPath, std::ios::binary);
  std::ostringstream out;
  // The expected answers were all computed beforehand on this thread; the 4 asks for the four
  // computing threads, whose answers must still come out in request order.
  RunBatchStream(handler, in, "mixed.jsonl", out, status, 4);
  EXPECT_TRUE(status.anyLineError);
  EXPECT_FALSE(status.readFailed);

  std::istringstream answers(out.str());
  std::string line;
  std::map<std::string, int> seen;  // how many answers of each kind, to show the mix was real
  for (std::size_t i = 0; i < expected.size(); ++i) {
    ASSERT_TRUE(std::getline(answers, line)) << "answer " << i + 1 << " missing";
    const Json actual = Json::parse(line);
    // The marker stands for an error line. Only the field is compared, since the direct side does
    // not build the message text.
    if (expected[i].contains("envelopeField")) {
      ASSERT_TRUE(actual.contains("error")) << "request " << i + 1 << ": " << line;
      ASSERT_EQ(actual.at("field"), expected[i].at("envelopeField")) << "request " << i + 1 << ": " << line;
      ++seen["envelope error"];
      continue;
    }
    // There is no tolerance: numbers must be equal after a trip through JSON text, which the
    // library writes with enough digits to restore a double. The test stops at the first
    // difference, as one slip in the order would make nearly every later answer fail too.
    ASSERT_EQ(actual, expected[i]) << "request " << i + 1 << "\n  got:      " << line
                                   << "\n  expected: " << expected[i].dump();
    // An error answer may have no task, so `error` is looked for before `task` is read.
    std::string kind = actual.contains("error") ? "error" : actual.at("task").get<std::string>();
    if (actual.contains("fatal")) kind += " fatal";
    else if (actual.contains("calcError")) kind += actual.at("calcError") == 0 ? " computed" : " failed";
    ++seen[kind];
  }
  // Catches an answer given to a blank line at the end or any other surplus line, which the loop
  // above would not see.
  EXPECT_FALSE(std::getline(answers, line)) << "more answers than requests";
  // Guards against a mix that no longer reaches some outcome, for example after a change to the
  // draws. A kind that never came up is inserted here with zero and fails the check.
  for (const char* kind : {"takeoff computed", "takeoff failed", "landing computed", "landing failed",
                           "noise computed", "noise failed", "noiseLimit computed", "noiseLimit failed",
                           "takeoff fatal", "landing fatal", "noise fatal", "error", "envelope error"})
    EXPECT_GT(seen[kind], 0) << kind;
}

}  // namespace
