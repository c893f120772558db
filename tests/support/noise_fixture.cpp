/*
 * Fills a data file with noise charts computed from linear formulas, so that a lookup can be
 * checked by hand. A grid is given by its two node counts, first nodes, steps and a function, a
 * form by its coefficients with the constant first. The second builder takes the first one's file
 * and adds cubic coefficients.
 */
#include "noise_fixture.h"

#include "nomogram/data_layout.h"

NomogramFixture NoiseFixture() {
  NomogramFixture f;
  f.SetGridOf(kNoiseChartXRecords, 6, 3, -30, 0, 10, 500, [](double dT, double h) { return dT + h / 100; });
  f.SetRange(kNoiseReducedMassRecords, {0, 0.5, 1});
  // At w = 0 this grid gives M + 1 and the tail-wind grid gives M, so a calm-air result shows
  // which of the two was read.
  f.SetGridOf(kNoiseHeadWindRecords, 8, 3, 150, 0, 10, 10, [](double m, double w) { return m + 1 - 0.5 * w; });
  f.SetGridOf(kNoiseTailWindRecords, 7, 2, 150, 0, 10, 5, [](double m, double w) { return m + w; });
  const struct {
    int flaps, base;
  } blocks[] = {{30, kFlyoverHeightFlaps30Records},
                {25, kFlyoverHeightFlaps25Records},
                {20, kFlyoverHeightFlaps20Records},
                {15, kFlyoverHeightFlaps15Records}};
  // Curve j belongs to a reduced mass of 160 + 10 j: with flaps 30, j = 3 has the constant 90,
  // which is 2 (190 - 160) + 30.
  for (const auto& b : blocks)
    for (int j = 0; j < 7; ++j) f.SetRange(b.base + 6 * j, {20.0 * j + b.flaps, 1.0 / 16, 0, 0, 0, 0});
  f.SetRange(kNoiseUnderPathRecords, {110, -1.0 / 16, 0, 0});
  f.SetGridOf(kNoiseAtOffsetRecords, 4, 6, 100, 0, -4, 200, [](double n, double offset) { return n - offset / 100; });

  f.SetRange(kDistanceParameterRecords, {0, 1.0 / 256});
  f.SetGridOf(kDistanceParameterFlapRecords, 10, 4, 15, 30, 5, -5,
              [](double d, double flaps) { return d + (30 - flaps) / 4; });
  f.SetGridOf(kSetNoiseAtOffsetRecords, 6, 5, 104, 0, -4, 250,
              [](double n, double offset) { return n - offset / 125; });
  f.SetRange(kNoiseParameterZRecords, {-185, -30, 2.5});
  f.SetRange(kSetNoiseReducedMassRecords, {100, 1, 2});
  f.SetGridOf(kEngineParameterRecords, 9, 3, -10, 0, 5, 500, [](double dT, double) { return 40 + dT; });
  f.SetGridOf(kEngineParameterFlapRecords, 14, 4, 32.5, 30, 2.5, -5,
              [](double p, double flaps) { return p + (30 - flaps) / 2; });
  // At 190 t and P_E = 40 the setting is 0.5, so Z = 2.5 N - 200, and 92 dBA gives Z = 30.
  f.SetGridOf(kEngineSettingRecords, 9, 3, 25, 220, 5, -30,
              [](double p, double m) { return p / 80 + (m - 190) / 600; });
  f.SetRange(kRotorSpeedRecords, {60, 40, 0, 0});
  f.SetRange(kThrottleHeightRecords, {0, 0.05});
  f.SetGridOf(kThrottleHeightFlapRecords, 11, 4, 100, 30, 50, -5,
              [](double h, double flaps) { return h + (30 - flaps) * 2; });
  f.SetRange(kThrottleHeightMassRecords, {-190, 1, 1});
  return f;
}

// The added coefficients are powers of two and so exact in binary: a difference in the last bit
// comes from the arithmetic, not from the coefficients.
NomogramFixture NoiseFixtureWithCubicTerms() {
  NomogramFixture f = NoiseFixture();
  // x^3, y^3, x^2 y, x y^2 of each form.
  f.SetRange(kNoiseReducedMassRecords + 6, {1.0 / (1 << 12), 1.0 / (1 << 24), 1.0 / (1 << 14), -1.0 / (1 << 20)});
  f.SetRange(kNoiseParameterZRecords + 6, {1.0 / (1 << 4), 1.0 / (1 << 22), 1.0 / (1 << 8), -1.0 / (1 << 16)});
  f.SetRange(kSetNoiseReducedMassRecords + 6, {1.0 / (1 << 16), 1.0 / (1 << 18), -1.0 / (1 << 16), 1.0 / (1 << 15)});
  return f;
}
