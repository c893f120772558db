// One report on one runway in perfcalc (the wind by direction and speed)
// and perfcalc_wc (the wind as whole components): the masses differ only
// by the components' rounding, and perfcalc_wc's is never the higher.
#include <gtest/gtest.h>

#include "chains/chains.h"
#include "chains/derived_conditions.h"
#include "sources/conditions_fill.h"

namespace {

Runway TestRunway(double heading) {
  Runway r;
  r.icao = "ZZZZ";
  r.designator = "24L";
  r.heading = heading;
  r.variation = 9.5;
  r.length = 3000;
  r.stopway = 150;
  r.clearway = 150;
  r.elevation = 185;
  return r;
}

struct Masses {
  double takeoff;
  double landing;
};

Masses MassesOf(const FilledConditions& fromRunway, const FilledConditions& fromReport, bool windAsComponents) {
  HeldConditions held;
  ApplyFilledConditions(fromRunway, windAsComponents, held);
  ApplyFilledConditions(fromReport, windAsComponents, held);
  const NomogramSource data{PERFCALC_BUNDLED_DATA, nullptr};
  NullProtocol protocol;
  const Calculations calculations;
  HeldConditions takeoff = held;
  const DerivedConditions forTakeoff = DeriveConditions(takeoff, TakeoffOrLanding::kTakeoff, held.precipitationDepth);
  takeoff.runwayCategory = forTakeoff.runwayCategory;
  takeoff.depthCode = static_cast<std::uint8_t>(forTakeoff.depthCode);
  const TakeoffMassChain mass = RunTakeoffMassChain(takeoff, data, protocol, calculations);
  HeldConditions landing = held;
  const DerivedConditions forLanding = DeriveConditions(landing, TakeoffOrLanding::kLanding, held.precipitationDepth);
  landing.runwayCategory = forLanding.runwayCategory;
  landing.depthCode = static_cast<std::uint8_t>(forLanding.depthCode);
  const LandingMassChain landed = RunLandingMassChain(landing, false, data, protocol, calculations);
  EXPECT_EQ(mass.calcError, kCalcOk);
  EXPECT_EQ(landed.calcError, kCalcOk);
  return {mass.startLimitedMass, landed.maxLandingMass};
}

}  // namespace

TEST(TwoPrograms, OneReportGivesMassesThatDifferOnlyByRounding) {
  struct Case {
    double heading;
    const char* report;
  };
  const Case cases[] = {
      {242, "METAR ZZZZ 251200Z 23008MPS 9999 M02/M05 Q1008 R24L/190050"},  // 6.86 head, 1.40 cross as in the field
      {242, "METAR ZZZZ 251200Z 21007MPS 9999 15/05 Q1008"},
      {242, "METAR ZZZZ 251200Z 08004MPS 9999 25/05 QFE735"},               // a tail wind
      {242, "METAR ZZZZ 251200Z 25210MPS 9999 M10/M15 Q1020"},              // along the runway: whole parts
      {62, "METAR ZZZZ 251200Z 10006MPS 9999 05/01 Q0995"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.report);
    const Runway runway = TestRunway(c.heading);
    const FilledConditions fromRunway = ConditionsFromRunway(runway);
    const FilledConditions fromReport =
        ConditionsFromReport(DecodeWeatherReport(c.report, ReportContextOf(&runway)), &runway);
    const Masses byDirection = MassesOf(fromRunway, fromReport, false);
    const Masses byComponents = MassesOf(fromRunway, fromReport, true);
    EXPECT_LE(byComponents.takeoff, byDirection.takeoff);
    EXPECT_LE(byComponents.landing, byDirection.landing);
    // Under a whole metre per second of head wind apart: a few tonnes at most.
    EXPECT_LT(byDirection.takeoff - byComponents.takeoff, 3.0);
    EXPECT_LT(byDirection.landing - byComponents.landing, 3.0);
  }
}
