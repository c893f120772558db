#pragma once
// The secant search with which the calculations invert a nomogram: the
// argument s at which f(s) is close to zero.
//
// Each pass probes f at s and s + h (s begins at the start, h is the step),
// moves s by the secant correction e = h*a/(b - a) (and back by h), and the
// search ends after the first pass whose correction is no larger than h in
// magnitude. The flight manual's
// procedure has no bound; here a search fails instead of running on when
//   - a pass finds f(s + h) = f(s) (the correction would divide by zero),
//   - a probe or the correction is not a finite number (a probe function
//     reports an argument outside its nomogram by returning NaN), or
//   - kSecantMaxPasses passes have not settled it.
// The calculations turn a failed search into "outside the nomogram" (code 7).
#include <cmath>

inline constexpr int kSecantMaxPasses = 100;

struct SecantResult {
  double value = 0.0;  // the root found (the last s reached when failed)
  bool ok = false;
  int passes = 0;
};

// Optional observer of every finished search (the envelope tests count the
// passes). Not thread-safe to change while calculations run.
using SecantObserver = void (*)(const SecantResult&);
inline SecantObserver& SecantObserverHook() {
  static SecantObserver observer = nullptr;
  return observer;
}

// Where a search begins and the step of its probes: distinct quantities, so
// that callers name them ({.start = 150.0, .step = 0.2}).
struct SecantStart {
  double start;
  double step;
};

template <class F>
SecantResult SecantSolve(F&& f, SecantStart from) {
  SecantResult r;
  const double h = from.step;
  double s = from.start;
  double e = 1e10;
  while (h < std::fabs(e)) {
    if (r.passes == kSecantMaxPasses) break;
    ++r.passes;
    const double a = f(s);
    s = s + h;
    const double b = f(s);
    const double denominator = b - a;
    if (!std::isfinite(a) || !std::isfinite(b) || denominator == 0.0) {
      r.value = s;
      if (auto obs = SecantObserverHook()) obs(r);
      return r;
    }
    e = (h * a) / denominator;
    s = s - e - h;
    if (!std::isfinite(s)) break;
  }
  r.value = s;
  r.ok = std::isfinite(s) && !(h < std::fabs(e));
  if (auto obs = SecantObserverHook()) obs(r);
  return r;
}
