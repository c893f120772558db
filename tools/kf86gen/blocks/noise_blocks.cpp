// The blocks of the two noise calculations: the reduced mass and its wind
// corrections, the heights over the receiver and the noise under the path of
// the expected-noise procedure, the noise at a lateral offset, and for the
// takeoff at a set noise level the distance, noise and engine parameters,
// the engine setting, rotor speed and throttle height.
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "bisection.h"
#include "blocks/blocks.h"
#include "least_squares.h"
#include "model/aircraft_figures.h"
#include "model/engine_model.h"
#include "model/noise_model.h"
#include "nomogram/atmosphere.h"
#include "nomogram/data_layout.h"
#include "nomogram/evaluators.h"

namespace {

// Reference mass and engine setting at which the charts that need one are
// drawn.
constexpr double kReferenceMass = 200.0;
constexpr double kReferenceSetting = 0.85;
// Distance parameter per metre of receiver distance.
constexpr double kDistanceParameterPerMetre = 0.005;
// Engine parameter in the standard atmosphere.
constexpr double kStandardEngineParameter = 40.0;

constexpr const char* kWhat = "noise blocks";

void Check(bool ok, const std::string& what) {
  if (!ok) throw std::runtime_error(std::string(kWhat) + ": " + what);
}

// The distance at which a path reaches a height.
double DistanceAtHeight(double height, double mass, double flapAngle, bool cutback) {
  return BisectRoot(kWhat, 0.0, 40000.0,
                    [&](double d) { return NoisePathHeight(d, mass, flapAngle, cutback) - height; });
}

const struct {
  double flaps;
  int heights;  // first record of the flap block of height polynomials
} kFlapBlocks[] = {{30, kFlyoverHeightFlaps30Records},
                   {25, kFlyoverHeightFlaps25Records},
                   {20, kFlyoverHeightFlaps20Records},
                   {15, kFlyoverHeightFlaps15Records}};

void BuildReducedMass(RecordTable& table) {
  // X: columns deviation from standard -30 to 20, rows altitude 0 to 1000 m.
  SetGrid(table, kNoiseChartXRecords, {-30, 0, 10, 500, 6, 3}, [](double deviation, double altitude) {
    return 100.0 * NoiseReducedMassFactor(altitude, StandardTemperature(altitude) + deviation);
  });
  std::vector<Sample2D> reduced;
  for (double x = 80; x <= 140; x += 2.5)
    for (double m = 120; m <= 240; m += 5) reduced.push_back({x, m, x * m / 100.0});
  SetRecords(table, kNoiseReducedMassRecords, FitForm(Form2D::kCubic, reduced, 100, 200));
  // Head wind: columns reduced mass 150 to 220 t, rows 0, 10, 20 m/s; tail
  // wind: columns 150 to 210 t, rows 0 and 5 m/s.
  SetGrid(table, kNoiseHeadWindRecords, {150, 0, 10, 10, 8, 3},
          [](double m, double w) { return NoiseWindCorrectedMass(m, w); });
  SetGrid(table, kNoiseTailWindRecords, {150, 0, 10, 5, 7, 2},
          [](double m, double w) { return NoiseWindCorrectedMass(m, -w); });
}

void BuildExpectedNoise(RecordTable& table) {
  // Heights over the receiver (2000 to 11000 m from the start), one
  // polynomial per reduced mass 160 to 220 t.
  for (const auto& block : kFlapBlocks) {
    for (int j = 0; j < 7; ++j) {
      const double mass = 160.0 + 10.0 * j;
      std::vector<double> ds;
      std::vector<double> hs;
      for (double d = 1800; d <= 11200; d += 50) {
        ds.push_back(d);
        hs.push_back(NoisePathHeight(d, mass, block.flaps, true));
      }
      SetRecords(table, block.heights + 6 * j, FitPolynomial(ds, hs, 5));
    }
  }
  // Noise under the path against the height, over the heights the
  // polynomials give.
  std::vector<double> hs;
  std::vector<double> ns;
  std::vector<double> ws;
  for (double h = 0; h <= 1500; h += 10) {
    hs.push_back(h);
    ns.push_back(ProcedureNoiseUnderPath(h));
    ws.push_back(h >= 150 && h <= 1000 ? 5.0 : 1.0);
  }
  SetRecords(table, kNoiseUnderPathRecords, FitPolynomial(hs, ns, 3, ws));
  // Noise at a lateral offset: columns noise under the path 100 to 88 dBA,
  // rows offset 0 to 1000 m.
  SetGrid(table, kNoiseAtOffsetRecords, {100, 0, -4, 200, 4, 6}, [](double noise, double offset) {
    const double height = BisectRoot(kWhat, 0.0, 6000.0, [&](double h) { return ProcedureNoiseUnderPath(h) - noise; });
    return noise - LateralAttenuation(height, offset);
  });
}

void BuildSetNoiseCharts(RecordTable& table) {
  SetRecords(table, kDistanceParameterRecords, {0.0, kDistanceParameterPerMetre});
  // Flap correction of the distance parameter: the distance at which the
  // flaps-30 path of the reference mass is as high as the path of the flap
  // angle at the receiver. Columns 15 to 60, rows flaps 30 to 15.
  SetGrid(table, kDistanceParameterFlapRecords, {15, 30, 5, -5, 10, 4}, [](double parameter, double flaps) {
    const double height = NoisePathHeight(parameter / kDistanceParameterPerMetre, kReferenceMass, flaps, false);
    return kDistanceParameterPerMetre * DistanceAtHeight(height, kReferenceMass, 30, false);
  });
  // Noise at a lateral offset for this procedure: columns 104 to 84 dBA,
  // rows offset 0 to 1000 m.
  SetGrid(table, kSetNoiseAtOffsetRecords, {104, 0, -4, 250, 6, 5}, [](double noise, double offset) {
    const double height =
        BisectRoot(kWhat, 0.0, 8000.0, [&](double h) { return NoiseUnderPath(h, kReferenceSetting) - noise; });
    return noise - LateralAttenuation(height, offset);
  });
  // Noise parameter Z (the height over the receiver in tens of metres) at
  // which an engine setting gives a noise under the path.
  std::vector<Sample2D> z;
  for (double e = 0.5; e <= 1.25; e += 0.025) {
    for (double n = 80; n <= 106; n += 0.5) {
      // (Louder than the setting can be even over the runway: no height.)
      if (NoiseUnderPath(0.0, e) < n) continue;
      const double h = BisectRoot(kWhat, 0.0, 20000.0, [&](double hh) { return NoiseUnderPath(hh, e) - n; });
      if (h >= 80 && h <= 1800) z.push_back({e, n, h / 10.0, (h >= 200 && h <= 1300) ? 5.0 : 1.0});
    }
  }
  SetRecords(table, kNoiseParameterZRecords, FitForm(Form2D::kCubic, z, 1, 100));
  // Reduced mass whose path (flaps 30, takeoff thrust) is at height 10 Z
  // over the receiver at distance parameter D.
  std::vector<Sample2D> mass;
  for (double dp = 15; dp <= 72; dp += 1) {
    for (double m = 130; m <= 250; m += 2.5) {
      const double h = NoisePathHeight(dp / kDistanceParameterPerMetre, m, 30, false);
      if (h >= 50 && h <= 2000) mass.push_back({dp, h / 10.0, m, (m >= 150 && m <= 230) ? 5.0 : 1.0});
    }
  }
  SetRecords(table, kSetNoiseReducedMassRecords, FitForm(Form2D::kCubic, mass, 50, 50));

  // Engine parameter: the thrust needed in proportion to the thrust there
  // is. Columns deviation -10 to 30, rows altitude 0 to 1000 m; then the
  // flap correction (less drag with less flap), columns 32.5 to 65, rows
  // flaps 30 to 15.
  SetGrid(table, kEngineParameterRecords, {-10, 0, 5, 500, 9, 3}, [](double deviation, double altitude) {
    return kStandardEngineParameter / SmoothTakeoffThrustRatio(altitude, StandardTemperature(altitude) + deviation);
  });
  const double dragFlaps30 = -AllEngineGradient(1e9, 30, 1.0);
  SetGrid(table, kEngineParameterFlapRecords, {32.5, 30, 2.5, -5, 14, 4}, [&](double parameter, double flaps) {
    const double drag = -AllEngineGradient(1e9, flaps, 1.0);
    return parameter * (kGradientAfterCutback + drag) / (kGradientAfterCutback + dragFlaps30);
  });
  // Engine setting in fractions of nominal thrust: the thrust for the
  // gradient after the cutback. Columns engine parameter 25 to 65, rows
  // mass 220, 190, 160 t.
  const double nominalThrustMass =
      kNominalThrustShare * (AllEngineGradient(1.0, 30, 1.0) + dragFlaps30);  // t of weight at 1 t
  SetGrid(table, kEngineSettingRecords, {25, 220, 5, -30, 9, 3}, [&](double parameter, double m) {
    return m * (kGradientAfterCutback + dragFlaps30) / nominalThrustMass * parameter / kStandardEngineParameter;
  });
  // Rotor speed: thrust grows with about the cube of the rotor speed, 100 %
  // at takeoff thrust.
  std::vector<double> es;
  std::vector<double> rs;
  for (double e = 0.4; e <= 1.3; e += 0.01) {
    es.push_back(e);
    rs.push_back(100.0 * std::cbrt(e * kNominalThrustShare));
  }
  SetRecords(table, kRotorSpeedRecords, FitPolynomial(es, rs, 3));

  // Throttle height: the height of the reference path (flaps 30, 200 t)
  // halfway to the receiver and 1000 m on, where the lower setting still
  // brings the aircraft high enough over it; then the same point on the path
  // of the flap angle (columns 100 to 600 m, rows flaps 30 to 15) and of the
  // reduced mass.
  std::vector<double> ds;
  std::vector<double> hs;
  for (double d = 5000; d <= 10000; d += 100) {
    ds.push_back(d);
    hs.push_back(NoisePathHeight(0.5 * d + 1000.0, kReferenceMass, 30, false));
  }
  SetRecords(table, kThrottleHeightRecords, FitPolynomial(ds, hs, 1));
  SetGrid(table, kThrottleHeightFlapRecords, {100, 30, 50, -5, 11, 4}, [](double h, double flaps) {
    return NoisePathHeight(DistanceAtHeight(h, kReferenceMass, 30, false), kReferenceMass, flaps, false);
  });
  std::vector<Sample2D> throttle;
  for (double h = 50; h <= 800; h += 10) {
    const double d = DistanceAtHeight(h, kReferenceMass, 30, false);
    for (double m = 140; m <= 230; m += 2.5) throttle.push_back({h, m, NoisePathHeight(d, m, 30, false)});
  }
  SetRecords(table, kThrottleHeightMassRecords, FitForm(Form2D::kSemiCubic, throttle, 500, 200));

  // The searches need the forms to run one way: Z falls as the noise rises,
  // the reduced mass falls as Z rises.
  const NomogramFile file = AsNomogramFile(table);
  for (double e = 0.55; e <= 1.15; e += 0.05)
    for (double n = 82; n <= 104; n += 0.5)
      Check(Cubic2D(file, e, n + 0.5, {.firstRecord = kNoiseParameterZRecords}) <
                Cubic2D(file, e, n, {.firstRecord = kNoiseParameterZRecords}),
            "noise parameter does not fall with noise");
  for (double dp = 20; dp <= 70; dp += 1)
    for (double zz = 15; zz <= 150; zz += 1)
      Check(Cubic2D(file, dp, zz + 1, {.firstRecord = kSetNoiseReducedMassRecords}) <
                Cubic2D(file, dp, zz, {.firstRecord = kSetNoiseReducedMassRecords}),
            "reduced mass does not fall with height");
}

}  // namespace

void BuildNoiseBlocks(RecordTable& table) {
  BuildReducedMass(table);
  BuildExpectedNoise(table);
  BuildSetNoiseCharts(table);
}
