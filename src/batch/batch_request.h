#pragma once
// One request of the batch program: the task and the conditions it is
// computed for. Conditions carry the names and the initial values of the
// interactive program's held conditions; a field the request leaves out
// keeps its initial value. The values the input screens derive (pressure
// altitude, runway category, depth code) are derived here the same way
// unless the request gives them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "nomogram/calc_types.h"
#include "nomogram/nomogram_file.h"

enum class BatchTask : std::uint8_t { kTakeoff, kLanding, kNoise, kNoiseLimit };

// "takeoff", "landing", "noise", "noiseLimit".
std::string_view TaskName(BatchTask task);

struct BatchRequest {
  BatchTask task = BatchTask::kTakeoff;

  double runwayLength = 2500;
  double stopwayLength = 200;
  double clearwayLength = 0;
  double airfieldPressure = 760;
  double airTemperature = 15;
  double headWind = 0;
  double crossWind = 0;
  int runwayState = 1;
  double precipitationDepth = 0;
  double frictionCoefficient = 0.7;
  bool airConditioningOn = true;
  double runwaySlope = 0;
  std::uint8_t flapAngle = 30;
  bool obstaclePresent = false;
  double obstacleHeight = 100;
  double obstacleDistance = 5000;
  double noiseTakeoffMass = 210;
  double receiverDistance = 10000;
  double receiverOffset = 0;
  double setNoiseLevel = 90;
  bool alternateAirfield = false;

  // The mass the result screen would take from the user; when absent, the
  // mass it offers (the maximum to 0.1 t).
  std::optional<double> actualTakeoffMass;
  std::optional<double> actualLandingMass;

  // Derived from the conditions above unless the request gives them.
  double pressureAltitude = 0;
  RunwayCategory runwayCategory = 0;
  std::uint8_t depthCode = 0;

  std::string dataFile = kNomogramFileName;
};

// Either a request or what is wrong with the line, naming the field.
struct ParsedRequest {
  std::optional<BatchRequest> request;
  std::string error;
};

// Parses one line of JSON text into a request. The error, when there is one,
// names the first bad field of the line (a syntax error anywhere wins); it
// does not carry the line number (the caller adds it).
ParsedRequest ParseBatchRequest(std::string_view line);

// The depth code the input screens form: the integer part of the depth for
// the states that ask for it (5 to 7), else 0; plus 100 for a takeoff with the
// air conditioning on. Empty when it does not fit the byte the calculations
// take.
std::optional<std::uint8_t> DerivedDepthCode(BatchTask task, int runwayState, double precipitationDepth,
                                             bool airConditioningOn);
