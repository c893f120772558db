#pragma once
// Pieces of the landing calculations kept apart for readability; used only
// inside the landing library.
#include <cstdint>

#include "nomogram/calc_types.h"
#include "nomogram/nomogram_file.h"
#include "nomogram/protocol.h"

// Permissible ground speed at the start of braking, km/h, by the air
// temperature: the higher steps win (255, above 30 C 240, above 35 C 225,
// above 40 C 210).
inline double PermissibleBrakingGroundSpeed(double airTemperature) {
  double speed = 255.0;
  if (airTemperature > 30.0) speed = 240.0;
  if (airTemperature > 35.0) speed = 225.0;
  if (airTemperature > 40.0) speed = 210.0;
  return speed;
}

// The protocol header of the maximum landing mass: the conditions as the
// calculation uses them (head wind after its cap, friction after its cap,
// altitude after its clamp at 0).
struct LandingProtocolConditions {
  double runwayLength;
  double airfieldPressure;
  double airTemperature;
  double headWind;
  double crossWind;
  double frictionCoefficient;
  double runwaySlope;
  RunwayCategory runwayCategory;
  std::uint8_t depthCode;
  double altitude;
};
void WriteLandingConditions(ProtocolSink& protocol, const LandingProtocolConditions& c);

// The landing distance corrected for the runway state (friction already
// limited to 0.6 by the caller).
double RunwayStateCorrectedDistance(const NomogramFile& file, double distance, const RunwayCondition& runway);

// The wind along the runway (m/s, head wind positive, already capped at
// 20 m/s) and the runway slope (%), named at the call.
struct WindAndSlope {
  double headWind;
  double runwaySlope;
};

// The landing distance corrected for the head or tail wind and the runway
// slope.
double WindAndSlopeCorrectedDistance(double distance, const WindAndSlope& along);
