// From fork to the menu: perfcalc started in a pseudo-terminal of 80 x 25
// (TERM=xterm-256color) until its menu prompt " Ваш выбор: " has come out,
// against the same for a trivial program that prints that line, started in
// the same way in the same run. Each program is killed once the text is
// seen. Goal: perfcalc takes at most three times as long.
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

void BM_StartToMenuAgainstTrivialProgram(benchmark::State& state) {
  double perfcalcSeconds = 0, trivialSeconds = 0;
  for (auto _ : state) {
    const double perfcalc = StartToPrompt(PERFCALC_PROGRAM);
    const double trivial = StartToPrompt(PRINT_LINE_PROGRAM);
    if (perfcalc < 0 || trivial < 0) {
      state.SkipWithError("the prompt never came out");
      return;
    }
    perfcalcSeconds += perfcalc;
    trivialSeconds += trivial;
    state.SetIterationTime(perfcalc);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["perfcalc_ms"] = perfcalcSeconds * 1e3 / n;
  state.counters["trivial_ms"] = trivialSeconds * 1e3 / n;
  state.counters["ratio"] = perfcalcSeconds / trivialSeconds;
}
BENCHMARK(BM_StartToMenuAgainstTrivialProgram)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
