// The blocks of the obstacle-limited takeoff mass: the net-path height
// against distance and reduced mass for each flap setting, the wind
// corrections of the reduced mass, and the conversion of the reduced mass to
// the actual one through the thrust at the airfield's temperature and
// altitude.
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "blocks/blocks.h"
#include "least_squares.h"
#include "model/climb_path_model.h"
#include "model/engine_model.h"
#include "nomogram/atmosphere.h"
#include "nomogram/data_layout.h"
#include "nomogram/evaluators.h"

namespace {

// The obstacle curve of one flap setting: height = Cubic2D(distance, mass).
// Fitted over the heights the calculation enters (obstacles of 10 to 350 m
// plus 10 m) with a margin, and more lightly over the rest of the masses the
// mass search passes through.
std::vector<double> FitObstacleCurve(double flapAngle) {
  std::vector<Sample2D> samples;
  for (double d = 1800; d <= 16400; d += 200) {
    for (double m = 120; m <= 290; m += 2.5) {
      const double h = NetPathHeight(d, m, flapAngle);
      const bool entered = h >= 0 && h <= 420;
      const bool passed = h >= -400 && h <= 900;
      if (entered || passed) samples.push_back({d, m, h, entered ? 1.0 : 0.05});
    }
  }
  return FitForm(Form2D::kCubic, samples, 10000, 200);
}

void Check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("obstacle blocks: ") + what);
}

}  // namespace

void BuildObstacleBlocks(RecordTable& table) {
  const struct {
    double flaps;
    int record;
  } curves[] = {{30, kObstacleCurveFlaps30Records},
                {25, kObstacleCurveFlaps25Records},
                {20, kObstacleCurveFlaps20Records},
                {15, kObstacleCurveFlaps15Records}};
  for (const auto& c : curves) SetRecords(table, c.record, FitObstacleCurve(c.flaps));

  // Head wind: rows 0 and 20 m/s, columns reduced mass 170 to 230 t. Tail
  // wind: rows 0 and 5 m/s, columns 180 to 220 t.
  SetGrid(table, kObstacleHeadWindRecords, {170, 0, 20, 20, 4, 2},
          [](double m, double w) { return WindCorrectedReducedMass(m, w); });
  SetGrid(table, kObstacleTailWindRecords, {180, 0, 20, 5, 3, 2},
          [](double m, double w) { return WindCorrectedReducedMass(m, -w); });

  // The actual mass climbs as the reduced mass does when its thrust is in
  // the same proportion to its weight: mass = P W / 100, P the thrust at the
  // airfield in percent of the standard.
  std::vector<Sample2D> conversion;
  for (double p = 60; p <= 115; p += 2.5)
    for (double w = 120; w <= 320; w += 10) conversion.push_back({p, w, p * w / 100.0});
  SetRecords(table, kObstacleActualMassRecords, FitForm(Form2D::kCubic, conversion, 100, 200));

  // P against the air temperature at each altitude node (degrees 4 at 0 to
  // 1500 m, 5 above), over the temperatures the calculation passes: from 30
  // below standard to 40 above.
  const struct {
    double altitude;
    int record;
    int degree;
  } nodes[] = {{1000, kThrustParameter1000mRecords, 4}, {500, kThrustParameter500mRecords, 4},
               {0, kThrustParameter0mRecords, 4},       {1500, kThrustParameter1500mRecords, 4},
               {2000, kThrustParameter2000mRecords, 5}, {2500, kThrustParameter2500mRecords, 5},
               {3000, kThrustParameter3000mRecords, 5}};
  for (const auto& n : nodes) {
    std::vector<double> ts;
    std::vector<double> ps;
    const double standard = StandardTemperature(n.altitude);
    for (double t = standard - 32; t <= standard + 42; t += 0.5) {
      ts.push_back(t);
      ps.push_back(100.0 * SmoothTakeoffThrustRatio(n.altitude, t));
    }
    SetRecords(table, n.record, FitPolynomial(ts, ps, n.degree));
  }

  // The mass search starts at 200 t: the curve must fall with the mass over
  // every distance and every mass the search may visit (near the runway's
  // end only light masses clear anything, and the masses the search visits
  // stay lower).
  const NomogramFile file = AsNomogramFile(table);
  for (const auto& c : curves) {
    for (double d = 2000; d <= 16000; d += 250) {
      const double highest = d < 3000 ? 215 : 280;
      for (double m = 120; m <= highest; m += 1)
        Check(Cubic2D(file, d, m + 1, {.firstRecord = c.record}) < Cubic2D(file, d, m, {.firstRecord = c.record}),
              "obstacle curve rises with the mass");
    }
  }
}
