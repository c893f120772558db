// The figures a crew would expect of a four-engine wide-body of the type's
// class, at reference points. Conditions not named are the program's
// initial ones: dry, calm, 760 mm Hg, 15 degrees, flaps 30, air conditioning
// on, stopway 200 m, clearway 0, no obstacle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "bundled_data.h"
#include "nomogram/atmosphere.h"

namespace {

// Builds a case by value from the program's initial conditions and lets the callback alter just
// the fields a row names, so two cases differ only in what their lambdas set. With no callback the
// case stays untouched; the null check is needed because calling an empty std::function throws.
TakeoffCase Takeoff(const std::function<void(TakeoffCase&)>& change = nullptr) {
  TakeoffCase c;
  if (change) change(c);
  return c;
}

// EXPECT rather than ASSERT, since a fatal assertion can't be used in a function that returns a
// value. After a failed calculation the mass is still returned and the caller's range check runs
// on it too, so one cause can give two failures.
double TakeoffMass(const TakeoffCase& c) {
  const RunwayLimitedResult r = RunTakeoff(c);
  EXPECT_EQ(r.calcError, kCalcOk);
  return r.maxMass;
}

// The takeoff speeds at a mass on a long dry runway.
TakeoffSpeedsResult SpeedsAt(double mass, std::uint8_t flaps) {
  // The speeds calculation takes the runway result as well as the case, so the runway calculation
  // has to run first, with the same flaps. The mass is passed separately and need not be the
  // maximum mass in that result.
  const TakeoffCase c = Takeoff([&](TakeoffCase& t) {
    t.runwayLength = 4000;
    t.flapAngle = flaps;
  });
  const RunwayLimitedResult r = RunTakeoff(c);
  EXPECT_EQ(r.calcError, kCalcOk);
  const TakeoffSpeedsResult s = RunTakeoffSpeeds(c, r, mass);
  EXPECT_EQ(s.calcError, kCalcOk);
  return s;
}

double LandingMass(double runway, bool alternate) {
  LandingCase c;
  c.runwayLength = runway;
  c.alternateAirfield = alternate;
  const MaxLandingMassResult r = RunLanding(c);
  EXPECT_EQ(r.calcError, kCalcOk);
  return r.maxLandingMass;
}

// Calls the speeds step directly with a given mass instead of going through RunLanding, so no
// runway length enters into the figure.
double ApproachSpeedAt(double mass) {
  NullProtocol protocol;
  return LandingSpeeds(BundledData(), protocol,
                       {.actualLandingMass = mass, .airfieldPressure = 760, .airTemperature = 15, .headWind = 0})
      .approachSpeed;
}

// 200 t, flaps 30, a receiver 6500 m from the start.
NoiseCase ReferenceNoise(double offset = 0) {
  NoiseCase c;
  c.noiseTakeoffMass = 200;
  c.receiverDistance = 6500;
  c.receiverOffset = offset;
  return c;
}

// The noise under the path uses offset 0 and the noise to the side 450. Everything else is equal,
// so their difference shows the effect of the offset alone.
ExpectedNoiseResult ExpectedAt(double offset) {
  const ExpectedNoiseResult r = RunExpectedNoise(ReferenceNoise(offset));
  EXPECT_EQ(r.calcError, kCalcOk);
  return r;
}

// The entered mass is 200 t. The maximum mass for 90 dBA is a separate output, which may lie on
// either side of it.
NoiseLimitedResult AtNinetyDecibels() {
  const NoiseLimitedResult r = RunNoiseLimited(ReferenceNoise(), 90);
  EXPECT_EQ(r.calcError, kCalcOk);
  return r;
}

// Uses the unchanged initial conditions, the same as the calm baseline, so the two masses can be
// subtracted. Both obstacles used satisfy 15.5 h + 1200 <= distance: 50 m needs 1975 of its 6000
// m, and 300 m needs 5850 of its 8000 m.
double ObstacleMass(double height, double distance) {
  const ObstacleResult r = RunObstacle(Takeoff(), height, distance);
  EXPECT_EQ(r.outcome, ObstacleOutcome::kOk);
  return r.obstacleLimitedMass;
}

// One row of the table. The value is a function, so nothing is calculated until the loop reaches
// the row. Both bounds are inclusive: equal bounds, as for the 175 t landing mass, demand that
// exact value, while 0.1 to 100 tests little more than the sign of a difference.
struct Figure {
  std::string what;
  std::function<double()> value;
  double low;
  double high;
};

TEST(ReferencePoints, FiguresLieInTheirRanges) {
  // The shared baseline, calculated once. Losses are written as calm minus changed and gains as
  // changed minus calm, so an effect in the expected direction is positive: 190 t falling to 180 t
  // is a loss of 10. The rows capture it by reference, so it must outlive the table.
  const double calm = TakeoffMass(Takeoff());
  const std::vector<Figure> figures = {
      {"takeoff mass, runway 3000 m",
       [] { return TakeoffMass(Takeoff([](TakeoffCase& c) { c.runwayLength = 3000; })); }, 205, 215},
      {"takeoff mass, runway 2500 m", [&] { return calm; }, 180, 200},
      {"takeoff mass, runway 2000 m",
       [] { return TakeoffMass(Takeoff([](TakeoffCase& c) { c.runwayLength = 2000; })); }, 145, 170},
      {"loss at 35 degrees, 2500 m",
       [&] { return calm - TakeoffMass(Takeoff([](TakeoffCase& c) { c.airTemperature = 35; })); }, 5, 15},
      {"loss with 5 m/s tail wind, 2500 m",
       [&] { return calm - TakeoffMass(Takeoff([](TakeoffCase& c) { c.headWind = -5; })); }, 5, 15},
      {"gain with 10 m/s head wind, 2500 m",
       [&] { return TakeoffMass(Takeoff([](TakeoffCase& c) { c.headWind = 10; })) - calm; }, 3, 10},
      {"loss on a wet runway, 2500 m",
       [&] {
         // The surface state and the friction coefficient are separate inputs, so a wet runway
         // needs both set.
         return calm - TakeoffMass(Takeoff([](TakeoffCase& c) {
                  c.runwayState = 3;
                  c.frictionCoefficient = 0.5;
                }));
       },
       0.5, 60},
      {"takeoff mass, 674 mm Hg, 30 degrees, 3500 m",
       [] {
         return TakeoffMass(Takeoff([](TakeoffCase& c) {
           c.airfieldPressure = 674;
           c.airTemperature = 30;
           c.runwayLength = 3500;
         }));
       },
       170, 195},
      {"V1 at 200 t", [] { return SpeedsAt(200, 30).speedV1; }, 250, 275},
      {"VR at 200 t", [] { return SpeedsAt(200, 30).speedVR; }, 265, 285},
      {"V2 at 200 t", [] { return SpeedsAt(200, 30).speedV2; }, 285, 305},
      {"speed retracted at 200 t", [] { return SpeedsAt(200, 30).speedV4; }, 360, 420},
      {"VR at 150 t", [] { return SpeedsAt(150, 30).speedVR; }, 230, 245},
      {"V2 at 150 t", [] { return SpeedsAt(150, 30).speedV2; }, 245, 260},
      {"VR flaps 15 over flaps 30, 200 t", [] { return SpeedsAt(200, 15).speedVR - SpeedsAt(200, 30).speedVR; }, 10,
       25},
      {"V2 flaps 15 over flaps 30, 200 t", [] { return SpeedsAt(200, 15).speedV2 - SpeedsAt(200, 30).speedV2; }, 10,
       25},
      {"VR flaps 15 over flaps 30, 150 t", [] { return SpeedsAt(150, 15).speedVR - SpeedsAt(150, 30).speedVR; }, 10,
       25},
      {"V2 flaps 15 over flaps 30, 150 t", [] { return SpeedsAt(150, 15).speedV2 - SpeedsAt(150, 30).speedV2; }, 10,
       25},
      {"obstacle 50 m at 6000 m over the runway mass", [&] { return ObstacleMass(50, 6000) - calm; }, 0.1, 100},
      {"obstacle 300 m at 8000 m", [] { return ObstacleMass(300, 8000); }, 150, 190},
      {"runway mass over obstacle 300 m at 8000 m", [&] { return calm - ObstacleMass(300, 8000); }, 0.1, 100},
      {"landing mass, runway 3000 m", [] { return LandingMass(3000, false); }, 175, 175},
      {"landing mass, runway 2500 m", [] { return LandingMass(2500, false); }, 160, 175},
      {"landing mass, runway 2000 m", [] { return LandingMass(2000, false); }, 125, 150},
      {"alternate over destination, 2000 m", [] { return LandingMass(2000, true) - LandingMass(2000, false); }, 0.1,
       50},
      {"alternate over destination, 2500 m", [] { return LandingMass(2500, true) - LandingMass(2500, false); }, 0.1,
       50},
      {"approach speed at 175 t", [] { return ApproachSpeedAt(175); }, 255, 275},
      {"approach speed at 130 t", [] { return ApproachSpeedAt(130); }, 225, 245},
      {"flyover height, 200 t at 6500 m", [] { return ExpectedAt(0).flyoverHeight; }, 350, 600},
      {"noise under the path", [] { return ExpectedAt(0).noiseLevel; }, 88, 100},
      {"noise 450 m to the side, less than under the path",
       [] { return ExpectedAt(0).noiseLevel - ExpectedAt(450).noiseLevel; }, 2, 6},
      {"engine setting for 90 dBA", [] { return AtNinetyDecibels().engineMode; }, 0.8, 1.0},
      {"rotor speed for 90 dBA", [] { return AtNinetyDecibels().rotorSpeed; }, 85, 100},
      {"throttle height for 90 dBA", [] { return AtNinetyDecibels().throttleHeight; }, 200, 500},
      {"maximum mass for 90 dBA", [] { return AtNinetyDecibels().maxNoiseMass; }, 170, 220},
  };
  for (const Figure& f : figures) {
    // Evaluated once and kept, because each call runs the calculations again. The checks are
    // non-fatal, so a figure out of range is still printed and the remaining rows still run.
    const double v = f.value();
    EXPECT_GE(v, f.low) << f.what;
    EXPECT_LE(v, f.high) << f.what;
    std::printf("  %-52s %8.2f   (%g .. %g)\n", f.what.c_str(), v, f.low, f.high);
  }
}

// Unlike a figure, a row holds finished conditions. Several reasons are listed where more than one
// limit is acceptable.
struct Limitation {
  std::string what;
  TakeoffCase conditions;
  std::vector<int> reasons;  // any of these
};

TEST(ReferencePoints, LimitationsAreTheExpectedOnes) {
  const std::vector<Limitation> limitations = {
      {"runway 3500 m: structural", Takeoff([](TakeoffCase& c) { c.runwayLength = 3500; }), {kLimitStructural}},
      {"runway 2500 m: parameter D or R", Takeoff(), {kLimitParameterD, kLimitParameterR}},
      {"674 mm Hg, 30 degrees, 3500 m: climb gradient",
       Takeoff([](TakeoffCase& c) {
         c.airfieldPressure = 674;
         c.airTemperature = 30;
         c.runwayLength = 3500;
       }),
       {kLimitClimbGradient}},
      {"674 mm Hg, 33 degrees, 4000 m, 5 m/s tail wind, flaps 15, no air conditioning: tyre speed",
       Takeoff([](TakeoffCase& c) {
         c.airfieldPressure = 674;
         c.airTemperature = 33;
         c.runwayLength = 4000;
         c.headWind = -5;
         c.flapAngle = 15;
         c.airConditioningOn = false;
       }),
       {kLimitTyreSpeed}},
  };
  for (const Limitation& l : limitations) {
    const RunwayLimitedResult r = RunTakeoff(l.conditions);
    // Fatal, because the limiting reason is only worth comparing after a successful calculation. A
    // failure here also skips the remaining rows.
    ASSERT_EQ(r.calcError, kCalcOk) << l.what;
    EXPECT_NE(std::find(l.reasons.begin(), l.reasons.end(), r.massLimitReason), l.reasons.end())
        << l.what << ": " << int(r.massLimitReason);
  }
}

// The chart for a 3000 m runway: the takeoff masses from -20 to 50 degrees
// (steps of 2 below 0, 0.5 from 0) for head winds of +10, +5, 0 and -5 m/s.
TEST(ReferencePoints, TemperatureChartForA3000mRunway) {
  // Ordered from most head wind to tail wind. The comparison between neighbouring curves below
  // relies on this order.
  const double winds[] = {10, 5, 0, -5};
  std::vector<std::vector<double>> curves;
  std::vector<double> temperatures;
  // Steps of 2 land exactly on 0, where the step changes to 0.5. That gives 10 points below zero
  // and 100 from 0 to 49.5.
  for (double t = -20; t < 50; t += t < 0 ? 2.0 : 0.5) temperatures.push_back(t);
  for (double wind : winds) {
    std::vector<double> curve;
    for (double t : temperatures) {
      const RunwayLimitedResult r = RunTakeoff(Takeoff([&](TakeoffCase& c) {
        c.runwayLength = 3000;
        c.headWind = wind;
        c.airTemperature = t;
      }));
      // Points beyond the admitted temperature fail; the curve ends there.
      if (t > 40) {
        // Temperatures ascend, so only the tail is skipped: each curve keeps the 91 points up to
        // and including 40 degrees, and curve[k] still belongs to temperatures[k].
        EXPECT_EQ(r.calcError, kCalcTemperatureTooHigh) << t;
        continue;
      }
      // Fatal, because a missing point would shift the later ones against their temperatures and
      // against the other curves.
      ASSERT_EQ(r.calcError, kCalcOk) << wind << " " << t;
      curve.push_back(r.maxMass);
    }
    curves.push_back(curve);
  }
  for (std::size_t w = 0; w < curves.size(); ++w) {
    SCOPED_TRACE("wind " + std::to_string(winds[w]));
    const std::vector<double>& curve = curves[w];
    for (std::size_t k = 0; k < curve.size(); ++k) {
      EXPECT_GE(curve[k], 150.0);
      EXPECT_LE(curve[k], 215.0);
      if (k > 0) {
        // The 0.05 t allowance lets the curve run level or wobble slightly between neighbouring
        // points.
        EXPECT_LE(curve[k], curve[k - 1] + 0.05) << "the curve falls, " << temperatures[k];
      }
      if (w > 0) {
        // Index k is the same temperature in both curves, and the previous curve has 5 m/s more
        // head wind.
        EXPECT_LE(curve[k], curves[w - 1][k] + 0.05) << "less head wind, less mass, " << temperatures[k];
      }
    }
    // The step check alone would let the mass creep up by 90 times 0.05, or 4.5 t. This one
    // demands a real fall from -20 to 40 degrees: a curve starting at 210 t must end below 200 t.
    EXPECT_LT(curve.back(), curve.front() - 10) << "falling over the chart";
  }
}

}  // namespace
