#include "landing_fixture.h"


NomogramFixture LandingFixture() {
  NomogramFixture f;
  f.SetRange(838, {200, -0.5}).SetRange(840, {190, -0.5});
  f.SetRange(850, {0, 1}).SetRange(852, {185, -1.0 / 64, -0.25});
  f.SetGridOf(860, 7, 2, 140, 0, 10, 5, [](double m, double w) { return m - 2 * w; });
  f.SetGridOf(909, 7, 7, -30, 0, 10, 500, [](double dT, double h) { return 30 + dT / 8 + h / 256; });
  f.SetRange(958, {0, 0.75});
  f.SetRange(960, {0, 1.0 / 64}).SetRange(962, {1, 1.0 / 64, 0});
  f.SetRange(965, {2, 1.0 / 64, 0, 0, 0}).SetRange(970, {3, 1.0 / 64, 0, 0, 0});
  f.SetRange(975, {0, 0.5, 0.1875}).SetRange(985, {-2, 0.5, 0.1875});
  f.SetGridOf(32, 7, 2, 0.3, 0, 0.05, 5000, [](double mu, double l) { return l * (0.5 + mu); });
  f.SetRange(733, {100, 0.5, 0});
  return f;
}

LandingRun RunMaxLandingMass(const NomogramSource& data, const LandingInput& in) {
  MemoryProtocol protocol;
  LandingRun run;
  run.result = MaxLandingMass(data, protocol, in.runwayLength, in.runwaySlope, in.airTemperature, in.headWind,
                              in.crossWind, in.airfieldPressure, in.frictionCoefficient, in.runwayCategory,
                              in.alternateAirfield, in.depthCode);
  run.lines = Utf8Lines(protocol);
  return run;
}

std::string LineWithLabel(const std::vector<std::string>& lines, std::string_view label) {
  for (const auto& line : lines)
    if (std::string_view(line).substr(0, label.size()) == label) return line;
  return "";
}
