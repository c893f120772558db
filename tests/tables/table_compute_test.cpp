// The cells of a table: the loop order, the failure marks of a takeoff and
// a landing cell, the obstacle mass, the friction limit, the pressure
// altitude of each pressure, and the held conditions left as entered.
#include <gtest/gtest.h>

#include <limits>

#include "nomogram/atmosphere.h"
#include "table_test_support.h"
#include "tables/table_compute.h"

namespace {

using K = TableParameterKind;

struct ComputeTest : ::testing::Test {
  TableFakes fakes;
  HeldConditions held;
  MemoryProtocol protocol;
  NomogramSource data;  // the stand-ins read nothing

  TableResults Compute(TableRequest& r, TakeoffOrLanding kind = TakeoffOrLanding::kTakeoff,
                       const TableProgress& progress = {}) {
    return ComputeTable(r, held, kind, false, data, protocol, fakes.Make(), progress);
  }
};

TableRequest TemperatureByWindByPressure(std::vector<double> temperatures, std::vector<double> winds,
                                         std::vector<double> pressures) {
  TableRequest r;
  r.columnParameter = Parameter(K::kTemperature, std::move(temperatures));
  r.rowParameter = Parameter(K::kWind, std::move(winds));
  r.paragraphParameter = Parameter(K::kPressure, std::move(pressures));
  return r;
}

TEST_F(ComputeTest, VisitsParagraphsThenRowsThenColumnsAndLeavesTheHeldConditionsAsEntered) {
  const HeldConditions entered = held;
  TableRequest r = TemperatureByWindByPressure({10, 20, 30, 40, 50}, {0, 5}, {700, 760});
  std::vector<std::string> visited;
  const TableResults results = Compute(r, TakeoffOrLanding::kTakeoff,
                                       [&](const TableRequest&, const HeldConditions& c, int k, int j, int i) {
                                         visited.push_back(std::to_string(k) + std::to_string(j) +
                                                           std::to_string(i) + "@" +
                                                           std::to_string(static_cast<int>(c.airfieldPressure)));
                                       });
  ASSERT_EQ(visited.size(), 20u);
  EXPECT_EQ(visited.front(), "000@700");
  EXPECT_EQ(visited[5], "010@700");
  EXPECT_EQ(visited[10], "100@760");
  EXPECT_EQ(visited.back(), "114@760");
  EXPECT_EQ(held, entered);  // the cells vary a copy
  EXPECT_EQ(results.At(0, 0, 0).mass, 190);
  EXPECT_EQ(results.At(0, 0, 0).speed, 290);
  // Above the takeoff's temperature limit at the cell's pressure (36.4 at
  // 700 mm Hg, 40 at 760): the nines with code 5 in exactly those cells,
  // each computed all the same.
  for (int k = 0; k < 2; ++k)
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i < 5; ++i) {
        const bool outside = i == 4 || (i == 3 && k == 0);
        const TableCell& cell = results.At(k, j, i);
        EXPECT_EQ(cell.massFailed, outside) << k << j << i;
        EXPECT_EQ(cell.speedFailed, outside) << k << j << i;
        EXPECT_EQ(cell.calcError, outside ? kCalcTemperatureTooHigh : kCalcOk) << k << j << i;
        if (outside) {
          EXPECT_EQ(cell.mass, kFailedMass);
        }
      }
  EXPECT_EQ(results.At(1, 1, 3).mass, 160);
  // Each cell appends its lines: the protocol is not emptied between cells.
  EXPECT_EQ(protocol.lines.size(), 40u);
  EXPECT_EQ(protocol.lines[0], "runway t=10 w=0");
  EXPECT_EQ(protocol.lines[38], "runway t=50 w=5");
}

TEST_F(ComputeTest, TakeoffCellsMarkTheirFailures) {
  held.obstaclePresent = 1;
  fakes.failRunway = [](double t, double, double) { return t == 20; };
  fakes.failObstacle = [](double t, double) { return t == 30; };
  fakes.failSpeeds = [](double mass) { return mass == 150 + 5; };  // the obstacle mass at wind 5
  TableRequest r = TemperatureByWindByPressure({10, 20, 30, 40, 60}, {5, 15}, {760});
  const TableResults results = Compute(r);
  struct Expected {
    int row, column;
    double mass, speed;
    CalcError code;
  };
  for (const Expected& e : {
           Expected{0, 0, 155, 999, kCalcOutsideNomogram},      // obstacle mass smaller; only the speeds failed
           Expected{0, 1, 999.9, 999, kCalcTemperatureTooHigh}, // the runway-limited mass failed
           Expected{0, 2, 999.9, 999, kCalcOutsideNomogram},    // the obstacle search failed
           Expected{1, 3, 160, 260, kCalcOk},                   // runway-limited mass smaller than 165
           Expected{1, 4, 999.9, 999, kCalcTemperatureTooHigh}, // 60: above the takeoff's limit
       }) {
    SCOPED_TRACE(testing::Message() << "row " << e.row << " column " << e.column);
    const TableCell& cell = results.At(0, e.row, e.column);
    EXPECT_EQ(cell.mass, e.mass);
    EXPECT_EQ(cell.speed, e.speed);
    EXPECT_EQ(cell.calcError, e.code);
  }
  // The speeds run with the cell's mass, the failure mark included.
  EXPECT_EQ(fakes.speedsMasses[1], 999.9);
  EXPECT_EQ(fakes.speedsMasses[2], 999.9);
  // The obstacle runs whatever the runway-limited mass said.
  EXPECT_EQ(fakes.obstacleAltitudes.size(), 10u);
}

// A mass that is not a finite number is a failed calculation in a cell as
// on every other path: the nines and code 7, never a number.
TEST_F(ComputeTest, AMassThatIsNotFiniteMarksItsCellFailed) {
  held.obstaclePresent = 1;
  Calculations calc = fakes.Make();
  const auto runway = calc.runwayLimitedTakeoffMass;
  calc.runwayLimitedTakeoffMass = [runway](const NomogramSource& d, ProtocolSink& p, const RunwayLimitedInputs& in) {
    RunwayLimitedResult r = runway(d, p, in);
    if (in.airTemperature == 20) r.maxMass = std::numeric_limits<double>::quiet_NaN();
    return r;
  };
  const auto obstacle = calc.obstacleLimitedMass;
  calc.obstacleLimitedMass = [obstacle](const NomogramSource& d, ProtocolSink& p, const ObstacleInputs& in) {
    ObstacleResult r = obstacle(d, p, in);
    if (in.airTemperature == 30) r.obstacleLimitedMass = std::numeric_limits<double>::infinity();
    return r;
  };
  TableRequest r = TemperatureByWindByPressure({10, 20, 30, 40, 50}, {0}, {760});
  const TableResults results = ComputeTable(r, held, TakeoffOrLanding::kTakeoff, false, data, protocol, calc, {});
  for (int column : {1, 2}) {
    EXPECT_EQ(results.At(0, 0, column).mass, kFailedMass) << column;
    EXPECT_EQ(results.At(0, 0, column).speed, kFailedSpeed) << column;
    EXPECT_EQ(results.At(0, 0, column).calcError, kCalcOutsideNomogram) << column;
  }
  EXPECT_EQ(results.At(0, 0, 0).calcError, kCalcOk);
}

TEST_F(ComputeTest, WithoutAnObstacleTheRunwayLimitedMassIsTheCells) {
  TableRequest r = TemperatureByWindByPressure({-40, -30, -20, -10, 0}, {0}, {760});
  const TableResults results = Compute(r);
  EXPECT_EQ(results.At(0, 0, 0).mass, 240);  // above the 215 t no real nomogram exceeds, still not cut
  EXPECT_TRUE(fakes.obstacleAltitudes.empty());
}

TEST_F(ComputeTest, LandingCellsLoseTheirMassWhenTheSpeedFails) {
  fakes.failLanding = [](double t) { return t == 20; };
  fakes.failLandingSpeeds = [](double mass) { return mass == 180 - 30; };
  TableRequest r = TemperatureByWindByPressure({10, 20, 30, 40, 50}, {0}, {760});
  const TableResults results = Compute(r, TakeoffOrLanding::kLanding);
  const TableCell* cells = &results.At(0, 0, 0);
  EXPECT_EQ(cells[0].mass, 170);
  EXPECT_EQ(cells[0].speed, 220);
  EXPECT_EQ(cells[1].mass, 999.9);  // the landing mass failed
  EXPECT_EQ(cells[1].speed, 999);
  EXPECT_EQ(cells[2].mass, 999.9);  // only the speed failed: the mass is marked too
  EXPECT_EQ(cells[2].speed, 999);
  EXPECT_EQ(cells[2].calcError, kCalcAltitudeOutOfRange);
  EXPECT_EQ(cells[3].mass, 140);
}

TEST_F(ComputeTest, FrictionAboveOneIsComputedAndShownAsOne) {
  TableRequest r;
  r.columnParameter = Parameter(K::kFriction, {0.3, 0.4, 0.5, 1.0, 1.2});
  r.rowParameter = Parameter(K::kTemperature, {10, 20});
  r.paragraphParameter = Parameter(K::kWind, {0, 3});
  std::vector<double> shown;
  Compute(r, TakeoffOrLanding::kTakeoff,
          [&](const TableRequest& request, const HeldConditions& c, int, int, int i) {
            if (i == 4) shown.push_back(c.frictionCoefficient + request.columnParameter.values[4]);
          });
  EXPECT_EQ(r.columnParameter.values, (std::vector<double>{0.3, 0.4, 0.5, 1.0, 1.0}));
  EXPECT_EQ(shown, (std::vector<double>{2, 2, 2, 2}));
  EXPECT_EQ(held.frictionCoefficient, 0.7);  // the held coefficient stays as entered
}

// The obstacle mass depends on the pressure altitude: each pressure of the
// table gets its own, not the one the input screen derived last.
TEST_F(ComputeTest, EachPressureValueGetsItsOwnPressureAltitude) {
  held.obstaclePresent = 1;
  held.airfieldPressure = 760;
  held.pressureAltitude = PressureAltitude(760);
  TableRequest r = TemperatureByWindByPressure({0, 5, 10, 15, 20}, {0}, {600, 680, 760});
  Compute(r);
  ASSERT_EQ(fakes.obstacleAltitudes.size(), 15u);
  EXPECT_EQ(fakes.obstacleAltitudes[0], PressureAltitude(600));
  EXPECT_EQ(fakes.obstacleAltitudes[5], PressureAltitude(680));
  EXPECT_EQ(fakes.obstacleAltitudes[14], PressureAltitude(760));
  EXPECT_GT(fakes.obstacleAltitudes[0], 1000);
  EXPECT_EQ(held.pressureAltitude, PressureAltitude(760));
}

}  // namespace
