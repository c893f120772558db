/*
 * Builds a complete data file in memory, fills the landing and noise records with simple formulas
 * and writes it to a new temporary directory. One vector holds every record; the two filling
 * functions place short lists and tabulated grids in it by record number, and what they leave
 * alone stays 0. Only then is the vector written out in one call. The directory is removed when
 * the process exits, so the returned path is good until then.
 */
#include "synthetic_data.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <vector>

#include "nomogram/data_layout.h"
#include "nomogram/real48_file.h"

namespace {

// Record numbers count from 1 and the vector from 0, hence the - 1 in both methods. Access goes
// through at(), so a record beyond the file's size throws instead of writing past the end.
struct Records {
  std::vector<double> values = std::vector<double>(kDataFileRecordCount, 0.0);
  void Range(int n, std::initializer_list<double> list) {
    for (double v : list) values.at(static_cast<std::size_t>(n++) - 1) = v;
  }
  // Tabulates f on nx by ny points with x running fastest. For the 7 by 2 tail wind grid from
  // (140, 0) with steps 10 and 5, i = 2 and j = 3 give record n + 9 and the point (160, 5), where
  // m - 2 * w is 150.
  void Grid(int n, int nx, int ny, double x0, double y0, double hx, double hy,
            const std::function<double(double, double)>& f) {
    for (int i = 1; i <= ny; ++i)
      for (int j = 1; j <= nx; ++j)
        values.at(static_cast<std::size_t>(n + (i - 1) * nx + (j - 1)) - 1) = f(x0 + (j - 1) * hx, y0 + (i - 1) * hy);
  }
};

void Landing(Records& r) {
  r.Range(kLandingClimb500mRecords, {200, -0.5});
  r.Range(kLandingClimb1000mRecords, {190, -0.5});
  r.Range(kLandingTyreParameterRecords, {0, 1});
  r.Range(kLandingTyreMassRecords, {185, -1.0 / 64, -0.25, 0, 0, 0, 1e-9, -1e-6});
  r.Grid(kLandingTyreTailWindRecords, 7, 2, 140, 0, 10, 5, [](double m, double w) { return m - 2 * w; });
  r.Grid(kLandingChartX1Records, 7, 7, -30, 0, 10, 500, [](double dT, double h) { return 30 + dT / 8 + h / 256; });
  r.Range(kAlternateDistanceRecords, {0, 0.75});
  r.Range(kChartX2Records, {0, 1.0 / 64});
  r.Range(kChartX2Above30Records, {1, 1.0 / 64, 1e-8});
  r.Range(kChartX2Above35Records, {2, 1.0 / 64, 1e-8, 0, 0});
  r.Range(kChartX2Above40Records, {3, 1.0 / 64, 1e-8, 0, 0});
  r.Range(kLandingDistanceRecords, {0, 0.5, 0.1875, 0, 1e-5, 0, 1e-6, 1e-9, 0, 0});
  r.Range(kLandingDistanceAbove33Records, {-2, 0.5, 0.1875, 0, 1e-5, 0, 1e-6, 1e-9, 0, 0});
  // The first row is at l = 0 and so holds only zeros; in the second, mu = 0.3 gives 5000 * 0.8 =
  // 4000.
  r.Grid(kLandingRunwayStateRecords, 7, 2, 0.3, 0, 0.05, 5000, [](double mu, double l) { return l * (0.5 + mu); });
  r.Range(kApproachSpeedRecords, {100, 0.5, 0.001});
}

void Noise(Records& r) {
  r.Grid(kNoiseChartXRecords, 6, 3, -30, 0, 10, 500, [](double dT, double h) { return dT + h / 100; });
  r.Range(kNoiseReducedMassRecords, {0, 0.5, 1, 0, 0, 0, 1e-4, 1e-8, 1e-5, -1e-6});
  r.Grid(kNoiseHeadWindRecords, 8, 3, 150, 0, 10, 10, [](double m, double w) { return m + 1 - 0.5 * w; });
  r.Grid(kNoiseTailWindRecords, 7, 2, 150, 0, 10, 5, [](double m, double w) { return m + w; });
  // Must stay in the same order as flaps below, since one index picks from both.
  const int bases[] = {kFlyoverHeightFlaps30Records, kFlyoverHeightFlaps25Records, kFlyoverHeightFlaps20Records,
                       kFlyoverHeightFlaps15Records};
  const int flaps[] = {30, 25, 20, 15};
  for (int b = 0; b < 4; ++b)
    for (int j = 0; j < 7; ++j) r.Range(bases[b] + 6 * j, {20.0 * j + flaps[b], 1.0 / 16, 1e-7, 0, 0, 0});
  r.Range(kNoiseUnderPathRecords, {110, -1.0 / 16, 1e-6, 0});
  r.Grid(kNoiseAtOffsetRecords, 4, 6, 100, 0, -4, 200, [](double n, double o) { return n - o / 100; });
  r.Range(kDistanceParameterRecords, {0, 1.0 / 256});
  // A negative step makes the rows run downwards: flaps 30, 25, 20, 15. The last row adds (30 -
  // 15) / 4 = 3.75 to d.
  r.Grid(kDistanceParameterFlapRecords, 10, 4, 15, 30, 5, -5, [](double d, double f) { return d + (30 - f) / 4; });
  r.Grid(kSetNoiseAtOffsetRecords, 6, 5, 104, 0, -4, 250, [](double n, double o) { return n - o / 125; });
  r.Range(kNoiseParameterZRecords, {-185, -30, 2.5, 0, 0, 0, 0.01, 1e-7, 0.001, -1e-5});
  r.Range(kSetNoiseReducedMassRecords, {100, 1, 2, 0, 0, 0, 1e-5, 1e-5, -1e-5, 1e-5});
  r.Grid(kEngineParameterRecords, 9, 3, -10, 0, 5, 500, [](double dT, double h) { return 40 + dT + h / 1000; });
  r.Grid(kEngineParameterFlapRecords, 14, 4, 32.5, 30, 2.5, -5, [](double p, double f) { return p + (30 - f) / 2; });
  r.Grid(kEngineSettingRecords, 9, 3, 25, 220, 5, -30, [](double p, double m) { return p / 80 + (m - 190) / 600; });
  r.Range(kRotorSpeedRecords, {60, 40, 0.5, 0});
  r.Range(kThrottleHeightRecords, {0, 0.05});
  r.Grid(kThrottleHeightFlapRecords, 11, 4, 100, 30, 50, -5, [](double h, double f) { return h + (30 - f) * 2; });
  r.Range(kThrottleHeightMassRecords, {-190, 1, 1, 0, 0, 0, 1e-9, 0});
}

}  // namespace

std::string WriteSyntheticNomogramFile() {
  Records r;
  Landing(r);
  Noise(r);
  std::string dir = (std::filesystem::temp_directory_path() / "perfcalc-bench-XXXXXX").string();
  // mkdtemp replaces the X's in place, so dir must be a writable string and holds the real name
  // only after this call.
  if (mkdtemp(dir.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  const std::string path = dir + "/kf86v.dat";
  WriteNomogramFile(path, r.values);
  static const std::string removeAtExit = dir;  // one file per run
  // atexit takes a plain function, so the lambda cannot capture and the name has to be static. The
  // string is built before the handler is registered, so it is destroyed only after the handler
  // has run.
  std::atexit([] { std::filesystem::remove_all(removeAtExit); });
  return path;
}
