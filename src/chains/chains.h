#pragma once
// The calculation chains as the result screens run them, for every user of
// the calculations: the screens, the table, the chart and the batch program.
// Each is a plain function of the held conditions, the data source, a
// protocol sink and the calculations to call; it stops at the first failure
// and returns what it computed. The chains never draw and never ask: where a
// screen takes a value from the user between two steps (the actual mass),
// the chain is split there and the caller passes the value on.
#include <cstdint>

#include "nomogram/calc_types.h"
#include "nomogram/nomogram_file.h"
#include "nomogram/protocol.h"
#include "chains/calculations.h"
#include "chains/held_conditions.h"

// The obstacle-limited mass when there is no obstacle: above any takeoff mass.
inline constexpr double kNoObstacleMass = 300;

// The start-limited mass: the smaller of the runway-limited and the
// obstacle-limited masses, a tie keeping the runway-limited one.
double StartLimitedMass(double runwayLimitedMass, double obstacleLimitedMass);

// The mass the result screens offer: the maximum to 0.1 t, a half going to
// the even tenth.
double OfferedMass(double maxMass);

// The two steps of the takeoff mass one at a time, with the rule every chain
// applies: a result that is not a finite number is code 7 (for the obstacle,
// a failed search). The mass chain runs them in order; the table's cells
// run them as its rules say.
RunwayLimitedResult RunRunwayLimitedMassStep(const HeldConditions& conditions, const NomogramSource& data,
                                             ProtocolSink& protocol, const Calculations& calculations);
ObstacleResult RunObstacleLimitedMassStep(const HeldConditions& conditions, const NomogramSource& data,
                                          ProtocolSink& protocol, const Calculations& calculations);

struct TakeoffMassChain {
  CalcError calcError = kCalcOk;  // of the first failed step; 7 for a failed obstacle search
  RunwayLimitedResult runway;     // the runway-limited mass, always computed
  bool obstacleComputed = false;  // an obstacle was entered and its calculation ran
  bool obstacleFlapFault = false; // the obstacle calculation met a flap angle it has no nomogram for
  double obstacleLimitedMass = kNoObstacleMass;  // t; kNoObstacleMass without an obstacle
  double startLimitedMass = 0;    // t; the smaller mass (a tie keeps the runway-limited one)
  double offeredMass = 0;         // t; OfferedMass(startLimitedMass)
};

// The runway-limited mass and, when an obstacle is entered and the first
// succeeded, the obstacle-limited mass; then the smaller of the two.
TakeoffMassChain RunTakeoffMassChain(const HeldConditions& conditions, const NomogramSource& data,
                                     ProtocolSink& protocol, const Calculations& calculations);

// The takeoff speeds for the actual mass, with the values the mass chain
// handed on (it must have succeeded).
TakeoffSpeedsResult RunTakeoffSpeedsChain(const HeldConditions& conditions, const TakeoffMassChain& mass,
                                          double actualTakeoffMass, const NomogramSource& data,
                                          ProtocolSink& protocol, const Calculations& calculations);

struct LandingMassChain {
  CalcError calcError = kCalcOk;
  double maxLandingMass = 0;  // t
  double offeredMass = 0;     // t; OfferedMass(maxLandingMass)
};

// The maximum landing mass; alternateAirfield is entered anew on every visit
// of the landing screen, so it is not a held condition.
LandingMassChain RunLandingMassChain(const HeldConditions& conditions, bool alternateAirfield,
                                     const NomogramSource& data, ProtocolSink& protocol,
                                     const Calculations& calculations);

LandingSpeedsResult RunLandingSpeedsChain(const HeldConditions& conditions, double actualLandingMass,
                                          const NomogramSource& data, ProtocolSink& protocol,
                                          const Calculations& calculations);

// The expected ground noise of a takeoff of noiseTakeoffMass; writes no protocol.
ExpectedNoiseResult RunExpectedNoiseChain(const HeldConditions& conditions, const NomogramSource& data,
                                          const Calculations& calculations);

// The takeoff at the set noise level; writes no protocol.
NoiseLimitedResult RunNoiseLimitChain(const HeldConditions& conditions, const NomogramSource& data,
                                      const Calculations& calculations);
