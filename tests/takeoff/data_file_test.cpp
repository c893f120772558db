// Each takeoff calculation opens the data file first: a missing file stops
// it (error 2) before any test of the inputs and before any protocol line; a
// file that ends too early stops it where the missing record is read.
#include <gtest/gtest.h>

#include "file_error_number.h"
#include "nomogram/data_layout.h"
#include "takeoff_fixture.h"

namespace {

TEST(TakeoffDataFile, MissingFileStopsEachCalculationBeforeAnyLine) {
  NomogramSource missing;
  missing.path = MakeTempDir() + "/kf86v.dat";
  MemoryProtocol protocol;
  RunwayInputs badFlaps;
  badFlaps.flapAngle = 22;  // would fail with code 8 once the file is open
  EXPECT_EQ(FileErrorNumberOf([&] { RunRunwayLimited(missing, protocol, badFlaps); }), kIoFileNotFound);
  EXPECT_EQ(FileErrorNumberOf([&] { ObstacleLimitedMass(missing, protocol, 30, 15, 0, 0, 50, 5000); }),
            kIoFileNotFound);
  EXPECT_EQ(FileErrorNumberOf([&] { TakeoffSpeeds(missing, protocol, 129, 3150, 400.03, 30); }), kIoFileNotFound);
  EXPECT_TRUE(protocol.lines.empty());
}

TEST(TakeoffDataFile, ShortFileStopsWhereTheRecordIsMissing) {
  const NomogramFixture full = TakeoffFixture();
  const NomogramFixture cut = full.FirstRecords(kObstacleCurveFlaps30Records - 1);  // ends just before the curves
  MemoryProtocol protocol;
  EXPECT_EQ(FileErrorNumberOf([&] { ObstacleLimitedMass(cut.Source(), protocol, 30, 15, 0, 0, 50, 5000); }),
            kIoReadBeyondEnd);
  EXPECT_EQ(protocol.lines.size(), 1u);  // the obstacle line, written before the curve is read
}

}  // namespace
