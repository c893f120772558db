// Parameters D and R: the moves of a point that lies outside a nomogram's
// grid (above, beyond V1/VR = 1, below, left, in this order, each seeing the
// values the previous one left), the distance limits, and the masses.
#include "takeoff/distance_nomograms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "nomogram/data_layout.h"
#include "takeoff_fixture.h"

namespace {

// Marks the results of rows that end in a failure code. NaN compares unequal even to itself, so it
// has to be recognised with std::isnan, as ExpectNearIfChecked does.
constexpr double kUnchecked = std::numeric_limits<double>::quiet_NaN();

// Sets the three distances and leaves the other conditions at their defaults, so a row that needs
// altitude, temperature or air conditioning changes the returned copy in a lambda called on the
// spot.
DistanceConditions Point(double tora, double toda, double asda) {
  DistanceConditions c;
  c.tora = tora;
  c.toda = toda;
  c.asda = asda;
  return c;
}

// The lines a block writes between its nomogram reading and its X line: the
// moves onto the grid's edge (and "below the grid" before a failure). The
// reading's label comes back in the R block's above-grid move.
std::vector<std::string> MovesAfter(const std::vector<std::string>& lines, const std::string& reading,
                                    const std::string& xLine) {
  std::vector<std::string> moves;
  bool inside = false;
  for (const auto& line : lines) {
    // The search for the reading stops at its first match. In the R block the above-grid move
    // writes "V1/VR по Р" a second time, and because inside is already true by then, that line is
    // collected as a move instead of restarting the scan.
    if (!inside && line.rfind(reading, 0) == 0) {
      inside = true;
      continue;
    }
    if (!inside) continue;
    // A calculation that fails before its X line never reaches this break, so the moves run to the
    // end of the protocol. If the reading itself was never written, the result is empty, which is
    // why rows failing in the D block expect no R moves.
    if (line.rfind(xLine, 0) == 0) break;
    moves.push_back(line);
  }
  return moves;
}

// One row of the table: the conditions, a change to the nomogram data, and what the protocol and
// the result must then show. The moves are compared for failing rows too, while the masses and
// ratios are compared for kCalcOk rows alone.
struct DistanceCase {
  const char* name;
  DistanceConditions conditions;
  std::function<void(NomogramFixture&)> tweak;
  CalcError code;
  std::vector<std::string> movesD;
  std::vector<std::string> movesR;
  double massD;
  double speedRatioD;
  double massR;
  double speedRatioR;
  const char* lastLine = nullptr;  // for failures: the line written just before
};

// Stands in for a tweak on rows that use the data as it is. The test calls tweak unconditionally,
// and an empty std::function would throw there.
void Nothing(NomogramFixture&) {}

// Most rows start from the point 2950/3350/3150, where D is (3350 + 3150) / 2 = 3250 and R is
// (2950 + 3150) / 2 = 3050. With X at 40 and 30 the expected masses follow (D - 400) / 15 and (R -
// 1200) / 10: 190 and 185 here, 4000 / 15 at the edge D = 4400, 280 at the edge R = 4000. A row
// that changes a distance or a curve can be recomputed in this way.
const DistanceCase kCases[] = {
    {"ordinary point", Point(2950, 3350, 3150), Nothing, kCalcOk, {}, {}, 190, 0.85, 185, 0.79},
    {"air conditioning on takes the second X grids",
     [] {
       DistanceConditions c = Point(2950, 3350, 3150);
       c.airConditioning = true;
       return c;
     }(),
     Nothing,
     kCalcOk,
     {},
     {},
     2800.0 / 15,
     0.85,
     175,
     0.79},
    {"X from the temperature deviation and the altitude",
     [] {
       DistanceConditions c = Point(2950, 3350, 3150);
       c.altitude = 1000;
       c.temperatureDeviation = 10;
       return c;
     }(),
     Nothing,
     kCalcOk,
     {},
     {},
     180,
     0.85,
     155,
     0.79},
    {"above the grid: onto the upper edge D = 4400",
     Point(2950, 3350, 3150),
     [](NomogramFixture& f) {
       // 6500 lies above 4400, so D is set to the edge and V1/VR is read again there: 0.770
       // replaces 0.850. R keeps its own reading, because the two blocks use separate records.
       f.SetRange(kParameterDRecords, {0, 1, 1});
     },  // D = TODA + ASDA = 6500
     kCalcOk,
     {"  Выше сетки ", "Д  4400", "V1/VR    0.770"},
     {},
     4000.0 / 15,
     0.77,
     185,
     0.79},
    {"above the grid, then beyond one at the edge",
     Point(2950, 3350, 3150),
     [](NomogramFixture& f) {
       // The edge curve gives -1400 + 3150 = 1750, and V1/VR read there is 1.010. The second move
       // therefore starts from the result of the first: the ordinary reading of 0.850 alone would
       // not have triggered it.
       f.SetRange(kParameterDRecords, {0, 1, 1}).SetRange(kUpperEdgeDRecords, {-1400, 1});
     },  // edge TODA 1750
     kCalcOk,
     {"  Выше сетки ", "Д  4400", "V1/VR    1.010", "  Правее единицы ", "  Уточненное Д  (V1/VR=1) 2500"},
     {},
     140,
     1,
     185,
     0.79},
    {"exactly on the upper edge and on V1/VR = 1 nothing moves",
     Point(2950, 3350, 3150),
     [](NomogramFixture& f) {
       // Zero coefficients make both readings constant, so D is exactly 4400 and V1/VR exactly 1
       // whatever the distances are. The row fixes both comparisons as strict: equality must not
       // write a move.
       f.SetRange(kParameterDRecords, {4400, 0, 0}).SetRange(kSpeedRatioDRecords, {1, 0, 0});
     },
     kCalcOk,
     {},
     {},
     4000.0 / 15,
     1,
     185,
     0.79},
    {"beyond one in both nomograms",
     Point(1950, 2450, 1950),
     Nothing,
     kCalcOk,
     {"  Правее единицы ", "  Уточненное Д  (V1/VR=1) 1950"},
     {"  Правее единицы ", "  Уточненное Р  (V1/VR=1) 1450"},
     1550.0 / 15,
     1,
     25,
     1},
    {"beyond one, then below the grid: code 7",
     Point(1550, 1550, 1750),
     Nothing,
     kCalcOutsideNomogram,
     {"  Правее единицы ", "  Уточненное Д  (V1/VR=1) 1050", "  Ниже сетки "},
     {},
     kUnchecked,
     kUnchecked,
     kUnchecked,
     kUnchecked,
     "  Ниже сетки "},
    {"left of the grid: D read on the edge",
     Point(2950, 3350, 3150),
     [](NomogramFixture& f) { f.SetRange(kLeftEdgeDV1FloorRecords, {3000}); },
     kCalcOk,
     {"  Левее сетки ", "  Уточненное Д  3075", "  Уточненное V1/VR 0.885"},
     {},
     2675.0 / 15,
     0.885,
     185,
     0.79},
    {"the left edge is the smaller of its two curves",
     Point(2950, 3350, 3150),
     [](NomogramFixture& f) {
       // 2000 + 0.25 * 3150 = 2787.5 replaces TODA 3350, so D becomes (2787.5 + 3150) / 2 =
       // 2968.75. The protocol rounds it to 2969, but the mass uses the unrounded value: (2968.75
       // - 400) / 15 = 171.25.
       f.SetRange(kLeftEdgeDLowestRatioRecords, {2000, 0.25});
     },  // 2787.5 at ASDA 3150
     kCalcOk,
     {"  Левее сетки ", "  Уточненное Д  2969", "  Уточненное V1/VR 0.906"},
     {},
     171.25,
     0.90625,
     185,
     0.79},
    {"TODA3 on the left edge is not left of it",
     Point(2950, 3350, 3150),
     [](NomogramFixture& f) { f.SetRange(kLeftEdgeDV1FloorRecords, {3350}); },
     kCalcOk,
     {},
     {},
     190,
     0.85,
     185,
     0.79},
    {"left of the grid, then D below 1600: code 7",
     Point(2950, 3350, 3150),
     [](NomogramFixture& f) { f.SetRange(kLeftEdgeDV1FloorRecords, {0}); },
     kCalcOutsideNomogram,
     {"  Левее сетки ", "  Уточненное Д  1575", "  Уточненное V1/VR 1.185"},
     {},
     kUnchecked,
     kUnchecked,
     kUnchecked,
     kUnchecked,
     "  Уточненное V1/VR 1.185"},
    {"beyond one on a line the search cannot invert: code 7",
     Point(1950, 2450, 1950),
     [](NomogramFixture& f) {
       // With a zero slope the line has the same value everywhere, so no argument can be found for
       // a given distance. The heading of the move is already written when the search gives up,
       // which makes it the last line.
       f.SetRange(kUnityLineDRecords, {5000, 0});
     },
     kCalcOutsideNomogram,
     {"  Правее единицы "},
     {},
     kUnchecked,
     kUnchecked,
     kUnchecked,
     kUnchecked,
     "  Правее единицы "},
    {"a D the mass chart never reaches: code 7",
     Point(2950, 3350, 3150),
     [](NomogramFixture& f) { f.SetGrid(kParameterDOfMassRecords, 5, 11, [](int, int) { return 3000.0; }); },
     kCalcOutsideNomogram,
     {},
     {},
     kUnchecked,
     kUnchecked,
     kUnchecked,
     kUnchecked,
     "Х по Д     40"},
    {"R above the grid: onto the upper edge R = 4000",
     Point(2950, 3350, 3150),
     [](NomogramFixture& f) {
       // R becomes 2950 + 3150 = 6100, above its edge of 4000. D is untouched and keeps 190 and
       // 0.85.
       f.SetRange(kParameterRRecords, {0, 1, 1});
     },
     kCalcOk,
     {},
     {"  Выше сетки ", "Р  4000", "V1/VR по Р   0.720"},
     190,
     0.85,
     280,
     0.72},
    {"R beyond one, then below the grid: code 7",
     Point(1300, 3350, 1750),
     Nothing,
     kCalcOutsideNomogram,
     {},
     {"  Правее единицы ", "  Уточненное Р  (V1/VR=1)  800", "  Ниже сетки "},
     kUnchecked,
     kUnchecked,
     kUnchecked,
     kUnchecked,
     "  Ниже сетки "},
    {"R left of the grid, the second line the smaller",
     Point(2950, 3350, 3150),
     [](NomogramFixture& f) {
       // The edge gives 2500 in place of TORA 2950, so R is (2500 + 3150) / 2 = 2825 and the mass
       // (2825 - 1200) / 10 = 162.5.
       f.SetRange(kLeftEdgeRV1FloorRecords, {2500, 0});
     },
     kCalcOk,
     {},
     {"  Левее сетки ", "  Уточненное Р 2825", "  Уточненное V1/VR 0.835"},
     190,
     0.85,
     162.5,
     0.835},
    {"R left of the grid, then below 1400: code 7",
     Point(2950, 3350, 3150),
     [](NomogramFixture& f) {
       // An edge of 0 alone would leave R at 3150 / 2 = 1575, still above 1400. The constant term
       // of -200 brings it down to 1375 and so past the lower limit.
       f.SetRange(kLeftEdgeRLowestRatioRecords, {0, 0}).SetRange(kParameterRRecords, {-200, 0.5, 0.5});
     },
     kCalcOutsideNomogram,
     {},
     {"  Левее сетки ", "  Уточненное Р 1375", "  Уточненное V1/VR 1.085"},
     kUnchecked,
     kUnchecked,
     kUnchecked,
     kUnchecked,
     "  Уточненное V1/VR 1.085"},
    // The distance limits before each nomogram.
    {"TODA3 below 1500: code 1",
     Point(2950, 1499, 3150),
     Nothing,
     kCalcShortRunway,
     {},
     {},
     kUnchecked,
     kUnchecked,
     kUnchecked,
     kUnchecked,
     "РДПВ ветер     3150"},
    {"ASDA3 below 1700: code 1",
     Point(2950, 3350, 1699),
     Nothing,
     kCalcShortRunway,
     {},
     {},
     kUnchecked,
     kUnchecked,
     kUnchecked,
     kUnchecked,
     "РДПВ ветер     1699"},
    {"ASDA3 of 1700 passes", Point(2950, 3350, 1700), Nothing, kCalcOk, {}, {}, 2125.0 / 15, 0.995, 112.5, 0.935},
    {"TODA3 of 5000 and ASDA3 of 4200 pass",
     Point(2950, 5000, 4200),
     Nothing,
     kCalcOk,
     {"  Выше сетки ", "Д  4400", "V1/VR    0.560"},
     {},
     4000.0 / 15,
     0.56,
     237.5,
     0.685},
    {"TODA3 above 5000: code 7",
     Point(2950, 5001, 3150),
     Nothing,
     kCalcOutsideNomogram,
     {},
     {},
     kUnchecked,
     kUnchecked,
     kUnchecked,
     kUnchecked,
     "РДПВ ветер     3150"},
    {"ASDA3 above 4200: code 7",
     Point(2950, 3350, 4201),
     Nothing,
     kCalcOutsideNomogram,
     {},
     {},
     kUnchecked,
     kUnchecked,
     kUnchecked,
     kUnchecked,
     "РДПВ ветер     4201"},
    {"TORA3 below 1280: code 1",
     Point(1279, 3350, 3150),
     Nothing,
     kCalcShortRunway,
     {},
     {},
     kUnchecked,
     kUnchecked,
     kUnchecked,
     kUnchecked,
     "РДПВ     3150"},
    {"TORA3 above 4560: code 7",
     Point(4561, 3350, 3150),
     Nothing,
     kCalcOutsideNomogram,
     {},
     {},
     kUnchecked,
     kUnchecked,
     kUnchecked,
     kUnchecked,
     "РДПВ     3150"},
};

// The tolerance allows for interpolation and search error; what names the quantity in the failure
// message, since the row name comes from the scoped trace.
void ExpectNearIfChecked(double expected, double actual, const char* what) {
  if (!std::isnan(expected)) {
    EXPECT_NEAR(actual, expected, 1e-6) << what;
  }
}

TEST(DistanceNomograms, MovesLimitsAndMassesCaseByCase) {
  for (const DistanceCase& c : kCases) {
    SCOPED_TRACE(c.name);
    // Each row gets a fresh fixture, so a tweak cannot leak into the next one. The file has to be
    // opened after the tweak to see the changed records.
    NomogramFixture fixture = TakeoffFixture();
    c.tweak(fixture);
    const NomogramFile file = OpenNomogramFile(fixture.Source());
    MemoryProtocol protocol;
    const DistanceParameters r = DistanceNomograms(file, protocol, c.conditions);
    const auto lines = Utf8Lines(protocol);

    EXPECT_EQ(r.calcError, c.code);
    EXPECT_EQ(MovesAfter(lines, "V1/VR по Д   ", "Х по Д"), c.movesD);
    // The Р in the first label is Cyrillic and the P in the X label is Latin, as the protocol
    // writes them. Retyping either in the other alphabet would break the prefix match and change
    // which lines count as moves.
    EXPECT_EQ(MovesAfter(lines, "V1/VR по Р   ", "Х по P"), c.movesR);
    // Guards the lines.back() calls below. A failed ASSERT leaves the whole test, so the remaining
    // rows would not run.
    ASSERT_FALSE(lines.empty());
    if (c.lastLine != nullptr) {
      EXPECT_EQ(lines.back(), c.lastLine);
    }
    if (c.code != kCalcOk) continue;
    // The mass by R closes the R block, so finding it last shows that both blocks ran to their
    // end.
    EXPECT_EQ(lines.back().rfind("МАССА ПО Р ", 0), 0u) << lines.back();
    ExpectNearIfChecked(c.massD, r.massD, "MD");
    ExpectNearIfChecked(c.speedRatioD, r.speedRatioD, "VD");
    ExpectNearIfChecked(c.massR, r.massR, "MR");
    ExpectNearIfChecked(c.speedRatioR, r.speedRatioR, "VR");
  }
}

// The corrections of the distances for flaps, slope and wind. The slope
// grids here are quadratic in the slope (TODA, ASDA: + 10 s^2, + 5 s^2), so
// the bilinear TORA slope correction shows (+ 20 at 1 %, between its nodes),
// and the head-wind grids are 1 m off at calm, so calm air shows that it
// takes the tail-wind grids.
TEST(DistanceNomograms, DistancesCorrectedForFlapsSlopeAndWind) {
  NomogramFixture fixture = TakeoffFixture();
  // The inner lambda outlives this call, so it must capture k by value; a reference would dangle
  // once squareSlope returns.
  auto squareSlope = [](double k) { return [k](double x, double s) { return x + k * s * s; }; };
  auto headWind = [](double k) { return [k](double x, double w) { return x + k * w + 1; }; };
  fixture.SetGridOf(kTodaSlopeRecords, 8, 3, 1600, -2, 400, 2, squareSlope(10));
  fixture.SetGridOf(kAsdaSlopeRecords, 8, 3, 1400, -2, 400, 2, squareSlope(5));
  // The slope nodes are -2, 0 and 2. At 1 % the square itself would add 10 m, but a straight line
  // between 0 at the middle node and 40 at the last adds 20, so TORA goes from 2940 to 2960 while
  // TODA gains 10.
  fixture.SetGridOf(kToraSlopeRecords, 7, 3, 1400, -2, 400, 2, squareSlope(10));
  fixture.SetGridOf(kTodaHeadWindRecords, 9, 2, 1400, 0, 400, 20, headWind(10));
  fixture.SetGridOf(kAsdaHeadWindRecords, 5, 2, 1400, 0, 600, 20, headWind(5));
  fixture.SetGridOf(kToraHeadWindRecords, 7, 2, 1400, 0, 400, 20, headWind(10));
  const NomogramFile file = OpenNomogramFile(fixture.Source());

  struct Case {
    std::uint8_t flaps;
    double slope, headWind;
    std::vector<std::string> dLines, rLines;  // lines 3..8 and 19..22 of the block pair
  };
  // The corrections chain, each starting from the result of the one before. For flaps 25 TODA runs
  // 3350 - 10 = 3340, then + 10 for the slope, then + 10 * 10 + 1 for the wind, which gives 3451.
  const Case cases[] = {
      {30,
       0,
       0,
       {"РДВ закрылки  3350", "РДВ уклон     3350", "РДВ ветер      3350", "РДПВ закрылки  3150", "РДПВ уклон     3150",
        "РДПВ ветер     3150"},
       {"РДР закрылки  2950", "РДР уклон     2950", "РДР ветер      2950", "РДПВ     3150"}},
      {25,
       1,
       10,
       {"РДВ закрылки  3340", "РДВ уклон     3350", "РДВ ветер      3451", "РДПВ закрылки  3145", "РДПВ уклон     3150",
        "РДПВ ветер     3201"},
       {"РДР закрылки  2940", "РДР уклон     2960", "РДР ветер      3061", "РДПВ     3201"}},
      {15,
       -2,
       -5,
       {"РДВ закрылки  3320", "РДВ уклон     3360", "РДВ ветер      3260", "РДПВ закрылки  3135", "РДПВ уклон     3155",
        "РДПВ ветер     3105"},
       {"РДР закрылки  2920", "РДР уклон     2960", "РДР ветер      2860", "РДПВ     3105"}},
  };
  for (const Case& c : cases) {
    // The cast matters: a std::uint8_t sent to a stream is printed as a character, not as a
    // number.
    SCOPED_TRACE(testing::Message() << "flaps " << int(c.flaps) << " slope " << c.slope << " wind " << c.headWind);
    DistanceConditions conditions = Point(2950, 3350, 3150);
    conditions.flapAngle = c.flaps;
    conditions.runwaySlope = c.slope;
    conditions.headWind = c.headWind;
    MemoryProtocol protocol;
    const DistanceParameters r = DistanceNomograms(file, protocol, conditions);
    ASSERT_EQ(r.calcError, kCalcOk);
    const auto lines = Utf8Lines(protocol);
    // Two blocks of 11 lines and a separator pair make 22 only if no move is written, so these
    // cases must stay inside both grids. The fixed offsets below rely on that.
    ASSERT_EQ(lines.size(), 22u);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.begin() + 8), c.dLines);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 14, lines.begin() + 18), c.rLines);
    // Reads the distance from the last four characters of the ASDA wind line, 3201 for instance,
    // so it works for four-digit values. The expected distances are whole metres, so the rounding
    // in the protocol costs nothing.
    EXPECT_NEAR(r.correctedAsda, std::stod(c.dLines[5].substr(c.dLines[5].size() - 4)), 1e-6);
  }
}

}  // namespace
