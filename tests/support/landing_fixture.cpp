/*
 * Fills the landing nomograms with straight lines and planes, runs the landing mass calculation on
 * them and finds lines in its protocol. Because the charts are linear, values interpolated between
 * nodes can be worked out by hand.
 */
#include "landing_fixture.h"

#include "nomogram/data_layout.h"

NomogramFixture LandingFixture() {
  NomogramFixture f;
  // At 15 C the lines give 192.5 t at 500 m and 182.5 t at 1000 m; carried on down to sea level
  // that is 202.5 t.
  f.SetRange(kLandingClimb500mRecords, {200, -0.5}).SetRange(kLandingClimb1000mRecords, {190, -0.5});
  f.SetRange(kLandingTyreParameterRecords, {0, 1}).SetRange(kLandingTyreMassRecords, {185, -1.0 / 64, -0.25});
  f.SetGridOf(kLandingTyreTailWindRecords, 7, 2, 140, 0, 10, 5, [](double m, double w) { return m - 2 * w; });
  f.SetGridOf(kLandingChartX1Records, 7, 7, -30, 0, 10, 500, [](double dT, double h) { return 30 + dT / 8 + h / 256; });
  f.SetRange(kAlternateDistanceRecords, {0, 0.75});
  // The pieces differ by whole steps, so the result shows which one was used: 3000 m gives 46.875
  // up to 30 C and 47.875 just above.
  f.SetRange(kChartX2Records, {0, 1.0 / 64}).SetRange(kChartX2Above30Records, {1, 1.0 / 64, 0});
  f.SetRange(kChartX2Above35Records, {2, 1.0 / 64, 0, 0, 0}).SetRange(kChartX2Above40Records, {3, 1.0 / 64, 0, 0, 0});
  f.SetRange(kLandingDistanceRecords, {0, 0.5, 0.1875}).SetRange(kLandingDistanceAbove33Records, {-2, 0.5, 0.1875});
  // At mu 0.5 the factor is 1 and the length is unchanged; at 0.3 3000 m becomes 2400.
  f.SetGridOf(kLandingRunwayStateRecords, 7, 2, 0.3, 0, 0.05, 5000, [](double mu, double l) { return l * (0.5 + mu); });
  f.SetRange(kApproachSpeedRecords, {100, 0.5, 0});
  return f;
}

MaxLandingMassInputs AsInputs(const LandingInput& in) {
  return {.runwayLength = in.runwayLength,
          .runwaySlope = in.runwaySlope,
          .airTemperature = in.airTemperature,
          .headWind = in.headWind,
          .crossWind = in.crossWind,
          .airfieldPressure = in.airfieldPressure,
          .frictionCoefficient = in.frictionCoefficient,
          .runwayCategory = static_cast<RunwayCategory>(in.runwayCategory),
          .alternateAirfield = in.alternateAirfield,
          .depthCode = in.depthCode};
}

// The protocol is new for each run, so lines holds the output of this call alone.
LandingRun RunMaxLandingMass(const NomogramSource& data, const LandingInput& in) {
  MemoryProtocol protocol;
  LandingRun run;
  run.result = MaxLandingMass(data, protocol, AsInputs(in));
  run.lines = Utf8Lines(protocol);
  return run;
}

// The first match wins. substr stops at the end of a line shorter than the label, which then
// simply fails to match.
std::string LineWithLabel(const std::vector<std::string>& lines, std::string_view label) {
  for (const auto& line : lines)
    if (std::string_view(line).substr(0, label.size()) == label) return line;
  return "";
}
