/*
 * Pins altitude from pressure, standard and maximum temperature by altitude, and the crosswind
 * limit by runway category and friction, with points chosen around the places where the rule
 * changes.
 */
#include <gtest/gtest.h>

#include "nomogram/atmosphere.h"

namespace {

TEST(Atmosphere, PressureAltitudeOnBothBranches) {
  // At 741 and above the points fall on 11 m per unit: (760 - 741) * 11 = 209. At 740 that line
  // would give 220, the quadratic gives 220.55.
  const struct { double p, h, tolerance; } cases[] = {
      {760, 0, 0}, {741, 209, 0}, {770, -110, 0}, {740, 220.55, 0.01}, {674, 998.96, 0.01}, {660, 1172.86, 0.01},
  };
  for (const auto& c : cases) EXPECT_NEAR(PressureAltitude(c.p), c.h, c.tolerance) << c.p;
  EXPECT_GT(PressureAltitude(673), 1000.0);
  EXPECT_LT(PressureAltitude(674), 1000.0);
  // The quadratic branch formed coefficient first: ((12855.97 - 22.8728p) + (0.00783502p)p).
  const double p = 700.0;
  EXPECT_EQ(PressureAltitude(p), 12855.97 - 22.8728 * p + 0.00783502 * p * p);
}

TEST(Atmosphere, StandardAndMaximumTemperature) {
  EXPECT_EQ(StandardTemperature(0), 15.0);
  EXPECT_DOUBLE_EQ(StandardTemperature(1000), 8.5);
  // The drop from the base is not proportional to height: 2 at 500 m but 7 at 1000 m, for both
  // bases. Below sea level the base stays.
  const struct { double h, base, t; } cases[] = {
      {0, 40, 40}, {-110, 40, 40}, {1000, 40, 33}, {500, 40, 38}, {500, 45, 43}, {1000, 45, 38}, {0, 45, 45},
  };
  for (const auto& c : cases) EXPECT_NEAR(MaxAirTemperature(c.h, c.base), c.t, 1e-12) << c.h << " " << c.base;
}

TEST(Atmosphere, CrossWindLimit) {
  const struct { int category; double mu, limit; } cases[] = {
      {0, 0.3, 15}, {0, 0.9, 15}, {7, 0.3, 5}, {10, 1.0, 5},
      {2, 0.3, 5.0},   // f = 4.974, 2f = 9.95 -> 10 -> 5.0
      {2, 0.37, 7.5},  // table point (the formula gives 7.0)
      {2, 0.38, 7.5},  // by the formula
      {2, 0.42, 8.5}, {2, 0.5, 12}, {2, 0.54, 13.5}, {2, 0.55, 14},
      {3, 0.37, 7.5}, {1, 1.2, 42.5},  // no cap on the coefficient
  };
  for (const auto& c : cases)
    EXPECT_EQ(CrossWindLimit({.category = static_cast<RunwayCategory>(c.category), .friction = c.mu}), c.limit)
        << c.category << " " << c.mu;
}

}  // namespace
