// The landing chain (maximum landing mass, then the speeds) and each noise
// calculation, with the data file opened and read from disk on every call
// as the program does, and with the records preloaded in memory.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "landing/landing.h"
#include "noise/noise.h"
#include "synthetic_data.h"

namespace {

// Only the path is set, so the calculations go back to the file on each call;
// PreloadedNomogramSource gives the in-memory counterpart.
NomogramSource FromDisk(const std::string& path) {
  NomogramSource source;
  source.path = path;
  return source;
}

// One iteration times both calculations, the second fed by the first. The inputs never change, so
// the code kept from the last iteration speaks for the whole run.
void LandingChain(benchmark::State& state, const NomogramSource& data) {
  NullProtocol protocol;
  CalcError code = kCalcOk;
  for (auto _ : state) {
    const MaxLandingMassResult mass = MaxLandingMass(data, protocol,
                                                     {.runwayLength = 3000,
                                                      .runwaySlope = 0,
                                                      .airTemperature = 15,
                                                      .headWind = 0,
                                                      .crossWind = 0,
                                                      .airfieldPressure = 760,
                                                      .frictionCoefficient = 0.6,
                                                      .runwayCategory = kCategoryDry,
                                                      .alternateAirfield = false,
                                                      .depthCode = 0});
    // A failed mass calculation leaves no mass to go on with, so 150.0 takes its place and the
    // speeds are still computed and timed.
    const double actual = mass.calcError == kCalcOk ? mass.maxLandingMass : 150.0;
    const LandingSpeedsResult speeds = LandingSpeeds(
        data, protocol, {.actualLandingMass = actual, .airfieldPressure = 760, .airTemperature = 15, .headWind = 0});
    // Marks a result as used, so that the optimizer cannot drop the calculation.
    benchmark::DoNotOptimize(speeds.maxBrakingSpeed);
    // The code comes from the mass calculation: a counter other than that of kCalcOk means the
    // speeds were timed on the substitute mass.
    code = mass.calcError;
  }
  state.counters["calcError"] = code;
}

// 190 t at sea level, 15 degrees, calm, flaps 30; the receiver 6500 m along
// the track.
constexpr NoiseTakeoffInputs kNoiseTakeoff{.noiseTakeoffMass = 190,
                                           .airfieldPressure = 760,
                                           .airTemperature = 15,
                                           .headWind = 0,
                                           .receiverDistance = 6500,
                                           .receiverOffset = 0,
                                           .flapAngle = 30};

void ExpectedNoise(benchmark::State& state, const NomogramSource& data) {
  CalcError code = kCalcOk;
  for (auto _ : state) {
    const ExpectedNoiseResult r = ExpectedTakeoffNoise(data, kNoiseTakeoff);
    benchmark::DoNotOptimize(r.noiseLevel);
    code = r.calcError;
  }
  state.counters["calcError"] = code;
}

void SetNoiseLevel(benchmark::State& state, const NomogramSource& data) {
  CalcError code = kCalcOk;
  for (auto _ : state) {
    // The reverse of ExpectedNoise: the level is given, 90, and the mass is what comes out.
    const NoiseLimitedResult r = NoiseLimitedTakeoff(data, kNoiseTakeoff, 90);
    benchmark::DoNotOptimize(r.maxNoiseMass);
    code = r.calcError;
  }
  state.counters["calcError"] = code;
}

// Registers the three benchmarks on one data file, read from disk and
// preloaded.
void RegisterOn(const std::string& label, const std::string& path) {
  const NomogramSource disk = FromDisk(path);
  // The records are loaded here, at registration, so the memory cases do not time the loading.
  const NomogramSource memory = PreloadedNomogramSource(path);
  // One table can hold the three because they share a signature; a new calculation needs the same
  // one.
  const struct {
    const char* name;
    void (*run)(benchmark::State&, const NomogramSource&);
  } calculations[] = {
      {"LandingChain", LandingChain}, {"ExpectedNoise", ExpectedNoise}, {"SetNoiseLevel", SetNoiseLevel}};
  for (const auto& c : calculations) {
    // The name is built as calculation, label, source, for example LandingChain/synthetic/disk.
    // The lambda runs after this function has returned, so it captures the function pointer and
    // the source by value; references would dangle.
    benchmark::RegisterBenchmark((std::string(c.name) + "/" + label + "/disk").c_str(),
                                 [run = c.run, disk](benchmark::State& s) { run(s, disk); });
    benchmark::RegisterBenchmark((std::string(c.name) + "/" + label + "/memory").c_str(),
                                 [run = c.run, memory](benchmark::State& s) { run(s, memory); });
  }
}

// The initializer runs before main, so the cases are registered by the time the library looks for
// benchmarks to run; the value true only gives the constant something to hold.
const bool registered = [] {
  RegisterOn("synthetic", WriteSyntheticNomogramFile());
  // The bundled file is optional: with it there are 12 cases (3 calculations, 2 files, 2 sources),
  // without it 6.
  if (std::filesystem::exists(PERFCALC_DATA_FILE)) RegisterOn("kf86v", PERFCALC_DATA_FILE);
  return true;
}();

}  // namespace
