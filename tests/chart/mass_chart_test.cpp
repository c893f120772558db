// The chart of mass against temperature on stand-in calculations: which
// points are computed and plotted, the colours of the four curves, Esc and
// other keys during the computation, the held conditions it leaves, and the
// protocol file emptied before every point.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

#include "fixture_file.h"
#include "platform/canvas/canvas_draw.h"
#include "chart/chart_canvas.h"
#include "chart/chart_conditions.h"
#include "chains/runway_rules.h"
#include "platform/text/cp866.h"
#include "chart/mass_chart.h"

namespace {

// Keys that arrive after a number of looks at the keyboard.
struct TimedKeys final : KeySource {
  struct Arrival {
    int afterPolls;
    KeyCode key;
  };
  std::vector<Arrival> arrivals;
  int polls = 0;
  int keysRead = 0;
  KeyCode finalKey = kKeyEnter;

  bool KeyWaiting() override {
    ++polls;
    return std::any_of(arrivals.begin(), arrivals.end(), [&](const Arrival& a) { return a.afterPolls <= polls; });
  }
  KeyCode ReadKey() override {
    ++keysRead;
    for (auto a = arrivals.begin(); a != arrivals.end(); ++a)
      if (a->afterPolls <= polls) {
        const KeyCode key = a->key;
        arrivals.erase(a);
        return key;
      }
    return finalKey;
  }
};

struct CountingDisplay final : CanvasDisplay {
  int shows = 0;
  void Show(const Canvas&) override { ++shows; }
  void Close() override {}
};

struct ChartFixture {
  std::string dir = MakeTempDir();
  HeldConditions held;
  NomogramSource data = [this] {
    NomogramSource d;
    d.path = dir + "/kf86v.dat";  // never read: the calculations are stand-ins
    return d;
  }();
  ProtocolFile protocol{dir + "/text86"};
  Calculations calc;
  Canvas canvas;
  TimedKeys keys;
  CountingDisplay display;
  CanvasChartSurface surface{canvas, display};
  std::vector<ChartStage> stages;
  std::vector<double> runwayTemperatures, runwayWinds, landingTemperatures, landingWinds;
  int obstacleCalls = 0, landingCalls = 0;

  // Runway mass 180 + wind - temperature/2, failing above 40 degrees.
  ChartFixture() {
    calc.runwayLimitedTakeoffMass = [this](const NomogramSource&, ProtocolSink& p, const RunwayLimitedInputs& in) {
      const double temperature = in.airTemperature;
      const double wind = in.headWind;
      runwayTemperatures.push_back(temperature);
      runwayWinds.push_back(wind);
      p.Line("point");
      RunwayLimitedResult r;
      r.maxMass = 180 + wind - temperature / 2;
      if (temperature > 40) r.calcError = kCalcTemperatureTooHigh;
      return r;
    };
    calc.obstacleLimitedMass = [this](const NomogramSource&, ProtocolSink&, const ObstacleInputs&) {
      ++obstacleCalls;
      return ObstacleResult{ObstacleOutcome::kOk, 170.0};
    };
    calc.maxLandingMass = [this](const NomogramSource&, ProtocolSink&, const MaxLandingMassInputs& in) {
      const double temperature = in.airTemperature;
      const double wind = in.headWind;
      ++landingCalls;
      landingTemperatures.push_back(temperature);
      landingWinds.push_back(wind);
      return MaxLandingMassResult{kCalcOk, 160 + wind - temperature / 4};
    };
  }

  void Run(TakeoffOrLanding kind) {
    RunMassChart({held, kind, false, data, protocol, calc, keys, surface,
                  [this](ChartStage s) { stages.push_back(s); }});
  }

  int PixelsOf(int colour) const { return static_cast<int>(std::count(canvas.pixels.begin(), canvas.pixels.end(), colour)); }
  // The rightmost column holding the colour inside the plot, -1 when none.
  int RightmostOf(int colour) const {
    int right = -1;
    for (int y = 20; y <= 300; ++y)
      for (int x = 100; x <= 600; ++x)
        if (PixelAt(canvas, x, y) == colour) right = std::max(right, x);
    return right;
  }
};

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(MassChart, FourCurvesOf110PointsEachAndTheHeldConditionsLeftAsEntered) {
  ChartFixture f;
  const HeldConditions entered = f.held;
  f.Run(TakeoffOrLanding::kTakeoff);
  ASSERT_EQ(f.runwayTemperatures.size(), 440u);
  EXPECT_EQ(f.runwayTemperatures[0], -20);
  EXPECT_EQ(f.runwayTemperatures[9], -2);
  EXPECT_EQ(f.runwayTemperatures[10], 0);
  EXPECT_EQ(f.runwayTemperatures[109], 49.5);
  EXPECT_EQ(f.runwayWinds[0], 10);
  EXPECT_EQ(f.runwayWinds[439], -5);
  EXPECT_EQ(f.obstacleCalls, 0);
  for (int colour : {10, 11, 12, 13}) EXPECT_GT(f.PixelsOf(colour), 100) << colour;
  EXPECT_EQ(f.held, entered);  // the points vary a copy
  EXPECT_EQ(f.stages, (std::vector<ChartStage>{ChartStage::kComputing, ChartStage::kFinished}));
  EXPECT_GE(f.display.shows, 6);  // the frame, each curve, the end
  EXPECT_EQ(ReadAll(f.dir + "/text86"), "point\r\n");  // only the last point's lines
  EXPECT_EQ(f.keys.keysRead, 1);  // the final key
}

TEST(MassChart, FailedPointsAreLeftOutAndTheCurveEndsAtTheLastValidTemperature) {
  ChartFixture f;
  f.Run(TakeoffOrLanding::kTakeoff);
  // 40 degrees lies at 100 + Trunc(60 * 500 / 70) = 528.
  EXPECT_EQ(f.RightmostOf(10), 528);
}

TEST(MassChart, AnObstacleLimitsEveryPointItIsBelow) {
  ChartFixture f;
  f.held.obstaclePresent = 1;
  f.Run(TakeoffOrLanding::kTakeoff);
  EXPECT_EQ(f.obstacleCalls, 364);  // not after the 76 failed points
  // The +10 curve, 190 - t/2, stays above 170 t up to 40 degrees: it runs
  // flat at 170 t, on row 300 - Trunc(50 * 2.8) = 160 (the later curves
  // join it for their cooler parts), and ends at 40 degrees (x = 528).
  for (int x = 100; x <= 528; ++x) EXPECT_GE(PixelAt(f.canvas, x, 160), 10) << x;
  EXPECT_EQ(f.RightmostOf(10), 528);
}

TEST(MassChart, ALandingChartUsesTheLandingMassAndNoObstacle) {
  ChartFixture f;
  f.held.obstaclePresent = 1;
  f.Run(TakeoffOrLanding::kLanding);
  EXPECT_EQ(f.landingCalls, 440);
  // Each point at its own temperature and wind, as the takeoff's.
  ASSERT_EQ(f.landingTemperatures.size(), 440u);
  EXPECT_EQ(f.landingTemperatures[0], -20);
  EXPECT_EQ(f.landingTemperatures[109], 49.5);
  EXPECT_EQ(f.landingWinds[0], 10);
  EXPECT_EQ(f.landingWinds[439], -5);
  EXPECT_TRUE(f.runwayTemperatures.empty());
  EXPECT_EQ(f.obstacleCalls, 0);
  for (int colour : {10, 11, 12, 13}) EXPECT_GT(f.PixelsOf(colour), 100) << colour;
}

TEST(MassChart, EscDuringTheSecondCurveKeepsTheFirstAndStops) {
  ChartFixture f;
  const HeldConditions entered = f.held;
  f.keys.arrivals = {{5, 'x'}, {115, kKeyEsc}};  // a key swallowed, then Esc at the fifth point of curve 2
  f.Run(TakeoffOrLanding::kTakeoff);
  EXPECT_EQ(f.runwayTemperatures.size(), 115u);
  EXPECT_GT(f.PixelsOf(10), 100);
  EXPECT_EQ(f.RightmostOf(11), -1);  // the curve in progress is not drawn
  EXPECT_EQ(f.runwayWinds.back(), 5.0);
  EXPECT_EQ(f.runwayTemperatures.back(), -12.0);
  EXPECT_EQ(f.held, entered);
  EXPECT_EQ(f.stages.back(), ChartStage::kInterrupted);
  EXPECT_EQ(f.keys.keysRead, 3);  // the swallowed key, Esc, the final key
  // The white bar of the interruption message reaches x = 540.
  EXPECT_EQ(PixelAt(f.canvas, 540, 349), 15);
}

// The conditions line whole for every runway state and kind, at the
// longest values the screens take in whole units: it ends with the flaps.
TEST(ChartConditions, EveryConditionFitsTheLineTheFlapsIncluded) {
  HeldConditions held;
  held.runwayLength = 4000;
  held.airfieldPressure = 787;
  held.precipitationDepth = 99;
  held.flapAngle = 30;
  held.landingFlapAngle = 40;
  struct Kind {
    TakeoffOrLanding kind;
    bool alternate;
    const char* startsUtf8;
    const char* endsUtf8;
  } kinds[] = {
      {TakeoffOrLanding::kTakeoff, false, "Взлет: ", ", закр. 30"},
      {TakeoffOrLanding::kLanding, false, "Посадка (назн.): ", ", закр. 40"},
      {TakeoffOrLanding::kLanding, true, "Посадка (зап.): ", ", закр. 40"},
  };
  for (int state = 1; state <= kRunwayStateCount; ++state) {
    held.runwayState = static_cast<RunwayState>(state);
    for (const Kind& k : kinds) {
      const std::string line = ChartConditionsLine(held, k.kind, k.alternate);
      SCOPED_TRACE(Utf8FromCp866(line));
      EXPECT_LE(line.size(), kChartConditionsMost);  // CP866: a character a byte
      EXPECT_TRUE(line.starts_with(Cp(k.startsUtf8)));
      EXPECT_TRUE(line.ends_with(Cp(k.endsUtf8)));
      EXPECT_NE(line.find(RunwayStateName(held.runwayState)), std::string::npos);
    }
  }
  held.runwayState = RunwayState::kSlushOrWetSnow;
  EXPECT_EQ(Utf8FromCp866(ChartConditionsLine(held, TakeoffOrLanding::kLanding, false)),
            "Посадка (назн.): ВПП 4000 м, 787 мм рт.ст., Слякоть,мокрый снег 99 мм, закр. 40");
}

}  // namespace
