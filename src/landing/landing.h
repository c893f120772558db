#pragma once
// Landing performance: the maximum landing mass and the landing speeds.
// Plain functions of their inputs (in the flight manual's order), the data
// file and the protocol sink; results in a struct with the manual's names.
// Nothing is kept between calls. A file error throws FileIoError.
#include <cstdint>

#include "nomogram/calc_types.h"
#include "nomogram/nomogram_file.h"
#include "nomogram/protocol.h"

// Deep water, deep slush and deep dry snow (categories 5, 8 and 11) forbid a
// landing.
bool LandingProhibitedOn(RunwayCategory category);

struct MaxLandingMassResult {
  CalcError calcError = kCalcOk;
  double maxLandingMass = 0.0;  // t; also left here with code 7 (below 120 t)
};

// The landing conditions as entered (length in m, slope in %, temperature in
// degrees C, winds in m/s, pressure in mm Hg). Callers name every field.
// depthCode: depth of precipitation in whole mm (for the protocol only).
struct MaxLandingMassInputs {
  double runwayLength;
  double runwaySlope;
  double airTemperature;
  double headWind;
  double crossWind;
  double airfieldPressure;
  double frictionCoefficient;
  RunwayCategory runwayCategory;
  bool alternateAirfield;
  std::uint8_t depthCode;
};

MaxLandingMassResult MaxLandingMass(const NomogramSource& data, ProtocolSink& protocol,
                                    const MaxLandingMassInputs& in);

struct LandingSpeedsResult {
  CalcError calcError = kCalcOk;
  double approachSpeed = 0.0;    // km/h
  double maxBrakingSpeed = 0.0;  // km/h; not written with code 4
};

// The actual landing mass in t and the airfield's conditions.
struct LandingSpeedsInputs {
  double actualLandingMass;
  double airfieldPressure;
  double airTemperature;
  double headWind;
};

LandingSpeedsResult LandingSpeeds(const NomogramSource& data, ProtocolSink& protocol, const LandingSpeedsInputs& in);

// The fixed third-order correction of the braking speed (subtracted from it),
// of ground speed V in km/h and altitude H in m.
double BrakingSpeedCorrection(double groundSpeed, double altitude);
