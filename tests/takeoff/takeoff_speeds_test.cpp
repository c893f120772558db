// The takeoff speeds: the ratio V1/VR from the matched distances (capped at
// 1, but not on a grid's left edge), the ranges of D and R, the mass
// thresholds of the reference speeds, the lower limits of V1, the flap
// corrections, and the two chart values X packed into one number.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "nomogram/data_layout.h"
#include "platform/text/cp866.h"
#include "takeoff/packed_x.h"
#include "takeoff_fixture.h"

namespace {

// A NaN in a row's speed column means that this speed is not compared. ExpectNearIfChecked looks
// for it, and no real speed can be mistaken for it.
constexpr double kUnchecked = std::numeric_limits<double>::quiet_NaN();
// Xd in tenths is the whole part and Xr in tenths fills the first four decimals: 400 + 0.0300 =
// 400.03.
constexpr double kPackedX = 400 + 300 * 0.0001;  // Xd 40, Xr 30 (29.99999... once unpacked)
// The fraction 0.03125 is 1/32, which a double holds exactly. The limits of R need this: at 180 t
// with k = 24.375 the chart gives 45 + 15.625 + 24.375 = 85, so R is 600 + 40 * 85 = 4000 with no
// rounding error to carry it past the limit.
constexpr double kExactPackedX = 400.03125;      // Xd 40, Xr 31.25 exactly

void Nothing(NomogramFixture&) {}

// V1 before its flap correction set to a constant.
std::function<void(NomogramFixture&)> V1Reference(double v) {
  return [v](NomogramFixture& f) { f.SetRange(kSpeedV1Records, {v, 0, 0}); };
}

// The D or R chart shifted by k (D, or (R - 600)/40), with V1 held at 240.
std::function<void(NomogramFixture&)> DShiftedBy(double k) {
  // k is captured by value because the lambda runs after DShiftedBy has returned. At 180 t and Xd
  // 40, D is 2700 + 400 + k, so k = 1100 gives 4200 and k = -1500 gives 1600.
  return [k](NomogramFixture& f) {
    f.SetGridOf(kParameterDOfMassRecords, 5, 11, 130, 25, 20, 5,
                [k](double m, double xd) { return 15 * m + 10 * xd + k; });
    // The ratio moves with D and V1 moves with the ratio. A fixed V1 keeps its own lower limit
    // from deciding a row meant for the range of D.
    f.SetRange(kSpeedV1Records, {240, 0, 0});
  };
}
std::function<void(NomogramFixture&)> RShiftedBy(double k) {
  // At 180 t and Xr 31.25, k = -40.625 gives the chart value 20 and R 1400, while k = -40.65 gives
  // 19.975 and R 1399, just outside the range.
  return [k](NomogramFixture& f) {
    f.SetGridOf(kParameterROfMassRecords, 8, 9, 140, 20, 10, 5,
                [k](double m, double xr) { return 0.25 * m + 0.5 * xr + k; });
    f.SetRange(kSpeedV1Records, {240, 0, 0});
  };
}

// Both ratios from the matched distances above 1, so dvr is exactly 1.
void RatiosCapped(NomogramFixture& f) {
  // A dvr of 1 tells the two forms of V1 apart: below 152.5 t it is 250 * 1 - 18 = 232, and from
  // 152.5 t on it is the 240 set here.
  f.SetRange(kSpeedRatioDRecords, {2, 0, 0})
      .SetRange(kSpeedRatioRRecords, {2, 0, 0})
      .SetRange(kSpeedV1Records, {240, 0, 0});
}

// One run of TakeoffSpeeds: its inputs, a change to the fixture and the expected outcome. For a
// failed run the number of lines written shows how far it got before it stopped.
struct SpeedsCase {
  const char* name;
  double mass;
  std::uint8_t flaps;
  double packedX;
  std::function<void(NomogramFixture&)> tweak;
  CalcError code;
  // 12 for a complete run, 13 when a point lies left of a grid, fewer when the run fails.
  std::size_t lines;
  const char* line;  // the last line, or for a success the line given by lineNumber
  // Counted from 1; 0 means that the last line is compared instead.
  int lineNumber;
  double v1, v2, vr;
};

// The rows vary a base run of 180 t, flaps 30, Xd 40 and Xr 30, which gives V1 = 180 + 60 * 0.80 =
// 228, V2 244 and VR 234. Expected speeds can be traced by hand: V2 at 145.1 t is 100 + 0.8 *
// 145.1 = 216.08. At 130 t V1 is 250 * 0.9 - 18 = 207, which is too low, but V2 and VR are already
// set by then and are still checked.
const SpeedsCase kCases[] = {
    {"flaps 15 on the third rows", 180, 15, kPackedX, Nothing, kCalcOk, 12, "V1  258", 9, 258, 259, 249},
    {"flaps 25 between 30 and 22.5", 180, 25, kPackedX, Nothing, kCalcOk, 12, "V1  238", 9, 238, 249, 239},
    {"flaps 20", 180, 20, kPackedX, Nothing, kCalcOk, 12, "V1  248", 9, 248, 254, 244},
    {"129.9 t fails before any line", 129.9, 30, kPackedX, Nothing, kCalcOutsideNomogram, 0, "", 0, kUnchecked,
     kUnchecked, kUnchecked},
    {"130 t passes; its V1 of 207 km/h fails, dvr by D capped at 1", 130, 30, kPackedX, Nothing, kCalcOutsideNomogram,
     8, "dvr       0.900", 0, kUnchecked, 245, 232},
    {"D of 4200 passes", 180, 30, kPackedX, DShiftedBy(1100), kCalcOk, 12, "d , p       4200   3000", 7, 240,
     kUnchecked, kUnchecked},
    {"D above 4200 fails", 180, 30, kPackedX, DShiftedBy(1100.5), kCalcOutsideNomogram, 4, "xd , xp       40.0 30.0", 0,
     kUnchecked, kUnchecked, kUnchecked},
    {"D of 1600 passes", 180, 30, kPackedX, DShiftedBy(-1500), kCalcOk, 12, "Подобр.РДВ и dvr    50 1.00", 5, 240,
     kUnchecked, kUnchecked},
    {"D below 1600 fails", 180, 30, kPackedX, DShiftedBy(-1500.5), kCalcOutsideNomogram, 4, "xd , xp       40.0 30.0",
     0, kUnchecked, kUnchecked, kUnchecked},
    {"R of 4000 passes", 180, 30, kExactPackedX, RShiftedBy(24.375), kCalcOk, 12, "d , p       3100   4000", 7, 240,
     kUnchecked, kUnchecked},
    {"R above 4000 fails", 180, 30, kExactPackedX, RShiftedBy(24.4), kCalcOutsideNomogram, 5,
     "Подобр.РДВ и dvr  3050 0.88", 0, kUnchecked, kUnchecked, kUnchecked},
    {"R of 1400 passes", 180, 30, kExactPackedX, RShiftedBy(-40.625), kCalcOk, 12, "d , p       3100   1400", 7, 240,
     kUnchecked, kUnchecked},
    {"R below 1400 fails", 180, 30, kExactPackedX, RShiftedBy(-40.65), kCalcOutsideNomogram, 5,
     "Подобр.РДВ и dvr  3050 0.88", 0, kUnchecked, kUnchecked, kUnchecked},
    {"V1 of 221 is raised to 222", 180, 30, kPackedX, V1Reference(221), kCalcOk, 12, "V1  222", 9, 222, 244, 234},
    {"V1 of 219.9 fails", 180, 30, kPackedX, V1Reference(219.9), kCalcOutsideNomogram, 8, "dvr       0.800", 0,
     kUnchecked, 244, 234},
    {"V1 of 223 stays", 180, 30, kPackedX, V1Reference(223), kCalcOk, 12, "V1  223", 9, 223, 244, 234},
    {"145.0 t: V2 from 245", 145, 30, kPackedX, RatiosCapped, kCalcOk, 12, "dvr       1.000", 8, 232, 245, 232},
    {"145.1 t: V2 from its polynomial", 145.1, 30, kPackedX, RatiosCapped, kCalcOk, 12, "V2  216", 10, 232, 216.08,
     232},
    {"152.0 t: VR from 232", 152, 30, kPackedX, RatiosCapped, kCalcOk, 12, "Vpst  232", 12, 232, 221.6, 232},
    {"152.1 t: VR from its polynomial", 152.1, 30, kPackedX, RatiosCapped, kCalcOk, 12, "Vpst  212", 12, 232, 221.68,
     211.68},
    {"152.4 t: V1 from 250 dvr - 18", 152.4, 30, kPackedX, RatiosCapped, kCalcOk, 12, "V1  232", 9, 232, 221.92,
     211.92},
    {"152.5 t: V1 from the (mass, dvr) form", 152.5, 30, kPackedX, RatiosCapped, kCalcOk, 12, "V1  240", 9, 240, 222,
     212},
    {"left of the D grid", 180, 30, kPackedX, [](NomogramFixture& f) { f.SetRange(kLeftEdgeDV1FloorRecords, {2950}); },
     kCalcOk, 13, "Левее сетки. По лев. границе РДВ и dvr  2950 0.89", 6, 228, 244, 234},
    {"left of the D grid the ratio is not capped", 180, 30, kPackedX,
     [](NomogramFixture& f) { f.SetRange(kLeftEdgeDV1FloorRecords, {1230}); }, kCalcOk, 13,
     "Левее сетки. По лев. границе РДВ и dvr  1230 1.06", 6, 228, 244, 234},
    {"left of the R grid; dvr the smaller of the two", 180, 30, kPackedX,
     [](NomogramFixture& f) {
       // The ratio by D stays at 0.88 and is now the one that counts, so V1 rises from the base
       // 228 to 232.8.
       f.SetRange(kLeftEdgeRLowestRatioRecords, {2010, 0});
     },
     kCalcOk, 13, "Левее сетки. По лев. границе РДР и dvr  2010 0.88", 7, 180 + 60 * 0.88, 244, 234},
    {"equal ratios", 180, 30, kPackedX,
     [](NomogramFixture& f) {
       // With both ratios at 0.9 the choice between them must not matter: V1 = 180 + 60 * 0.9 =
       // 234.
       f.SetRange(kSpeedRatioDRecords, {0.9, 0, 0}).SetRange(kSpeedRatioRRecords, {0.9, 0, 0});
     },
     kCalcOk, 12, "dvr       0.900", 8, 234, 244, 234},
    {"a takeoff distance the search cannot match", 180, 30, kPackedX,
     [](NomogramFixture& f) {
       f.SetRange(kParameterDRecords, {0, 0, 0.5});
     },
     kCalcOutsideNomogram, 4, "xd , xp       40.0 30.0", 0, kUnchecked, kUnchecked, kUnchecked},
    {"a takeoff run the search cannot match", 180, 30, kPackedX,
     [](NomogramFixture& f) {
       // D has been matched and written by now, hence one line more than in the row before.
       f.SetRange(kParameterRRecords, {0, 0, 0.5});
     },
     kCalcOutsideNomogram, 5, "Подобр.РДВ и dvr  3050 0.88", 0, kUnchecked, kUnchecked, kUnchecked},
};

void ExpectNearIfChecked(double expected, double actual, const char* what) {
  // NaN is unequal even to itself, so it takes isnan to find it; EXPECT_NEAR against NaN would
  // fail.
  if (!std::isnan(expected)) {
    EXPECT_NEAR(actual, expected, 1e-6) << what;
  }
}

TEST(TakeoffSpeeds, RangesThresholdsEdgesAndFlapsCaseByCase) {
  for (const SpeedsCase& c : kCases) {
    SCOPED_TRACE(c.name);
    // A new fixture for each row, so that one row's change does not reach the next. The change has
    // to be made before Source() is called below.
    NomogramFixture fixture = TakeoffFixture();
    c.tweak(fixture);
    MemoryProtocol protocol;
    const TakeoffSpeedsResult r = TakeoffSpeeds(
        fixture.Source(), protocol,
        {.actualTakeoffMass = c.mass, .correctedAsda = 3150, .packedX = c.packedX, .flapAngle = c.flaps});
    EXPECT_EQ(r.calcError, c.code);
    const auto lines = Utf8Lines(protocol);
    // The line numbers below index into this vector, so a wrong count must end the test here. The
    // rows after it are then not run.
    ASSERT_EQ(lines.size(), c.lines);
    if (c.lineNumber > 0) {
      EXPECT_EQ(lines[c.lineNumber - 1], c.line);
    } else if (!lines.empty()) {
      // A run that fails on the mass at 129.9 t writes nothing, and back() on an empty vector is
      // undefined.
      EXPECT_EQ(lines.back(), c.line);
    }
    ExpectNearIfChecked(c.v1, r.speedV1, "V1");
    ExpectNearIfChecked(c.v2, r.speedV2, "V2");
    ExpectNearIfChecked(c.vr, r.speedVR, "VR");
  }
}

TEST(TakeoffSpeeds, WholeRunWritesTheseBytes) {
  MemoryProtocol protocol;
  const TakeoffSpeedsResult r = TakeoffSpeeds(
      TakeoffFixture().Source(), protocol,
      {.actualTakeoffMass = 180, .correctedAsda = 3150, .packedX = kPackedX, .flapAngle = 30});
  ASSERT_EQ(r.calcError, kCalcOk);
  EXPECT_NEAR(r.speedV1, 228, 1e-6);
  EXPECT_NEAR(r.speedV2, 244, 1e-6);
  EXPECT_NEAR(r.speedV4, 300, 1e-6);
  EXPECT_NEAR(r.speedVR, 234, 1e-6);
  const char* expected[] = {
      "",
      "СКОРОСТИ НА ВЗЛЕТЕ",
      "Фактическая масса   180.0",
      "xd , xp       40.0 30.0",
      "Подобр.РДВ и dvr  3050 0.88",
      "Подобр.РДР и dvr  2850 0.80",
      "d , p       3100   3000",
      "dvr       0.800",
      "V1  228",
      "V2  244",
      "V4  300",
      "Vpst  234",
  };
  std::vector<std::string> want;
  // Cp turns the UTF-8 literals of this source into the bytes the protocol holds, so the
  // comparison covers the encoding as well as the text, the order and the number of lines.
  for (const char* line : expected) want.push_back(Cp(line));
  EXPECT_EQ(protocol.lines, want);
}

TEST(PackedChartX, RoundedToATenthWithTiesToEvenAndUnpackedTowardZero) {
  EXPECT_EQ(PackChartX(45.34, 38.75), 453 + 388 * 0.0001);  // 453.4 -> 453, 387.5 -> 388
  EXPECT_EQ(PackChartX(45.25, 38.25), 452 + 382 * 0.0001);  // 452.5 -> 452, 382.5 -> 382
  // 38.65 lies on a tie as well: 386.5 goes down to the even 386, while 457.5 goes up to the even
  // 458.
  EXPECT_EQ(PackChartX(45.75, 38.65), 458 + 386 * 0.0001);  // 457.5 -> 458

  const ChartX x = UnpackChartX(453 + 388 * 0.0001);
  EXPECT_EQ(x.xd, 45.3);
  EXPECT_NEAR(x.xr, 38.8, 1e-9);  // the fraction carries the binary error of 0.0388
  // Unpacking does not round Xr to a tenth: 0.03125 * 1000 stays 31.25.
  EXPECT_EQ(UnpackChartX(kExactPackedX).xr, 31.25);
}

// The values the runway-limited mass hands on reach the speeds unchanged.
TEST(TakeoffSpeeds, TakesTheValuesOfTheRunwayLimitedMass) {
  // Both calculations read the same data, so the packed X and the distance handed on belong to the
  // charts that the speeds are read from.
  const NomogramSource data = TakeoffFixture().Source();
  NullProtocol none;
  const RunwayLimitedResult runway = RunRunwayLimited(data, none, RunwayInputs{});
  ASSERT_EQ(runway.calcError, kCalcOk);
  MemoryProtocol protocol;
  const TakeoffSpeedsResult r =
      TakeoffSpeeds(data, protocol,
                    {.actualTakeoffMass = 180,
                     .correctedAsda = runway.correctedAsda,
                     .packedX = runway.packedX,
                     .flapAngle = RunwayInputs{}.flapAngle});
  ASSERT_EQ(r.calcError, kCalcOk);
  EXPECT_EQ(Utf8Lines(protocol)[3], "xd , xp       40.0 30.0");
  EXPECT_NEAR(r.speedV1, 228, 1e-6);
}

}  // namespace
