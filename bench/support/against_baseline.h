#pragma once
// A figure and its baseline timed one after the other in every iteration,
// so that both meet the machine in the same state: the iteration's time is
// the figure's (register the benchmark with UseManualTime), and the means of
// both and their ratio are reported as counters named <figure>_<unit>,
// <baseline>_<unit> and ratio. Where one call does the work several times
// over (to be long enough for the clock), rounds says how often: the times
// are then per piece of work.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>

struct TimeUnit {
  const char* suffix;    // "ms", "us"
  double perSecond;      // 1e3, 1e6
};
inline constexpr TimeUnit kMilliseconds{"ms", 1e3};
inline constexpr TimeUnit kMicroseconds{"us", 1e6};

inline void TimeAgainstBaseline(benchmark::State& state, const std::string& figureName,
                                const std::function<void()>& figure, const std::string& baselineName,
                                const std::function<void()>& baseline, TimeUnit unit, int rounds = 1) {
  using Clock = std::chrono::steady_clock;
  double figureSeconds = 0, baselineSeconds = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    figure();
    const auto middle = Clock::now();
    baseline();
    const auto end = Clock::now();
    const double one = std::chrono::duration<double>(middle - start).count() / rounds;
    figureSeconds += one;
    baselineSeconds += std::chrono::duration<double>(end - middle).count() / rounds;
    state.SetIterationTime(one);
  }
  const double n = static_cast<double>(state.iterations());
  if (n == 0) return;
  state.counters[figureName + "_" + unit.suffix] = figureSeconds * unit.perSecond / n;
  state.counters[baselineName + "_" + unit.suffix] = baselineSeconds * unit.perSecond / n;
  state.counters["ratio"] = figureSeconds / baselineSeconds;
}
