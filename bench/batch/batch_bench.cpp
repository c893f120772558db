// 10,000 takeoff requests through the reading loop of perfcalc_batch: each
// line parsed, computed (runway-limited mass, obstacle mass for one in four,
// speeds) and its answer written, with the protocol and without it
// (--no-protocol), on one thread and on one per processor. Streams are in
// memory, so the figure leaves out only the operating system's pipe or file.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "batch/batch_chains.h"
#include "batch/batch_request.h"
#include "batch/batch_run.h"
#include "takeoff_fixture.h"

namespace {

constexpr int kRequestCount = 10000;

// Varied conditions around the fixture's ordinary takeoff, so that most
// requests compute the whole chain.
std::string TakeoffRequests(const std::string& dataFile) {
  std::string text;
  for (int i = 0; i < kRequestCount; ++i) {
    nlohmann::ordered_json r;
    r["task"] = "takeoff";
    r["runwayLength"] = 2800 + (i % 21) * 20;
    r["stopwayLength"] = 200;
    r["clearwayLength"] = 400;
    r["airTemperature"] = -10 + (i % 9) * 4.5;
    r["headWind"] = -3 + (i % 7);
    r["crossWind"] = (i % 5) * 1.5;
    r["frictionCoefficient"] = 0.6;
    r["airConditioningOn"] = i % 2;
    r["flapAngle"] = 15 + 5 * (i % 4);
    if (i % 4 == 0) {
      r["obstaclePresent"] = 1;
      r["obstacleHeight"] = 60 + (i % 11) * 5;
      r["obstacleDistance"] = 6000;
    }
    if (i % 5 == 0) r["actualTakeoffMass"] = 170.5;
    r["dataFile"] = dataFile;
    text += r.dump();
    text += '\n';
  }
  return text;
}

// Dates the file a minute back, as a data file that has been in place: the
// batch program then keeps its records between requests.
void AgeFile(const std::string& path) {
  struct stat info {};
  stat(path.c_str(), &info);
  timespec times[2] = {info.st_atim, info.st_mtim};
  times[0].tv_sec -= 60;
  times[1].tv_sec -= 60;
  utimensat(AT_FDCWD, path.c_str(), times, 0);
}

void Run(benchmark::State& state, bool settledFile, int jobs, bool protocol = true) {
  const std::string path = TakeoffFixture().Source().path;
  if (settledFile) AgeFile(path);
  const std::string requests = TakeoffRequests(path);
  BatchHandler handler;
  handler.protocol = protocol;
  std::size_t computed = 0;
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::istringstream in(requests);
    std::ostringstream out;
    BatchRunStatus status;
    RunBatchStream(handler, in, "", out, status, jobs);
    const std::string answers = out.str();
    benchmark::DoNotOptimize(answers.data());
    bytes = answers.size();
    computed = 0;
    for (std::size_t at = answers.find("\"speedV4\""); at != std::string::npos; at = answers.find("\"speedV4\"", at + 1))
      ++computed;
  }
  state.counters["requests/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kRequestCount, benchmark::Counter::kIsRate);
  state.counters["withSpeeds%"] = 100.0 * static_cast<double>(computed) / kRequestCount;
  state.counters["bytes/answer"] = static_cast<double>(bytes) / kRequestCount;
}

// For comparison: the calculations of the same requests alone, parsed
// beforehand and with no answer written.
void TakeoffCalculationsAlone(benchmark::State& state) {
  const NomogramSource data = PreloadedNomogramSource(TakeoffFixture().Source().path);
  std::vector<BatchRequest> parsed;
  std::istringstream lines(TakeoffRequests(data.path));
  for (std::string line; std::getline(lines, line);) parsed.push_back(*ParseBatchRequest(line).request);
  const Calculations calculations;
  for (auto _ : state) {
    for (const BatchRequest& request : parsed) {
      const BatchAnswer answer = RunBatchTask(request, data, calculations);
      benchmark::DoNotOptimize(answer.results.data());
    }
  }
  state.counters["requests/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kRequestCount, benchmark::Counter::kIsRate);
}

int Processors() { return std::max(1, static_cast<int>(std::thread::hardware_concurrency())); }

// The usual case: one data file, read once and reused; on one thread, and on
// one thread per processor as the program runs by default.
void TakeoffRequestsOnAKeptDataFile(benchmark::State& state) { Run(state, true, 1); }
void TakeoffRequestsOnAKeptDataFileAllProcessors(benchmark::State& state) { Run(state, true, Processors()); }
// The same without the protocol in the answers.
void TakeoffRequestsWithoutProtocol(benchmark::State& state) { Run(state, true, 1, false); }
void TakeoffRequestsWithoutProtocolAllProcessors(benchmark::State& state) { Run(state, true, Processors(), false); }
// A data file written moments ago is read again for every request.
void TakeoffRequestsOnAFreshDataFile(benchmark::State& state) { Run(state, false, 1); }

// One thread against all processors in the same run, with the protocol
// (argument 1) and without it (0): requests a second by the clock on the
// wall, the speed-up of all processors over one, and the load average of
// the machine (one minute) when the case ended.
void OneThreadAgainstAllProcessors(benchmark::State& state) {
  const bool protocol = state.range(0) != 0;
  const std::string path = TakeoffFixture().Source().path;
  AgeFile(path);
  const std::string requests = TakeoffRequests(path);
  BatchHandler handler;
  handler.protocol = protocol;
  // The answers go where a run's answers go, to a file (/dev/null): a
  // string growing to megabytes would time its own copying instead.
  const auto seconds = [&](int jobs) {
    std::istringstream in(requests);
    std::ofstream out("/dev/null", std::ios::binary);
    BatchRunStatus status;
    const auto start = std::chrono::steady_clock::now();
    RunBatchStream(handler, in, "", out, status, jobs);
    out.flush();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  double one = 0, all = 0;
  for (auto _ : state) {
    const double oneThread = seconds(1);
    all += seconds(Processors());
    one += oneThread;
    state.SetIterationTime(oneThread);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["one_thread_rps"] = kRequestCount * n / one;
  state.counters["all_processors_rps"] = kRequestCount * n / all;
  state.counters["processors"] = Processors();
  state.counters["ratio"] = one / all;
  // What else the machine was running: the speed-up can use only the
  // processors the others leave free.
  double load[1] = {0};
  if (getloadavg(load, 1) == 1) state.counters["load_average"] = load[0];
}

BENCHMARK(TakeoffRequestsOnAKeptDataFile)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(TakeoffRequestsOnAKeptDataFileAllProcessors)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(TakeoffRequestsWithoutProtocol)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(TakeoffRequestsWithoutProtocolAllProcessors)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(TakeoffRequestsOnAFreshDataFile)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(TakeoffCalculationsAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(OneThreadAgainstAllProcessors)->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
