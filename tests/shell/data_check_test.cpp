// The data file looked at when the program starts: missing, one record
// short, and whole.
#include <gtest/gtest.h>

#include "fixture_file.h"
#include "platform/files/file_error.h"
#include "chains/data_check.h"

namespace {

int ErrorNumberOf(const NomogramSource& source) {
  try {
    CheckDataFile(source);
    return 0;
  } catch (const FileIoError& error) {
    return error.number;
  }
}

TEST(DataCheck, AMissingOrShortFileEndsAsACalculationWouldEndIt) {
  NomogramSource missing;
  missing.path = MakeTempDir() + "/kf86v.dat";
  EXPECT_EQ(ErrorNumberOf(missing), 2);
  EXPECT_EQ(ErrorNumberOf(NomogramFixture(kDataFileRecordCount - 1).Source()), 100);
  EXPECT_EQ(ErrorNumberOf(NomogramFixture(kDataFileRecordCount).Source()), 0);
  EXPECT_EQ(ErrorNumberOf(PreloadedNomogramSource(std::string(PERFCALC_BUNDLED_DATA))), 0);
}

}  // namespace
