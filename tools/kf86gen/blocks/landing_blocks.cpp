// The blocks of the maximum landing mass and of the approach speed: the
// runway-state correction, the climb and tyre limits, the chart value X1, the
// distance parameter X2 by the temperature bands of the braking speed, and
// the distance nomogram.
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "bisection.h"
#include "blocks/blocks.h"
#include "least_squares.h"
#include "model/atmosphere_model.h"
#include "model/engine_model.h"
#include "model/landing_model.h"
#include "model/speed_model.h"
#include "nomogram/atmosphere.h"
#include "nomogram/data_layout.h"
#include "nomogram/evaluators.h"

namespace {

// Tyre speed rating, km/h of ground speed (as for the takeoff).
constexpr double kTyreSpeedLimit = 320.0;
// Go-around climb limit at sea level, flat-rated thrust.
constexpr double kSeaLevelClimbMass = 205.0;
// Highest braking speed of the base chart (air temperature up to 30 degrees).
constexpr double kBaseBrakingSpeed = 255.0;

constexpr const char* kWhat = "landing blocks";

void Check(bool ok, const std::string& what) {
  if (!ok) throw std::runtime_error(std::string(kWhat) + ": " + what);
}

void BuildLimits(RecordTable& table) {
  // Runway state (slush, wet snow or dry snow up to 3 mm): the equivalent
  // dry distance, columns friction 0.3 to 0.6, rows distance 0 and 5000 m.
  SetGrid(table, kLandingRunwayStateRecords, {0.3, 0, 0.05, 5000, 7, 2}, [](double friction, double distance) {
    const double x1 = 30.0;
    const double mass = 160.0;
    return distance * RequiredLandingDistance(mass, x1, kBaseBrakingSpeed) /
           RequiredLandingDistance(mass, x1, kBaseBrakingSpeed, LandingBrakingShare(friction));
  });

  // Go-around climb: the mass is in proportion to the thrust, constant up to
  // the corner temperature and falling above it; the straight line of the
  // chart runs through the corner and the hottest admitted temperature.
  const struct {
    double altitude;
    int record;
  } climbNodes[] = {{500, kLandingClimb500mRecords}, {1000, kLandingClimb1000mRecords}};
  for (const auto& n : climbNodes) {
    const double corner = CornerTemperature(n.altitude);
    const double hottest = MaxAirTemperature(n.altitude, 45);
    const double atCorner = kSeaLevelClimbMass * TakeoffThrustRatio(n.altitude, corner, true);
    const double atHottest = kSeaLevelClimbMass * TakeoffThrustRatio(n.altitude, hottest, true);
    const double slope = (atHottest - atCorner) / (hottest - corner);
    SetRecords(table, n.record, {atCorner - slope * corner, slope});
  }

  // Tyre speed: Y = 100 times the temperature ratio; the mass whose
  // touchdown true speed reaches the rating is in proportion to the density
  // ratio.
  SetRecords(table, kLandingTyreParameterRecords, {100.0 * TemperatureRatio(0.0), 100.0 / 288.15});
  const double touchdown = TouchdownGroundSpeed(175.0, 30.0);
  const double standard = 175.0 * (kTyreSpeedLimit / touchdown) * (kTyreSpeedLimit / touchdown);
  std::vector<Sample2D> tyre;
  for (double h = 0; h <= 1000; h += 50)
    for (double y = 78; y <= 112; y += 1) tyre.push_back({h, y, standard * PressureRatio(h) * 100.0 / y});
  SetRecords(table, kLandingTyreMassRecords, FitForm(Form2D::kSemiCubic, tyre, 1000, 100));
  // Tail wind: columns mass 140 to 200 t, rows tail wind 0 and 5 m/s.
  SetGrid(table, kLandingTyreTailWindRecords, {140, 0, 10, 5, 7, 2}, [](double mass, double tailWind) {
    const double share = (kTyreSpeedLimit - 3.6 * tailWind) / kTyreSpeedLimit;
    return mass * share * share;
  });
}

void BuildDistanceCharts(RecordTable& table) {
  // X1 against the deviation from the standard temperature (columns -30 to
  // 30) and the altitude (rows 0 to 3000 m).
  SetGrid(table, kLandingChartX1Records, {-30, 0, 10, 500, 7, 7}, [](double deviation, double altitude) {
    return LandingChartX1(altitude, StandardTemperature(altitude) + deviation);
  });
  // At an alternate airfield 70 % of the distance instead of 60 %.
  SetRecords(table, kAlternateDistanceRecords, {0.0, 0.7 / 0.6});

  // X2: the distance in hundreds of metres that the base chart (braking from
  // 255 km/h) needs for the same mass. Up to 30 degrees it is the distance
  // itself; in the hotter bands the lower braking speed costs distance, taken
  // at sea level in the middle of each band.
  SetRecords(table, kChartX2Records, {0.0, 0.01});
  const struct {
    double temperature;
    double brakingSpeed;
    int record;
    int degree;
  } bands[] = {
      {33, 240, kChartX2Above30Records, 2}, {38, 225, kChartX2Above35Records, 4}, {43, 210, kChartX2Above40Records, 4}};
  for (const auto& b : bands) {
    const double x1 = LandingChartX1(0.0, b.temperature);
    std::vector<double> ls;
    std::vector<double> x2s;
    for (double l = 800; l <= 5600; l += 50) {
      const double mass =
          BisectRoot(kWhat, 20.0, 400.0, [&](double m) { return RequiredLandingDistance(m, x1, b.brakingSpeed) - l; });
      ls.push_back(l);
      x2s.push_back(RequiredLandingDistance(mass, x1, kBaseBrakingSpeed) / 100.0);
    }
    SetRecords(table, b.record, FitPolynomial(ls, x2s, b.degree));
  }

  // The distance nomogram X2 = Cubic2D(X1, mass), one form up to X1 = 33 and
  // one above (to 38: 1000 m at the highest temperature). Fitted closely over
  // the landing masses and loosely far beyond them, where the mass search
  // starting at 150 t may pass on a very short or very long distance.
  const struct {
    double x1Low;
    double x1High;
    int record;
  } halves[] = {{25, 33.5, kLandingDistanceRecords}, {32.5, 38, kLandingDistanceAbove33Records}};
  for (const auto& h : halves) {
    std::vector<Sample2D> samples;
    for (double x1 = h.x1Low; x1 <= h.x1High + 1e-9; x1 += 0.5)
      for (double m = 40; m <= 280; m += 2.5)
        samples.push_back({x1, m, RequiredLandingDistance(m, x1, kBaseBrakingSpeed) / 100.0,
                           (m >= 110 && m <= 190)  ? 10.0
                           : (m >= 80 && m <= 230) ? 0.3
                                                   : 0.02});
    SetRecords(table, h.record, FitForm(Form2D::kCubic, samples, 30, 200));
  }
  const NomogramFile file = AsNomogramFile(table);
  for (const auto& h : halves)
    for (double x1 = h.x1Low; x1 <= h.x1High; x1 += 0.5)
      for (double m = 30; m <= 300; m += 1)
        Check(Cubic2D(file, x1, m + 1, {.firstRecord = h.record}) > Cubic2D(file, x1, m, {.firstRecord = h.record}),
              "distance does not grow with mass");
}

}  // namespace

void BuildLandingBlocks(RecordTable& table) {
  BuildLimits(table);
  BuildDistanceCharts(table);
  std::vector<double> masses;
  std::vector<double> speeds;
  for (double m = 100; m <= 190; m += 1) {
    masses.push_back(m);
    speeds.push_back(ApproachSpeed(m));
  }
  SetRecords(table, kApproachSpeedRecords, FitPolynomial(masses, speeds, 2));
}
