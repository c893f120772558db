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

// Each stamp of the check alone tells a change: the file is changed and
// every other stamp put back as it was (the access and modification times
// as `touch -r` puts them back; the change time, which nothing can set, by
// making the change within the tick of the file system's clock of the
// file's last change, tried again until it falls there). A kernel that
// gives a change after a look at the file's times a time of its own
// (multigrain time stamps) never lets the change time stay: there the
// change time tells, and the comparison of each stamp is tested on its own
// (tests/nomogram/data_file_change_test.cpp). The device is left out: a test
// cannot move a file to another with the same inode.
enum class LoneStamp { kSize, kModifiedSeconds, kModifiedNanoseconds, kChangedNanoseconds, kInode };

bool SameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

// Whether `now` differs from `was` in the lone stamp only.
bool OnlyThisStampDiffers(LoneStamp lone, const struct stat& was, const struct stat& now) {
  const bool inode = was.st_ino != now.st_ino, size = was.st_size != now.st_size;
  const bool modified = !SameTime(was.st_mtim, now.st_mtim);
  const bool changed = !SameTime(was.st_ctim, now.st_ctim);
  switch (lone) {
    case LoneStamp::kSize: return size && !inode && !modified && !changed;
    case LoneStamp::kModifiedSeconds:
    case LoneStamp::kModifiedNanoseconds: return modified && !inode && !size && !changed;
    case LoneStamp::kChangedNanoseconds:
      return changed && was.st_ctim.tv_sec == now.st_ctim.tv_sec && !inode && !size && !modified;
    case LoneStamp::kInode: return inode && !size && !modified && !changed;
  }
  return false;
}

// Writes the file's new version (record 1 is 2.5) so that only the lone
// stamp can show it, if the clock lets it.
void ChangeOnly(LoneStamp lone, const std::string& path, const std::string& ready, const struct stat& was) {
  timespec times[2] = {was.st_atim, was.st_mtim};
  if (lone == LoneStamp::kModifiedSeconds) times[1].tv_sec += 1;
  if (lone == LoneStamp::kModifiedNanoseconds) times[1].tv_nsec = (times[1].tv_nsec + 1) % 1000000000L;
  if (lone == LoneStamp::kInode) {
    std::filesystem::rename(ready, path);
    return;
  }
  if (lone == LoneStamp::kChangedNanoseconds) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  FileOf(lone == LoneStamp::kSize ? 11 : 10, 2.5).WriteTo(path);
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

TEST(DataFileCache, EachStampAloneTellsAChange) {
  for (const LoneStamp lone : {LoneStamp::kSize, LoneStamp::kModifiedSeconds, LoneStamp::kModifiedNanoseconds,
                               LoneStamp::kChangedNanoseconds, LoneStamp::kInode}) {
    bool isolated = false;
    for (int attempt = 0; attempt < 20 && !isolated; ++attempt) {
      DataFileCache cache;
      const std::string path = MakeTempDir() + "/kf86v.dat";
      const std::string ready = path + ".new";  // the other file renamed over it
      FileOf(10, 1.5).WriteTo(path);
      FileOf(10, 2.5).WriteTo(ready);
      AgeFile(path);
      struct stat was {};
      ASSERT_EQ(stat(path.c_str(), &was), 0);
      const timespec times[2] = {was.st_atim, was.st_mtim};
      ASSERT_EQ(utimensat(AT_FDCWD, ready.c_str(), times, 0), 0);
      ASSERT_EQ(FirstRecord(DataSourceFor(cache, path)), 1.5);
      ChangeOnly(lone, path, ready, was);
      struct stat now {};
      ASSERT_EQ(stat(path.c_str(), &now), 0);
      isolated = OnlyThisStampDiffers(lone, was, now);
      EXPECT_EQ(FirstRecord(DataSourceFor(cache, path)), 2.5)
          << "stamp " << static_cast<int>(lone) << (isolated ? " alone" : " with the change time");
    }
  }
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
