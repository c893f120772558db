#pragma once
// The distance nomograms of the runway-limited takeoff mass: the available
// distances corrected for flaps, slope and wind, parameter D (from TODA and
// ASDA) and parameter R (from TORA and ASDA) each with its ratio V1/VR, points
// outside a nomogram's grid brought back onto its edge, and the masses MD and
// MR that reach D and R at the atmospheric chart values Xd and Xr.
#include <cstdint>

#include "nomogram/calc_types.h"
#include "nomogram/nomogram_file.h"
#include "nomogram/protocol.h"

struct DistanceConditions {
  double tora = 0.0;  // TORA', m, after the runway-surface correction
  double toda = 0.0;  // TODA', m
  double asda = 0.0;  // ASDA', m
  std::uint8_t flapAngle = 30;
  double runwaySlope = 0.0;           // %
  double headWind = 0.0;              // m/s, head wind positive, at most 20
  double altitude = 0.0;              // H, pressure altitude limited below at 0, m
  double temperatureDeviation = 0.0;  // dT from the standard atmosphere, at least -30
  bool airConditioning = false;
};

struct DistanceParameters {
  CalcError calcError = kCalcOk;  // 1 or 7 on failure; the fields below are then not to be used
  double correctedAsda = 0.0;     // ASDA3, set once the ASDA corrections are done
  double massD = 0.0;             // MD, t
  double speedRatioD = 0.0;       // VD, V1/VR by D
  double xd = 0.0;                // chart value X of D
  double massR = 0.0;             // MR, t
  double speedRatioR = 0.0;       // VR, V1/VR by R
  double xr = 0.0;                // chart value X of R
};

// Runs the D block, then (when D succeeded) the R block, appending their
// protocol lines. The file must be open; it is not closed here.
DistanceParameters DistanceNomograms(const NomogramFile& file, ProtocolSink& protocol,
                                     const DistanceConditions& conditions);
