#pragma once
// Noise: the expected ground noise of a takeoff, and the takeoff at a set
// noise level. Plain functions of their inputs (in the flight manual's
// order) and the data file; they write no protocol. Nothing is kept between
// calls. A file error throws FileIoError.
#include <cstdint>
#include <string_view>

#include "nomogram/calc_types.h"
#include "nomogram/nomogram_file.h"

// What the program shows when a flap angle other than 15, 20, 25, 30 reaches
// the noise calculation (an internal fault); it then waits for a key, and the
// calculation ends with code 7.
inline constexpr std::string_view kNoiseFlapFaultText = "Неясно,почему такие закрылки";

// The air temperatures the noise charts cover, as deviations from the
// standard temperature of the airfield, and the receiver distances along the
// track: for the expected noise and for the takeoff at a set level.
struct NoiseChartBand {
  double lowest, highest;
};
inline constexpr NoiseChartBand kExpectedNoiseIsaBand{-30, 20};      // degrees C; colder computed as -30
inline constexpr NoiseChartBand kNoiseLimitIsaBand{-10, 20};         // degrees C
inline constexpr NoiseChartBand kExpectedNoiseReceiverBand{2000, 11000};  // m
inline constexpr NoiseChartBand kNoiseLimitReceiverBand{5000, 10000};     // m

struct ExpectedNoiseResult {
  CalcError calcError = kCalcOk;
  bool flapFault = false;      // the internal fault above (calcError is then 7)
  double flyoverHeight = 0.0;  // m
  double noiseLevel = 0.0;     // dBA
};

// The takeoff both noise calculations start from: its mass in t, the
// airfield's pressure (mm Hg), temperature (degrees C) and head wind (m/s),
// and where the receiver stands (m along the track and off it). Callers name
// every field.
struct NoiseTakeoffInputs {
  double noiseTakeoffMass;
  double airfieldPressure;
  double airTemperature;
  double headWind;
  double receiverDistance;
  double receiverOffset;
  std::uint8_t flapAngle;
};

ExpectedNoiseResult ExpectedTakeoffNoise(const NomogramSource& data, const NoiseTakeoffInputs& in);

struct NoiseLimitedResult {
  CalcError calcError = kCalcOk;
  double throttleHeight = 0.0;  // m
  double engineMode = 0.0;      // fraction of nominal
  double rotorSpeed = 0.0;      // percent
  double noiseLevel = 0.0;      // expected level, dBA (holds the set level until computed)
  double maxNoiseMass = 0.0;    // t
  bool noiseEnsured = true;
};

// The same takeoff at a set noise level (dBA) at the receiver.
NoiseLimitedResult NoiseLimitedTakeoff(const NomogramSource& data, const NoiseTakeoffInputs& in, double setNoiseLevel);
