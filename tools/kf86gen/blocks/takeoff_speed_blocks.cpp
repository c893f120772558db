// The blocks of the takeoff speeds: V2, VR and V1 at flaps 30 against the
// mass (V1 also against V1/VR), their flap corrections, and the speed with
// the high-lift devices retracted.
#include <cmath>
#include <stdexcept>
#include <vector>

#include "blocks/blocks.h"
#include "least_squares.h"
#include "model/speed_model.h"
#include "nomogram/data_layout.h"
#include "nomogram/evaluators.h"

namespace {

std::vector<double> Range(double from, double to, double step) {
  std::vector<double> xs;
  for (double x = from; x <= to + 1e-9; x += step) xs.push_back(x);
  return xs;
}

std::vector<double> Map(const std::vector<double>& xs, double (*f)(double)) {
  std::vector<double> ys;
  ys.reserve(xs.size());
  for (double x : xs) ys.push_back(f(x));
  return ys;
}

// Highest mass the speed polynomials are fitted to (beyond 215 t for the
// table's variations).
constexpr double kTopMass = 230.0;

}  // namespace

void BuildTakeoffSpeedBlocks(RecordTable& table) {
  const std::vector<double> allMasses = Range(120, kTopMass, 1);
  SetRecords(table, kSpeedRetractedRecords, FitPolynomial(allMasses, Map(allMasses, RetractedSpeed), 2));

  // The flap correction of VR and V2 (columns 220 to 300 km/h) and of V1
  // (columns 220 to 270): the flaps-30 speed times the flap factor, rows
  // flaps 30, 22.5 and 15.
  auto flapCorrection = [](double speed, double flaps) { return speed * FlapSpeedFactor(flaps); };
  SetGrid(table, kFlapCorrectionVrV2Records, {220, 30, 20, -7.5, 5, 3}, flapCorrection);
  SetGrid(table, kFlapCorrectionV1Records, {220, 30, 10, -7.5, 6, 3}, flapCorrection);

  // V2 above 145 t and VR above 152 t, meeting the calculation's constants
  // for lighter masses at those thresholds.
  const std::vector<double> v2Masses = Range(145, kTopMass, 1);
  SetRecords(table, kSpeedV2Records, FitAnchoredPolynomial(v2Masses, Map(v2Masses, SafetySpeed), 2, 145.0, 245.0));
  const std::vector<double> vrMasses = Range(152, kTopMass, 1);
  SetRecords(table, kSpeedVRRecords, FitAnchoredPolynomial(vrMasses, Map(vrMasses, RotationSpeed), 2, 152.0, 232.0));

  // V1 = (V1/VR) VR from 152.5 t, fitted to the stored VR and then lowered
  // just enough that V1 never exceeds VR at V1/VR = 1.
  const NomogramFile withVr = AsNomogramFile(table);
  std::vector<Sample2D> v1;
  for (double m = 152.5; m <= kTopMass; m += 2.5)
    for (double ratio = 0.80; ratio <= 1.0 + 1e-9; ratio += 0.01)
      v1.push_back({m, ratio, ratio * Polynomial(withVr, m, {.firstRecord = kSpeedVRRecords, .degree = 2})});
  std::vector<double> c = FitForm(Form2D::kQuadratic, v1, 200, 1);
  double excess = -1e9;
  for (double m = 152.5; m <= kTopMass; m += 0.5)
    excess = std::fmax(excess, EvaluateForm(Form2D::kQuadratic, c, m, 1.0) -
                                   Polynomial(withVr, m, {.firstRecord = kSpeedVRRecords, .degree = 2}));
  c[0] -= excess + 0.05;
  SetRecords(table, kSpeedV1Records, c);
  // The polynomials meet the calculation's constants for lighter masses.
  if (std::fabs(Polynomial(withVr, 145.0, {.firstRecord = kSpeedV2Records, .degree = 2}) - 245.0) > 1e-6 ||
      std::fabs(Polynomial(withVr, 152.0, {.firstRecord = kSpeedVRRecords, .degree = 2}) - 232.0) > 1e-6)
    throw std::runtime_error("takeoff speeds: V2 or VR misses its constant at the threshold");
}
