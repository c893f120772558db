#pragma once
// The conditions of the two noise calculations on the hand-computable noise
// fixture, and the calculations run on them. Sea level, 15 C, calm air, no
// offset and flaps 30 unless a case says otherwise; the mass and the
// receiver's distance each test starts from are its own. The set level
// counts for the takeoff at a set level only.
#include <cstdint>

#include "noise/noise.h"
#include "noise_fixture.h"

template <double kStartMass, double kStartDistance>
struct NoiseInputFrom {
  double mass = kStartMass;
  double pressure = 760;
  double temperature = 15;
  double headWind = 0;
  double distance = kStartDistance;
  double offset = 0;
  std::uint8_t flaps = 30;
  double setLevel = 94;
};

// The noise fixture, read once for the test program.
inline const NomogramSource& NoiseFixtureSource() {
  static const NomogramSource source = NoiseFixture().Source();
  return source;
}

template <double kStartMass, double kStartDistance>
NoiseTakeoffInputs TakeoffOf(const NoiseInputFrom<kStartMass, kStartDistance>& in) {
  return {.noiseTakeoffMass = in.mass,
          .airfieldPressure = in.pressure,
          .airTemperature = in.temperature,
          .headWind = in.headWind,
          .receiverDistance = in.distance,
          .receiverOffset = in.offset,
          .flapAngle = in.flaps};
}

template <double kStartMass, double kStartDistance>
ExpectedNoiseResult RunExpectedNoise(const NoiseInputFrom<kStartMass, kStartDistance>& in,
                                     const NomogramSource& data = NoiseFixtureSource()) {
  return ExpectedTakeoffNoise(data, TakeoffOf(in));
}

template <double kStartMass, double kStartDistance>
NoiseLimitedResult RunSetNoise(const NoiseInputFrom<kStartMass, kStartDistance>& in,
                               const NomogramSource& data = NoiseFixtureSource()) {
  return NoiseLimitedTakeoff(data, TakeoffOf(in), in.setLevel);
}
