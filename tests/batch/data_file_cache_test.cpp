#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "batch/data_file_cache.h"
#include "fixture_file.h"

namespace {

NomogramFixture FileOf(int records, double first) {
  NomogramFixture fixture(records);
  fixture.Set(1, first);
  return fixture;
}

// Makes the file look as if it had been in place for a minute.
void AgeFile(const std::string& path) {
  struct stat info {};
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  timespec times[2] = {info.st_atim, info.st_mtim};
  times[0].tv_sec -= 60;
  times[1].tv_sec -= 60;
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

double FirstRecord(const NomogramSource& source) { return source.preloaded->at(0); }

TEST(DataFileCache, AFileThatIsMissingIsLeftToTheCalculation) {
  DataFileCache cache;
  const std::string path = MakeTempDir() + "/kf86v.dat";
  const NomogramSource missing = DataSourceFor(cache, path);
  EXPECT_EQ(missing.path, path);
  EXPECT_EQ(missing.preloaded, nullptr);

  FileOf(10, 1.5).WriteTo(path);  // appears before the next request
  EXPECT_EQ(FirstRecord(DataSourceFor(cache, path)), 1.5);

  std::filesystem::remove(path);  // and disappears again
  EXPECT_EQ(DataSourceFor(cache, path).preloaded, nullptr);

  const std::string dir = MakeTempDir();  // a directory is no data file either
  EXPECT_EQ(DataSourceFor(cache, dir).preloaded, nullptr);
}

TEST(DataFileCache, ASettledFileIsReadOnceAndEveryChangeIsSeen) {
  DataFileCache cache;
  const std::string path = MakeTempDir() + "/kf86v.dat";
  FileOf(10, 1.5).WriteTo(path);
  AgeFile(path);
  const NomogramSource first = DataSourceFor(cache, path);
  EXPECT_EQ(DataSourceFor(cache, path).preloaded, first.preloaded);  // the same records, not read again

  // Rewritten in place with the same size: the time stamps move on.
  FileOf(10, 2.5).WriteTo(path);
  EXPECT_EQ(FirstRecord(DataSourceFor(cache, path)), 2.5);

  // Rewritten again and its modification time put back: the change time
  // still tells (once the clock has moved on from the last change).
  AgeFile(path);
  struct stat before {};
  ASSERT_EQ(stat(path.c_str(), &before), 0);
  ASSERT_EQ(FirstRecord(DataSourceFor(cache, path)), 2.5);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  FileOf(10, 3.5).WriteTo(path);
  const timespec times[2] = {before.st_atim, before.st_mtim};
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
  EXPECT_EQ(FirstRecord(DataSourceFor(cache, path)), 3.5);

  // Replaced by another file under the same name.
  const std::string other = path + ".new";
  FileOf(12, 4.5).WriteTo(other);
  std::filesystem::rename(other, path);
  EXPECT_EQ(FirstRecord(DataSourceFor(cache, path)), 4.5);
}

TEST(DataFileCache, AFileJustWrittenIsReadAgainForEachRequest) {
  // Two writes within one tick of the file system's clock leave the same
  // time stamps, so a fresh file is not trusted to be unchanged.
  DataFileCache cache;
  const std::string path = MakeTempDir() + "/kf86v.dat";
  FileOf(10, 1.5).WriteTo(path);
  const NomogramSource first = DataSourceFor(cache, path);
  EXPECT_NE(DataSourceFor(cache, path).preloaded, first.preloaded);
  FileOf(10, 2.5).WriteTo(path);
  EXPECT_EQ(FirstRecord(DataSourceFor(cache, path)), 2.5);
}

}  // namespace
