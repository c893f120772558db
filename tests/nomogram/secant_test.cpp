#include <gtest/gtest.h>

#include <cmath>

#include "nomogram/secant.h"

namespace {

TEST(SecantSolve, LinearFunctionLandsOnTheRoot) {
  // Correction larger than h in the first pass: one more pass with zero correction.
  const auto r = SecantSolve([](double s) { return 2.0 * (s - 170.5); }, {.start = 200.0, .step = 0.2});
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.value, 170.5);
  EXPECT_EQ(r.passes, 2);
  // Starting at the root: the first correction is zero, one pass.
  const auto once = SecantSolve([](double s) { return s - 3000.0; }, {.start = 3000.0, .step = 10.0});
  EXPECT_EQ(once.passes, 1);
  EXPECT_EQ(once.value, 3000.0);
}

TEST(SecantSolve, FollowsTheManualsPassExactly) {
  // One pass by hand: a = f(s), b = f(s + h), e = h*a/(b - a), s = s + h - e - h.
  auto f = [](double s) { return s * s - 2.0; };
  double s = 1.0, h = 10.0, e = 1e10;
  while (h < std::fabs(e)) {
    const double a = f(s);
    s = s + h;
    const double b = f(s);
    e = (h * a) / (b - a);
    s = s - e - h;
  }
  const auto r = SecantSolve(f, {.start = 1.0, .step = 10.0});
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.value, s);
}

TEST(SecantSolve, FailsInsteadOfDividingByZeroOrRunningOn) {
  EXPECT_FALSE(SecantSolve([](double) { return 5.0; }, {.start = 0.0, .step = 0.2}).ok);  // flat: b - a = 0
  EXPECT_FALSE(
      SecantSolve([](double s) { return s > 1 ? NAN : s - 2; }, {.start = 0.0, .step = 0.2}).ok);    // probe outside
  EXPECT_FALSE(SecantSolve([](double s) { return s * s + 1.0; }, {.start = 3.0, .step = 0.2}).ok);   // no root
  const auto r = SecantSolve([](double s) { return std::cbrt(s); }, {.start = 1.0, .step = 0.001});  // diverges
  EXPECT_FALSE(r.ok);
  EXPECT_LE(r.passes, kSecantMaxPasses);
}

TEST(SecantSolve, ObserverSeesEverySearch) {
  static int seen = 0;
  seen = 0;
  SecantObserverHook() = [](const SecantResult&) { ++seen; };
  SecantSolve([](double s) { return s - 1; }, {.start = 0.0, .step = 0.1});
  SecantSolve([](double) { return 1.0; }, {.start = 0.0, .step = 0.1});
  SecantObserverHook() = nullptr;
  EXPECT_EQ(seen, 2);
}

}  // namespace
