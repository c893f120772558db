/*
 * Builds a set of calculations from lambdas that share one Script by reference. A test puts the
 * results into the script, runs the code under test with the set, then reads back the order of
 * calls and the arguments seen. Results are copied out at the moment of the call, so a script
 * changed between two calls changes the next answer.
 */
#include "calculation_stand_ins.h"

#include "nomogram/protocol.h"

Calculations StandIns(Script& s) {
  Calculations c;
  c.runwayLimitedTakeoffMass = [&s](const NomogramSource&, ProtocolSink& protocol, double runwayLength, double,
                                    double, double, double, double, double, double, double, RunwayCategory category,
                                    std::uint8_t depthCode, std::uint8_t) {
    s.calls.push_back("runway");
    s.runwayLengthSeen = runwayLength;
    s.categorySeen = category;
    s.depthCodeSeen = depthCode;
    protocol.Line("runway");
    return s.runway;
  };
  c.obstacleLimitedMass = [&s](const NomogramSource&, ProtocolSink& protocol, std::uint8_t, double, double altitude,
                               double, double, double) {
    s.calls.push_back("obstacle");
    s.altitudeSeen = altitude;
    protocol.Line("obstacle");
    return s.obstacle;
  };
  c.takeoffSpeeds = [&s](const NomogramSource&, ProtocolSink& protocol, double mass, double correctedAsda,
                         double packedX, std::uint8_t) {
    s.calls.push_back("speeds");
    s.actualMassSeen = mass;
    s.correctedAsdaSeen = correctedAsda;
    s.packedXSeen = packedX;
    protocol.Line("speeds");
    return s.speeds;
  };
  c.maxLandingMass = [&s](const NomogramSource&, ProtocolSink& protocol, double, double, double, double, double,
                          double, double, RunwayCategory, bool alternate, std::uint8_t depthCode) {
    s.calls.push_back("landing");
    s.alternateSeen = alternate;
    s.depthCodeSeen = depthCode;
    protocol.Line("landing");
    return s.landing;
  };
  // Writes nothing to the protocol it is given, so only the list of calls shows that it ran. The
  // mass goes into the same field as the takeoff mass.
  c.landingSpeeds = [&s](const NomogramSource&, ProtocolSink&, double mass, double, double, double) {
    s.calls.push_back("landingSpeeds");
    s.actualMassSeen = mass;
    return s.landingSpeeds;
  };
  c.expectedTakeoffNoise = [&s](const NomogramSource&, double, double, double, double, double, double,
                                std::uint8_t) { return s.noise; };
  c.noiseLimitedTakeoff = [&s](const NomogramSource&, double, double, double, double, double, double, std::uint8_t,
                               double) { return s.noiseLimit; };
  return c;
}
