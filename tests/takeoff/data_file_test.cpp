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
  EXPECT_EQ(FileErrorNumberOf([&] { ObstacleLimitedMass(missing, protocol, kOrdinaryObstacle); }),
            kIoFileNotFound);
  const TakeoffSpeedsInputs speeds{.actualTakeoffMass = 129, .correctedAsda = 3150, .packedX = 400.03, .flapAngle = 30};
  EXPECT_EQ(FileErrorNumberOf([&] { TakeoffSpeeds(missing, protocol, speeds); }), kIoFileNotFound);
  EXPECT_TRUE(protocol.lines.empty());
}

TEST(TakeoffDataFile, ShortFileStopsWhereTheRecordIsMissing) {
  const NomogramFixture full = TakeoffFixture();
  const NomogramFixture cut = full.FirstRecords(kObstacleCurveFlaps30Records - 1);  // ends just before the curves
  MemoryProtocol protocol;
  EXPECT_EQ(FileErrorNumberOf([&] { ObstacleLimitedMass(cut.Source(), protocol, kOrdinaryObstacle); }),
            kIoReadBeyondEnd);
  EXPECT_EQ(protocol.lines.size(), 1u);  // the obstacle line, written before the curve is read
}

}  // namespace
