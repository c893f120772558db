#include "bundled_data.h"

#include "nomogram/atmosphere.h"
#include "chains/runway_rules.h"

namespace {

SecantRecording* recording = nullptr;

void Record(const SecantResult& result) {
  if (recording != nullptr) recording->searches.push_back(result);
}

}  // namespace

const NomogramSource& BundledData() {
  static const NomogramSource source = PreloadedNomogramSource(PERFCALC_BUNDLED_DATA);
  return source;
}

RunwayLimitedResult RunTakeoff(const TakeoffCase& c) {
  const RunwayCategory category = DeriveRunwayCategory(c.runwayState, c.precipitationDepth);
  const double depthCode = DepthCodeOf(c.runwayState, c.precipitationDepth, c.airConditioningOn);
  NullProtocol protocol;
  return RunwayLimitedTakeoffMass(BundledData(), protocol, c.runwayLength, c.stopwayLength, c.clearwayLength,
                                  c.runwaySlope, c.airTemperature, c.headWind, 0.0, c.airfieldPressure,
                                  c.frictionCoefficient, category, static_cast<std::uint8_t>(depthCode), c.flapAngle);
}

TakeoffSpeedsResult RunTakeoffSpeeds(const TakeoffCase& c, const RunwayLimitedResult& runway, double mass) {
  NullProtocol protocol;
  return TakeoffSpeeds(BundledData(), protocol, mass, runway.correctedAsda, runway.packedX, c.flapAngle);
}

ObstacleResult RunObstacle(const TakeoffCase& c, double obstacleHeight, double obstacleDistance) {
  NullProtocol protocol;
  return ObstacleLimitedMass(BundledData(), protocol, c.flapAngle, c.airTemperature,
                             PressureAltitude(c.airfieldPressure), c.headWind, obstacleHeight, obstacleDistance);
}

MaxLandingMassResult RunLanding(const LandingCase& c) {
  const RunwayCategory category = DeriveRunwayCategory(c.runwayState, c.precipitationDepth);
  const double depthCode = DepthCodeOf(c.runwayState, c.precipitationDepth, false);
  NullProtocol protocol;
  return MaxLandingMass(BundledData(), protocol, c.runwayLength, c.runwaySlope, c.airTemperature, c.headWind, 0.0,
                        c.airfieldPressure, c.frictionCoefficient, category, c.alternateAirfield,
                        static_cast<std::uint8_t>(depthCode));
}

ExpectedNoiseResult RunExpectedNoise(const NoiseCase& c) {
  return ExpectedTakeoffNoise(BundledData(), c.noiseTakeoffMass, c.airfieldPressure, c.airTemperature, c.headWind,
                              c.receiverDistance, c.receiverOffset, c.flapAngle);
}

NoiseLimitedResult RunNoiseLimited(const NoiseCase& c, double setNoiseLevel) {
  return NoiseLimitedTakeoff(BundledData(), c.noiseTakeoffMass, c.airfieldPressure, c.airTemperature, c.headWind,
                             c.receiverDistance, c.receiverOffset, c.flapAngle, setNoiseLevel);
}

SecantRecording::SecantRecording() {
  recording = this;
  SecantObserverHook() = Record;
}

SecantRecording::~SecantRecording() {
  SecantObserverHook() = nullptr;
  recording = nullptr;
}

void ForEachPoint(const std::vector<int>& axisSizes, const std::function<void(const std::vector<int>&)>& visit) {
  std::vector<int> point(axisSizes.size(), 0);
  for (;;) {
    visit(point);
    int axis = static_cast<int>(axisSizes.size()) - 1;
    while (axis >= 0 && ++point[axis] == axisSizes[axis]) point[axis--] = 0;
    if (axis < 0) return;
  }
}

int PointNumber(const std::vector<int>& axisSizes, const std::vector<int>& point) {
  int number = 0;
  for (std::size_t a = 0; a < axisSizes.size(); ++a) number = number * axisSizes[a] + point[a];
  return number;
}

void ForEachStepAlong(const std::vector<int>& axisSizes, int axis,
                      const std::function<void(const std::vector<int>&, int, int)>& visit) {
  ForEachPoint(axisSizes, [&](const std::vector<int>& p) {
    if (p[axis] + 1 >= axisSizes[axis]) return;
    std::vector<int> next = p;
    ++next[axis];
    visit(p, PointNumber(axisSizes, p), PointNumber(axisSizes, next));
  });
}
