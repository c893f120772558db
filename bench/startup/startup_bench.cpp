// From fork to the menu: perfcalc started in a pseudo-terminal of 80 x 25
// (TERM=xterm-256color) until its menu prompt " Ваш выбор: " has come out,
// against the same for a trivial program that prints that line, started in
// the same way in the same run. Each program is killed once the text is
// seen. Goal: perfcalc takes at most three times as long.
//
// With PERFCALC_STARTUP_OTHER naming another build of perfcalc, a second
// case times that build against this one in the same way, alternating, so
// that a change to the start can be judged on a busy machine.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "pty_program.h"

namespace {

constexpr const char* kMenuPrompt = " Ваш выбор: ";

// A directory of its own, holding a copy of the bundled data file, where
// perfcalc creates its protocol file.
const std::string& WorkDirectory() {
  static const std::string dir = [] {
    std::string d = (std::filesystem::temp_directory_path() / "perfcalc-startup-XXXXXX").string();
    if (mkdtemp(d.data()) == nullptr) std::abort();
    static const std::string removeAtExit = d;
    std::atexit([] { std::filesystem::remove_all(removeAtExit); });
    if (std::filesystem::exists(PERFCALC_DATA_FILE)) std::filesystem::copy_file(PERFCALC_DATA_FILE, d + "/kf86v.dat");
    return d;
  }();
  return dir;
}

// Seconds from the fork to the prompt; negative when it never came.
double StartToPrompt(const char* program) {
  const auto start = std::chrono::steady_clock::now();
  PtyProgram p = StartInPty(program, WorkDirectory());
  const bool seen = WaitForText(p, kMenuPrompt, 10);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  KillProgram(p);
  return seen ? seconds : -1;
}

// The two programs started one after the other, each iteration, so that
// both see the same moments of the machine; the iteration's time is the
// first one's. Sums of seconds; false (the state told) when a prompt never
// came out.
struct AlternatedStarts {
  double firstSeconds = 0;
  double secondSeconds = 0;
};

bool StartAlternately(benchmark::State& state, const char* first, const char* second, AlternatedStarts* sums) {
  for (auto _ : state) {
    const double a = StartToPrompt(first);
    const double b = StartToPrompt(second);
    if (a < 0 || b < 0) {
      state.SkipWithError("the prompt never came out");
      return false;
    }
    sums->firstSeconds += a;
    sums->secondSeconds += b;
    state.SetIterationTime(a);
  }
  return true;
}

// The counters' names of the two programs' means.
struct CounterNames {
  const char* first;
  const char* second;
};

// The counters: each program's mean in milliseconds and the ratio of the two.
void ReportAlternated(benchmark::State& state, const AlternatedStarts& sums, CounterNames names) {
  const double n = static_cast<double>(state.iterations());
  state.counters[names.first] = sums.firstSeconds * 1e3 / n;
  state.counters[names.second] = sums.secondSeconds * 1e3 / n;
  state.counters["ratio"] = sums.firstSeconds / sums.secondSeconds;
}

void BM_StartToMenuAgainstTrivialProgram(benchmark::State& state) {
  AlternatedStarts sums;
  if (StartAlternately(state, PERFCALC_PROGRAM, PRINT_LINE_PROGRAM, &sums))
    ReportAlternated(state, sums, {"perfcalc_ms", "trivial_ms"});
}
BENCHMARK(BM_StartToMenuAgainstTrivialProgram)->UseManualTime()->Unit(benchmark::kMillisecond);

// This build against the one PERFCALC_STARTUP_OTHER names: a ratio below 1
// when this one reaches its menu sooner.
void BM_StartToMenuAgainstOtherBuild(benchmark::State& state) {
  const char* other = std::getenv("PERFCALC_STARTUP_OTHER");
  if (other == nullptr || *other == '\0') {
    state.SkipWithError("PERFCALC_STARTUP_OTHER names no other build");
    return;
  }
  AlternatedStarts sums;
  if (StartAlternately(state, PERFCALC_PROGRAM, other, &sums)) ReportAlternated(state, sums, {"this_ms", "other_ms"});
}
BENCHMARK(BM_StartToMenuAgainstOtherBuild)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
