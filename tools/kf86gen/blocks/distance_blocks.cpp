// The distance nomograms of parameters D and R: the corrections of the
// available distances to the reference configuration, the two nomograms with
// their V1/VR forms and the lines that bound them, the atmospheric chart
// values X and the charts from mass and X to the parameters.
//
// The nomogram forms are least-squares fits to the model; every boundary
// line is then computed from the fitted forms as they are stored, so that it
// lies on the curve it bounds exactly as the calculations see it.
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bisection.h"
#include "blocks/blocks.h"
#include "least_squares.h"
#include "model/aircraft_figures.h"
#include "model/engine_model.h"
#include "model/speed_model.h"
#include "model/takeoff_distance_model.h"
#include "nomogram/atmosphere.h"
#include "nomogram/data_layout.h"
#include "nomogram/evaluators.h"

namespace {

// Chart values X are this factor times phi (D) and that (R).
constexpr double kChartXPerPhiD = 40.0;
constexpr double kChartXPerPhiR = 30.0;

// The hottest and highest takeoff the calculation admits (1000 m, 33 degrees,
// air conditioning on): the lightest mass a parameter can stand for, which
// sets how high the V1 floor of the nomograms' left edge must lie.
double LightestPhi() { return AtmosphereFactor(1000.0, 33.0, true); }

// The lowest V1/VR the nomograms are drawn to.
constexpr double kRatioFloor = 0.86;
// Margin kept above the ratio at which V1 would fall under its floor.
constexpr double kRatioMargin = 0.004;

// V1 of the speed calculation at mass m and ratio r (flaps 30, before its
// floor): below 152.5 t it is 250 r - 18, above it r VR.
double LowestRatioForV1(double mass) {
  if (mass < 152.5) return (kMinimumControlSpeedGround + 18.0) / 250.0;
  return kMinimumControlSpeedGround / RotationSpeed(mass);
}

constexpr const char* kWhat = "distance blocks";

void Check(bool ok, const std::string& what) {
  if (!ok) throw std::runtime_error(std::string(kWhat) + ": " + what);
}

void BuildCorrections(RecordTable& table) {
  using D = AvailableDistance;
  auto flap = [](double distance, double flaps) { return distance * FlapDistanceFactor(flaps); };
  auto slope = [](D kind) {
    return [kind](double distance, double s) { return distance * SlopeDistanceFactor(kind, s); };
  };
  auto head = [](D kind) {
    return [kind](double distance, double w) { return distance * WindDistanceFactor(kind, w, distance); };
  };
  auto tail = [](D kind) {
    return [kind](double distance, double w) { return distance * WindDistanceFactor(kind, -w, distance); };
  };
  // TODA: flaps and slope 1600 to 4400 m, winds 1400 to 4600 m.
  SetGrid(table, kTodaFlapRecords, {1600, 30, 400, -7.5, 8, 3}, flap);
  SetGrid(table, kTodaSlopeRecords, {1600, -2, 400, 2, 8, 3}, slope(D::kToda));
  SetGrid(table, kTodaHeadWindRecords, {1400, 0, 400, 20, 9, 2}, head(D::kToda));
  SetGrid(table, kTodaTailWindRecords, {1400, 0, 400, 5, 9, 2}, tail(D::kToda));
  // ASDA: flaps and slope 1400 to 4200 m, head wind 1400 to 3800 m, tail
  // wind 1800 to 4200 m.
  SetGrid(table, kAsdaFlapRecords, {1400, 30, 400, -7.5, 8, 3}, flap);
  SetGrid(table, kAsdaSlopeRecords, {1400, -2, 400, 2, 8, 3}, slope(D::kAsda));
  SetGrid(table, kAsdaHeadWindRecords, {1400, 0, 600, 20, 5, 2}, head(D::kAsda));
  SetGrid(table, kAsdaTailWindRecords, {1800, 0, 600, 5, 5, 2}, tail(D::kAsda));
  // TORA: flaps, slope and head wind 1400 to 3800 m, tail wind 1400 to 4400 m.
  SetGrid(table, kToraFlapRecords, {1400, 30, 400, -7.5, 7, 3}, flap);
  SetGrid(table, kToraSlopeRecords, {1400, -2, 400, 2, 7, 3}, slope(D::kTora));
  SetGrid(table, kToraHeadWindRecords, {1400, 0, 400, 20, 7, 2}, head(D::kTora));
  SetGrid(table, kToraTailWindRecords, {1400, 0, 600, 5, 6, 2}, tail(D::kTora));
}

// Record numbers of one nomogram's blocks.
struct NomogramRecords {
  DistanceNomogram kind;
  int parameter;    // Quadratic2D(go, asda)
  int ratio;        // SemiCubic2D(go, asda)
  int unityLine;    // go on V1/VR = 1, Polynomial of degree 2 in ASDA
  int upperLine;    // go on the upper edge, degree 2
  int controlEdge;  // go on the left edge where V1 reaches its floor
  int controlEdgeDegree;
  int floorEdge;     // go on the left edge V1/VR = kRatioFloor, degree 1
  double upperEdge;  // the parameter's upper edge: 4400 (D), 4000 (R)
  double goLow;      // the go distances the nomogram covers
  double goHigh;
};

constexpr NomogramRecords kNomogramD = {DistanceNomogram::kD,
                                        kParameterDRecords,
                                        kSpeedRatioDRecords,
                                        kUnityLineDRecords,
                                        kUpperEdgeDRecords,
                                        kLeftEdgeDV1FloorRecords,
                                        2,
                                        kLeftEdgeDLowestRatioRecords,
                                        4400,
                                        1500,
                                        5000};
constexpr NomogramRecords kNomogramR = {DistanceNomogram::kR,
                                        kParameterRRecords,
                                        kSpeedRatioRRecords,
                                        kUnityLineRRecords,
                                        kUpperEdgeRRecords,
                                        kLeftEdgeRV1FloorRecords,
                                        1,
                                        kLeftEdgeRLowestRatioRecords,
                                        4000,
                                        1280,
                                        4560};

// The range of ASDA the nomograms are read at.
constexpr double kAsdaLow = 1600.0;
constexpr double kAsdaHigh = 4400.0;

void BuildNomogram(RecordTable& table, const NomogramRecords& rec) {
  const DistanceNomogram kind = rec.kind;
  const double unityQ = StopShape(1.0) / GoShape(kind, 1.0);
  const double floorQ = StopShape(kRatioFloor - 0.04) / GoShape(kind, kRatioFloor - 0.04);

  // The parameter over the interior of the nomogram (and a little beyond
  // its edges), where the calculations read it.
  std::vector<Sample2D> parameter;
  std::vector<Sample2D> ratio;
  for (double go = 900; go <= 5600; go += 50) {
    for (double asda = 1400; asda <= 4600; asda += 50) {
      const double q = asda / go;
      const double p = ParameterOfDistances(kind, go, asda);
      const double r = RatioOfDistances(kind, go, asda);
      if (q >= floorQ && q <= unityQ * 1.05 && p >= 1200 && p <= 5000) parameter.push_back({go, asda, p});
      // The ratio is fitted wider: the speed calculation reads it also far
      // beyond the line V1/VR = 1 (light masses), where it needs only to stay
      // above 1. The working band is weighted most.
      if (r >= 0.7 && r <= 1.3) {
        const double weight = (r >= kRatioFloor - 0.03 && r <= 1.03) ? 10.0 : 1.0;
        ratio.push_back({go, asda, r, weight});
      }
    }
  }
  SetRecords(table, rec.parameter, FitForm(Form2D::kQuadratic, parameter, 4000, 4000));
  SetRecords(table, rec.ratio, FitForm(Form2D::kSemiCubic, ratio, 4000, 4000));

  const NomogramFile file = AsNomogramFile(table);
  auto parameterAt = [&](double go, double asda) { return Quadratic2D(file, go, asda, rec.parameter); };
  auto ratioAt = [&](double go, double asda) { return SemiCubic2D(file, go, asda, rec.ratio); };

  // Along each line the go distance at a given ASDA, then a polynomial fit.
  // (The go distance is searched between half and five times ASDA.)
  auto lineThrough = [&](double asdaLow, double asdaHigh, int degree, const std::function<double(double, double)>& f) {
    std::vector<double> as;
    std::vector<double> gos;
    for (double asda = asdaLow; asda <= asdaHigh + 1e-9; asda += 50) {
      as.push_back(asda);
      gos.push_back(BisectRoot(kWhat, 0.5 * asda, 5.0 * asda, [&](double go) { return f(go, asda); }));
    }
    return FitPolynomial(as, gos, degree);
  };
  SetRecords(table, rec.unityLine,
             lineThrough(kAsdaLow, kAsdaHigh, 2, [&](double go, double asda) { return ratioAt(go, asda) - 1.0; }));
  SetRecords(table, rec.upperLine, lineThrough(3000, kAsdaHigh, 2, [&](double go, double asda) {
               return parameterAt(go, asda) - rec.upperEdge;
             }));
  // The left edge: the smaller go distance of two lines. One is the chart's
  // lowest ratio; the other the ratio at which the lightest mass that can
  // need the parameter there has its V1 at its floor. Below 152.5 t that
  // ratio is one value (the speed calculation's V1 for light masses is
  // 250 V1/VR - 18), so the edge is nearly straight up to the parameter of
  // that mass and then turns sharply towards larger go distances. The edge
  // line follows the straight part and lies nowhere to the right of it.
  // (The lowest-ratio line is fitted where the go distances can reach it.)
  std::vector<double> floorAs;
  std::vector<double> floorGos;
  for (double asda = kAsdaLow; asda <= kAsdaHigh + 1e-9; asda += 50) {
    const double go =
        BisectRoot(kWhat, 0.5 * asda, 5.0 * asda, [&](double g) { return ratioAt(g, asda) - kRatioFloor; });
    if (go > rec.goHigh + 300) break;
    floorAs.push_back(asda);
    floorGos.push_back(go);
  }
  const std::vector<double> floorLine = FitPolynomial(floorAs, floorGos, 1);
  auto floorAt = [&](double asda) { return floorLine[0] + floorLine[1] * asda; };
  const double phi = LightestPhi();
  const double lightRatio = LowestRatioForV1(0.0) + kRatioMargin;
  auto controlRatio = [&](double p) { return LowestRatioForV1(MassOfParameter(kind, p, phi)) + kRatioMargin; };
  std::vector<double> as;
  std::vector<double> controls;
  std::vector<bool> light;
  for (double asda = 1650; asda <= kAsdaHigh + 1e-9; asda += 25) {
    // Past the straight part the exact edge runs off far to the right, where
    // the floor line binds anyway.
    auto f = [&](double go) { return ratioAt(go, asda) - controlRatio(parameterAt(go, asda)); };
    const double control =
        (f(0.5 * asda) < 0) != (f(2.0 * asda) < 0) ? BisectRoot(kWhat, 0.5 * asda, 2.0 * asda, f) : 1e9;
    as.push_back(asda);
    controls.push_back(control);
    light.push_back(controlRatio(parameterAt(control, asda)) >= lightRatio - 1e-9);
  }
  std::vector<double> lightAs;
  std::vector<double> lightGos;
  for (std::size_t k = 0; k < as.size(); ++k) {
    if (!light[k]) continue;
    lightAs.push_back(as[k]);
    lightGos.push_back(controls[k]);
  }
  Check(lightAs.size() >= 4, "too few points on the straight part of the left edge");
  std::vector<double> edge = FitPolynomial(lightAs, lightGos, rec.controlEdgeDegree);
  auto edgeAt = [&](double asda) {
    double v = 0.0;
    for (std::size_t d = edge.size(); d-- > 0;) v = v * asda + edge[d];
    return v;
  };
  double excess = 0.0;
  for (std::size_t k = 0; k < lightAs.size(); ++k) excess = std::fmax(excess, edgeAt(lightAs[k]) - lightGos[k]);
  edge[0] -= excess + 1.0;
  // Where the edge binds (left of the floor line) it must stay left of the
  // exact edge.
  auto conservative = [&](const std::function<double(double)>& at) {
    for (std::size_t k = 0; k < as.size(); ++k)
      if (at(as[k]) < floorAt(as[k]) && at(as[k]) > controls[k] + 0.5) return false;
    return true;
  };
  Check(conservative(edgeAt), "left edge lets V1 fall under its floor");
  SetRecords(table, rec.controlEdge, edge);
  SetRecords(table, rec.floorEdge, floorLine);

  // The forms must run the right way wherever they are read: the parameter
  // grows with both distances, the ratio falls with the go distance and
  // grows with ASDA.
  const NomogramFile full = AsNomogramFile(table);
  for (double asda = 1600; asda <= 4300; asda += 100) {
    for (double go = 800; go <= rec.goHigh + 200; go += 100) {
      const double p = Quadratic2D(full, go, asda, rec.parameter);
      Check(Quadratic2D(full, go + 10, asda, rec.parameter) > p, "parameter does not grow with the go distance");
      Check(Quadratic2D(full, go, asda + 10, rec.parameter) > p, "parameter does not grow with ASDA");
      const double r = SemiCubic2D(full, go, asda, rec.ratio);
      if (r < 1.2) {
        Check(SemiCubic2D(full, go + 10, asda, rec.ratio) < r, "ratio does not fall with the go distance");
      }
    }
  }
  // The lines lie on the curves they bound, as the calculations read them.
  for (double asda = kAsdaLow; asda <= kAsdaHigh; asda += 100) {
    const double unity = Polynomial(full, asda, 2, rec.unityLine);
    // (The calculation searches this line for the ASDA of a go distance.)
    Check(Polynomial(full, asda + 10, 2, rec.unityLine) > unity, "line V1/VR = 1 does not rise with ASDA");
    Check(std::fabs(SemiCubic2D(full, unity, asda, rec.ratio) - 1.0) < 0.005, "line V1/VR = 1 off its curve");
    if (asda >= 3000) {
      const double upper = Polynomial(full, asda, 2, rec.upperLine);
      Check(std::fabs(Quadratic2D(full, upper, asda, rec.parameter) - rec.upperEdge) < 5.0, "upper line off its edge");
    }
    const double floor = Polynomial(full, asda, 1, rec.floorEdge);
    if (floor <= rec.goHigh) {
      Check(std::fabs(SemiCubic2D(full, floor, asda, rec.ratio) - kRatioFloor) < 0.005, "floor line off its ratio");
    }
  }
}

void BuildCharts(RecordTable& table) {
  // X against the deviation from the standard temperature (columns -30 to
  // 30) and the altitude (rows 0 to 3000 m).
  auto chartX = [](double perPhi, bool airConditioning) {
    return [=](double deviation, double altitude) {
      const double temperature = StandardTemperature(altitude) + deviation;
      return perPhi * AtmosphereFactor(altitude, temperature, airConditioning);
    };
  };
  const GridGeometry xGrid = {-30, 0, 10, 500, 7, 7};
  SetGrid(table, kChartXdRecords, xGrid, chartX(kChartXPerPhiD, false));
  SetGrid(table, kChartXdAirConditioningRecords, xGrid, chartX(kChartXPerPhiD, true));
  SetGrid(table, kChartXrRecords, xGrid, chartX(kChartXPerPhiR, false));
  SetGrid(table, kChartXrAirConditioningRecords, xGrid, chartX(kChartXPerPhiR, true));
  // D reached by a mass (columns 130 to 210 t) at Xd (rows 25 to 75).
  SetGrid(table, kParameterDOfMassRecords, {130, 25, 20, 5, 5, 11},
          [](double mass, double x) { return RequiredParameter(DistanceNomogram::kD, mass, x / kChartXPerPhiD); });
  // (R - 600) / 40 reached by a mass (columns 140 to 210 t) at Xr (rows 20
  // to 60).
  SetGrid(table, kParameterROfMassRecords, {140, 20, 10, 5, 8, 9}, [](double mass, double x) {
    return (RequiredParameter(DistanceNomogram::kR, mass, x / kChartXPerPhiR) - 600.0) / 40.0;
  });
  // The masses MD and MR are found by searching these charts along the mass:
  // each must grow with it (and with X), so that a parameter has one mass.
  const NomogramFile file = AsNomogramFile(table);
  constexpr NomogramGrid kDOfMass{
      .firstRecord = kParameterDOfMassRecords, .columns = 5, .rows = 11, .x0 = 130, .hx = 20, .y0 = 25, .hy = 5};
  constexpr NomogramGrid kROfMass{
      .firstRecord = kParameterROfMassRecords, .columns = 8, .rows = 9, .x0 = 140, .hx = 10, .y0 = 20, .hy = 5};
  for (double x = 20; x <= 80; x += 1) {
    for (double m = 100; m <= 240; m += 1) {
      Check(GridBilinear(file, m + 1, x, kDOfMass) > GridBilinear(file, m, x, kDOfMass),
            "D chart does not grow with the mass");
      Check(GridBilinear(file, m + 1, x, kROfMass) > GridBilinear(file, m, x, kROfMass),
            "R chart does not grow with the mass");
    }
  }
}

}  // namespace

void BuildDistanceBlocks(RecordTable& table) {
  BuildCorrections(table);
  BuildNomogram(table, kNomogramD);
  BuildNomogram(table, kNomogramR);
  BuildCharts(table);
}
