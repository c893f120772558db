#pragma once
// Takeoff performance: the runway-limited maximum takeoff mass (with the
// distance nomograms of parameters D and R inside it), the obstacle-limited
// mass and the takeoff speeds. Each is a plain function of its inputs (in the
// flight manual's order), the data file and the protocol sink; results come
// back in a struct that carries the manual's names. Nothing is kept between
// calls. A file error throws FileIoError (platform/files/file_error.h).
#include <cstdint>
#include <string_view>

#include "nomogram/calc_types.h"
#include "nomogram/nomogram_file.h"
#include "nomogram/protocol.h"

// The flap settings of a takeoff: 15, 20, 25 and 30 degrees.
bool IsTakeoffFlapSetting(std::uint8_t flapAngle);

struct RunwayLimitedResult {
  CalcError calcError = kCalcOk;
  double maxMass = 0.0;        // t; the mass chain takes it as startLimitedMass
  double correctedAsda = 0.0;  // m; handed on to TakeoffSpeeds unchanged
  double packedX = 0.0;        // round(10 Xd) + round(10 Xr) * 0.0001; handed on unchanged
  MassLimitReason massLimitReason = kLimitStructural;
};

// The start conditions of the runway-limited mass, as entered (distances in
// m, slope in %, temperature in degrees C, winds in m/s, pressure in mm Hg).
// Callers name every field (designated initializers), so two conditions
// cannot change places unseen. depthCode is the depth of precipitation in
// whole mm, plus 100 when the air conditioning is on.
struct RunwayLimitedInputs {
  double runwayLength;
  double stopwayLength;
  double clearwayLength;
  double runwaySlope;
  double airTemperature;
  double headWind;
  double crossWind;
  double airfieldPressure;
  double frictionCoefficient;
  RunwayCategory runwayCategory;
  std::uint8_t depthCode;
  std::uint8_t flapAngle;
};

// Maximum takeoff mass by the start conditions.
RunwayLimitedResult RunwayLimitedTakeoffMass(const NomogramSource& data, ProtocolSink& protocol,
                                             const RunwayLimitedInputs& in);

enum class ObstacleOutcome : std::uint8_t {
  kOk,
  kSearchFailed,     // the obstacle curve could not be inverted: callers treat it as code 7
  kImpossibleFlaps,  // a flap angle other than 15, 20, 25, 30: an internal fault
};

// What the program shows for kImpossibleFlaps before it waits for a key and ends.
inline constexpr std::string_view kObstacleFlapFaultText = "Сам не знаю, как у Вас получились такие закрылки";

struct ObstacleResult {
  ObstacleOutcome outcome = ObstacleOutcome::kOk;
  double obstacleLimitedMass = 0.0;  // t; meaningful only with kOk
};

// The obstacle and the conditions it is cleared in: the pressure altitude in
// m (as derived, not limited at 0), the obstacle's height above the runway
// and its distance from the start point in m.
struct ObstacleInputs {
  std::uint8_t flapAngle;
  double airTemperature;
  double pressureAltitude;
  double headWind;
  double obstacleHeight;
  double obstacleDistance;
};

// Largest takeoff mass that clears an obstacle of the given height at the
// given distance from the start point.
ObstacleResult ObstacleLimitedMass(const NomogramSource& data, ProtocolSink& protocol, const ObstacleInputs& in);

struct TakeoffSpeedsResult {
  CalcError calcError = kCalcOk;
  double speedV1 = 0.0;  // decision speed, km/h
  double speedVR = 0.0;  // nose-wheel lift-off speed
  double speedV2 = 0.0;  // safe takeoff speed
  double speedV4 = 0.0;  // speed with the high-lift devices retracted
};

// The actual mass in t, and what the runway-limited mass hands on for it
// (RunwayLimitedResult::correctedAsda and packedX, unchanged).
struct TakeoffSpeedsInputs {
  double actualTakeoffMass;
  double correctedAsda;
  double packedX;
  std::uint8_t flapAngle;
};

TakeoffSpeedsResult TakeoffSpeeds(const NomogramSource& data, ProtocolSink& protocol, const TakeoffSpeedsInputs& in);
