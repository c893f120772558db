// Every calculation on a data file cut short at every record count, and on a
// protocol file that fails at every line: a file failure stops the
// calculation where it happens and travels on as FileIoError, never as a
// half result. Before the failure the protocol is the start of the full one;
// after the last record the calculation reads, the cut file gives the full
// result.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "file_error_number.h"
#include "landing_fixture.h"
#include "noise/noise.h"
#include "noise_fixture.h"
#include "nomogram/data_layout.h"
#include "platform/files/file_error.h"
#include "nomogram/protocol.h"
#include "takeoff_fixture.h"

namespace {

// A number exactly, so that equal texts mean equal results to the last bit.
std::string Exact(double value) {
  char text[40];
  std::snprintf(text, sizeof text, " %a", value);
  return text;
}

std::string ResultText(const RunwayLimitedResult& r) {
  return std::to_string(r.calcError) + Exact(r.maxMass) + Exact(r.correctedAsda) + Exact(r.packedX) + " " +
         std::to_string(r.massLimitReason);
}
std::string ResultText(const ObstacleResult& r) {
  return std::to_string(static_cast<int>(r.outcome)) + Exact(r.obstacleLimitedMass);
}
std::string ResultText(const TakeoffSpeedsResult& r) {
  return std::to_string(r.calcError) + Exact(r.speedV1) + Exact(r.speedVR) + Exact(r.speedV2) + Exact(r.speedV4);
}
std::string ResultText(const MaxLandingMassResult& r) { return std::to_string(r.calcError) + Exact(r.maxLandingMass); }
std::string ResultText(const LandingSpeedsResult& r) {
  return std::to_string(r.calcError) + Exact(r.approachSpeed) + Exact(r.maxBrakingSpeed);
}
std::string ResultText(const ExpectedNoiseResult& r) {
  return std::to_string(r.calcError) + (r.flapFault ? " fault" : "") + Exact(r.flyoverHeight) + Exact(r.noiseLevel);
}
std::string ResultText(const NoiseLimitedResult& r) {
  return std::to_string(r.calcError) + Exact(r.throttleHeight) + Exact(r.engineMode) + Exact(r.rotorSpeed) +
         Exact(r.noiseLevel) + Exact(r.maxNoiseMass) + (r.noiseEnsured ? " ensured" : "");
}

// The takeoff on the takeoff data file that the speeds continue: a tail wind
// on a slushy runway, so that the surface, tail-wind and tyre blocks are read
// as well.
RunwayInputs TailWindOnSlush() {
  RunwayInputs in;
  in.headWind = -2;
  in.runwayCategory = 6;
  in.depthCode = 2;
  return in;
}

// One calculation with its data file and ordinary inputs on which it succeeds.
struct Calculation {
  const char* name;
  NomogramFixture (*fixture)();
  bool writesProtocol;
  // Runs the calculation once; the result as exact text.
  std::function<std::string(const NomogramSource&, ProtocolSink&)> run;
};

const Calculation kCalculations[] = {
    {"RunwayLimitedTakeoffMass", TakeoffFixture, true,
     [](const NomogramSource& data, ProtocolSink& protocol) {
       return ResultText(RunRunwayLimited(data, protocol, TailWindOnSlush()));
     }},
    {"ObstacleLimitedMass", TakeoffFixture, true,
     [](const NomogramSource& data, ProtocolSink& protocol) {
       return ResultText(ObstacleLimitedMass(data, protocol,
                                                     {.flapAngle = 30,
                                                      .airTemperature = 15,
                                                      .pressureAltitude = 0,
                                                      .headWind = -2,
                                                      .obstacleHeight = 50,
                                                      .obstacleDistance = 5000}));
     }},
    {"TakeoffSpeeds", TakeoffFixture, true,
     [](const NomogramSource& data, ProtocolSink& protocol) {
       // The values the runway-limited mass hands on, from the whole file.
       static const RunwayLimitedResult runway = [] {
         NullProtocol none;
         return RunRunwayLimited(TakeoffFixture().Source(), none, TailWindOnSlush());
       }();
       return ResultText(TakeoffSpeeds(data, protocol,
                                       {.actualTakeoffMass = 180,
                                        .correctedAsda = runway.correctedAsda,
                                        .packedX = runway.packedX,
                                        .flapAngle = 30}));
     }},
    {"MaxLandingMass", LandingFixture, true,
     [](const NomogramSource& data, ProtocolSink& protocol) {
       const LandingInput in{.headWind = -2, .runwayCategory = 6, .depthCode = 2};
       return ResultText(MaxLandingMass(data, protocol, AsInputs(in)));
     }},
    {"LandingSpeeds", LandingFixture, true,
     [](const NomogramSource& data, ProtocolSink& protocol) {
       return ResultText(LandingSpeeds(
           data, protocol,
           {.actualLandingMass = 170, .airfieldPressure = 760, .airTemperature = 15, .headWind = 0}));
     }},
    {"ExpectedTakeoffNoise", NoiseFixture, false,
     [](const NomogramSource& data, ProtocolSink&) {
       return ResultText(ExpectedTakeoffNoise(data, {.noiseTakeoffMass = 180,
                                                       .airfieldPressure = 760,
                                                       .airTemperature = 15,
                                                       .headWind = 0,
                                                       .receiverDistance = 4000,
                                                       .receiverOffset = 200,
                                                       .flapAngle = 30}));
     }},
    {"NoiseLimitedTakeoff", NoiseFixture, false,
     [](const NomogramSource& data, ProtocolSink&) {
       return ResultText(NoiseLimitedTakeoff(data,
                                             {.noiseTakeoffMass = 190,
                                              .airfieldPressure = 760,
                                              .airTemperature = 15,
                                              .headWind = 0,
                                              .receiverDistance = 7680,
                                              .receiverOffset = 0,
                                              .flapAngle = 30},
                                             94));
     }},
};

void PrintTo(const Calculation& calc, std::ostream* out) { *out << calc.name; }

class EveryCalculation : public testing::TestWithParam<Calculation> {};

std::string NameOf(const testing::TestParamInfo<Calculation>& info) { return info.param.name; }

bool StartsWith(const std::vector<std::string>& lines, const std::vector<std::string>& start) {
  return start.size() <= lines.size() && std::equal(start.begin(), start.end(), lines.begin());
}

TEST_P(EveryCalculation, FileCutShortGivesError100OrTheFullResult) {
  const Calculation& calc = GetParam();
  const NomogramFixture full = calc.fixture();
  MemoryProtocol fullProtocol;
  const std::string fullResult = calc.run(full.Source(), fullProtocol);
  ASSERT_EQ(fullResult.substr(0, 2), "0 ") << "the ordinary inputs must succeed: " << fullResult;

  // One file, rewritten for every cut: each calculation reads it anew.
  NomogramSource cutSource;
  cutSource.path = MakeTempDir() + "/kf86v.dat";
  int shortestFull = -1;  // the fewest records that give the full result
  for (int count = 0; count <= kDataFileRecordCount; ++count) {
    full.FirstRecords(count).WriteTo(cutSource.path);
    MemoryProtocol protocol;
    std::string result;
    const int error = FileErrorNumberOf([&] { result = calc.run(cutSource, protocol); });
    if (error != 0) {
      ASSERT_EQ(error, kIoReadBeyondEnd) << "cut at " << count;
      ASSERT_TRUE(StartsWith(fullProtocol.lines, protocol.lines))
          << "cut at " << count << ": " << protocol.lines.size() << " lines";
      ASSERT_EQ(shortestFull, -1) << "cut at " << count << " fails after a shorter file gave the full result";
    } else {
      ASSERT_EQ(result, fullResult) << "cut at " << count;
      ASSERT_EQ(protocol.lines, fullProtocol.lines) << "cut at " << count;
      if (shortestFull == -1) shortestFull = count;
    }
  }
  // An empty file fails at the first record read; the full result needs at
  // least the records up to the last block the run reads.
  EXPECT_GT(shortestFull, 0);
}

INSTANTIATE_TEST_SUITE_P(TruncatedDataFile, EveryCalculation, testing::ValuesIn(kCalculations), NameOf);

// A protocol sink that fails as the protocol file does on a write error, at
// its line number failAt (counted from 1).
struct FailingProtocol final : ProtocolSink {
  explicit FailingProtocol(std::size_t failAt) : failAt(failAt) {}
  void Line(std::string_view cp866) override {
    if (lines.size() + 1 == failAt) throw FileIoError(kIoWriteError, "text86", "write error");
    lines.emplace_back(cp866);
  }
  std::size_t failAt;
  std::vector<std::string> lines;
};

class EveryProtocolWriter : public testing::TestWithParam<Calculation> {};

TEST_P(EveryProtocolWriter, ProtocolWriteErrorAtAnyLineStopsTheCalculation) {
  const Calculation& calc = GetParam();
  const NomogramSource data = calc.fixture().Source();
  MemoryProtocol fullProtocol;
  const std::string fullResult = calc.run(data, fullProtocol);
  ASSERT_EQ(fullResult.substr(0, 2), "0 ") << "the ordinary inputs must succeed: " << fullResult;
  ASSERT_FALSE(fullProtocol.lines.empty());

  const std::size_t lineCount = fullProtocol.lines.size();
  for (std::size_t failAt = 1; failAt <= lineCount; ++failAt) {
    FailingProtocol protocol(failAt);
    EXPECT_EQ(FileErrorNumberOf([&] { calc.run(data, protocol); }), kIoWriteError) << "line " << failAt;
    const std::vector<std::string> before(fullProtocol.lines.begin(), fullProtocol.lines.begin() + (failAt - 1));
    EXPECT_EQ(protocol.lines, before) << "line " << failAt;
  }
  // A sink that would fail only after the last line is never reached.
  FailingProtocol after(lineCount + 1);
  EXPECT_EQ(calc.run(data, after), fullResult);
  EXPECT_EQ(after.lines, fullProtocol.lines);
}

std::vector<Calculation> ProtocolWriters() {
  std::vector<Calculation> writers;
  for (const Calculation& calc : kCalculations)
    if (calc.writesProtocol) writers.push_back(calc);
  return writers;
}

INSTANTIATE_TEST_SUITE_P(FailingProtocolFile, EveryProtocolWriter, testing::ValuesIn(ProtocolWriters()), NameOf);

}  // namespace
