// The run-time error numbers of failed opens: each errno on purpose, and the
// ways a data-file path can fail in a real open.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>

#include "fixture_file.h"
#include "nomogram/nomogram_file.h"
#include "platform/files/file_error.h"

namespace {

TEST(FileError, EachErrnoHasItsNearestNumberAndNoneIs100) {
  const struct {
    int errnoValue;
    int number;
  } cases[] = {
      {ENOENT, 2},       {ENOTDIR, 3}, {ENAMETOOLONG, 3}, {ELOOP, 3},  {EMFILE, 4},  {ENFILE, 4},
      {EACCES, 5},       {EPERM, 5},   {EISDIR, 5},       {EROFS, 5},  {ETXTBSY, 5}, {ENXIO, 5},
      {ENOSPC, 101},     {EDQUOT, 101}, {EFBIG, 101},
      {EIO, 5},          {ENOMEM, 5},  {EINTR, 5},        {0, 5},      {99999, 5},
  };
  for (const auto& c : cases) EXPECT_EQ(IoErrorNumberOfErrno(c.errnoValue), c.number) << "errno " << c.errnoValue;
  for (int e = 0; e < 200; ++e) EXPECT_NE(IoErrorNumberOfErrno(e), 100) << "errno " << e;
}

int OpenErrorNumber(const std::string& path) {
  try {
    OpenNomogramFile(NomogramSource{path, nullptr});
  } catch (const FileIoError& e) {
    return e.number;
  }
  return 0;
}

TEST(FileError, FailedOpensOfADataFilePath) {
  const std::string dir = MakeTempDir();
  std::ofstream(dir + "/plain") << "x";
  std::filesystem::create_symlink(dir + "/loop", dir + "/loop");
  EXPECT_EQ(OpenErrorNumber(dir + "/loop"), 3);                        // a loop of symbolic links
  EXPECT_EQ(OpenErrorNumber(dir + "/plain/kf86v.dat"), 3);             // through a file
  EXPECT_EQ(OpenErrorNumber(dir + "/" + std::string(300, 'k')), 3);     // a name too long
  EXPECT_EQ(OpenErrorNumber(dir + "/gone/kf86v.dat"), 2);
}

}  // namespace
