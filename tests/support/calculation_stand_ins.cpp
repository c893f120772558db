/*
 * Builds a set of calculations that compute nothing: each one hands back the result held in the
 * script. The lambdas hold the script by reference and read it when called, so a test may change a
 * result between two calls, and reads the notes from the same object afterwards.
 */
#include "calculation_stand_ins.h"

#include "nomogram/protocol.h"

Calculations StandIns(Script& s) {
  Calculations c;
  c.runwayLimitedTakeoffMass = [&s](const NomogramSource&, ProtocolSink& protocol, const RunwayLimitedInputs& in) {
    s.calls.push_back("runway");
    s.runwayLengthSeen = in.runwayLength;
    s.categorySeen = in.runwayCategory;
    s.depthCodeSeen = in.depthCode;
    protocol.Line("runway");
    return s.runway;
  };
  c.obstacleLimitedMass = [&s](const NomogramSource&, ProtocolSink& protocol, const ObstacleInputs& in) {
    s.calls.push_back("obstacle");
    s.altitudeSeen = in.pressureAltitude;
    protocol.Line("obstacle");
    return s.obstacle;
  };
  c.takeoffSpeeds = [&s](const NomogramSource&, ProtocolSink& protocol, const TakeoffSpeedsInputs& in) {
    s.calls.push_back("speeds");
    // Landing speeds write this same field, so after both have run it holds the mass of the later
    // call.
    s.actualMassSeen = in.actualTakeoffMass;
    s.correctedAsdaSeen = in.correctedAsda;
    s.packedXSeen = in.packedX;
    protocol.Line("speeds");
    return s.speeds;
  };
  c.maxLandingMass = [&s](const NomogramSource&, ProtocolSink& protocol, const MaxLandingMassInputs& in) {
    s.calls.push_back("landing");
    s.alternateSeen = in.alternateAirfield;
    // Shared with the runway calculation in the same way.
    s.depthCodeSeen = in.depthCode;
    protocol.Line("landing");
    return s.landing;
  };
  // Leaves the protocol untouched, though the call is noted.
  c.landingSpeeds = [&s](const NomogramSource&, ProtocolSink&, const LandingSpeedsInputs& in) {
    s.calls.push_back("landingSpeeds");
    s.actualMassSeen = in.actualLandingMass;
    return s.landingSpeeds;
  };
  // The two noise calculations leave no trace in calls or in the protocol.
  c.expectedTakeoffNoise = [&s](const NomogramSource&, const NoiseTakeoffInputs&) { return s.noise; };
  c.noiseLimitedTakeoff = [&s](const NomogramSource&, const NoiseTakeoffInputs&, double) { return s.noiseLimit; };
  return c;
}
