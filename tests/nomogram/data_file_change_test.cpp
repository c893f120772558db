// When a data file may be read: each stamp of the change check moved alone
// (the others put back) turns an unchanged file into one changed in place;
// a new device or inode is a new file, read at once; a change is waited
// out for a second. Then the same on a real file rewritten with dd-like
// writes in place, its modification time put back as `touch -r` does.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

#include "fixture_file.h"
#include "nomogram/data_file_change.h"
#include "nomogram/nomogram_file.h"

namespace {

timespec At(time_t seconds, long nanoseconds = 0) { return {seconds, nanoseconds}; }

TEST(DataFileChange, EachStampMovedAloneIsAChangeInPlaceAndNewIdentityIsANewFile) {
  DataFileStamp previous;
  previous.device = 7;
  previous.inode = 42;
  previous.size = 9282;
  previous.modified = At(1000, 100);
  previous.changed = At(1000, 200);
  struct Case {
    const char* what;
    std::function<void(DataFileStamp&)> move;
    DataFileReadTime recently;  // changed 0.5 s before the read
  };
  const Case cases[] = {
      {"nothing", [](DataFileStamp&) {}, DataFileReadTime::kNow},
      {"size", [](DataFileStamp& s) { s.size += 6; }, DataFileReadTime::kOnceQuiet},
      {"modification seconds", [](DataFileStamp& s) { s.modified.tv_sec += 1; }, DataFileReadTime::kOnceQuiet},
      {"modification nanoseconds", [](DataFileStamp& s) { s.modified.tv_nsec += 1; }, DataFileReadTime::kOnceQuiet},
      {"change seconds", [](DataFileStamp& s) { s.changed.tv_sec += 1; }, DataFileReadTime::kOnceQuiet},
      {"change nanoseconds", [](DataFileStamp& s) { s.changed.tv_nsec += 1; }, DataFileReadTime::kOnceQuiet},
      {"inode (renamed over)", [](DataFileStamp& s) { s.inode += 1; }, DataFileReadTime::kNow},
      {"device", [](DataFileStamp& s) { s.device += 1; }, DataFileReadTime::kNow},
  };
  for (const Case& c : cases) {
    DataFileStamp now = previous;
    c.move(now);
    const timespec changed = now.changed;
    // The change (its change time) half a second, then a whole second, before the read.
    const timespec halfASecondLater = At(changed.tv_sec, changed.tv_nsec + 500000000L);
    const timespec aSecondLater = At(changed.tv_sec + kQuietSeconds, changed.tv_nsec);
    EXPECT_EQ(WhenToRead(&previous, now, halfASecondLater), c.recently) << c.what;
    EXPECT_EQ(WhenToRead(&previous, now, aSecondLater), DataFileReadTime::kNow) << c.what;
    EXPECT_EQ(WhenToRead(nullptr, now, halfASecondLater), DataFileReadTime::kNow) << c.what << ", first read";
  }
}

TEST(DataFileChange, WholeSecondStampsAndAClockSetBack) {
  DataFileStamp previous;
  previous.inode = 1;
  DataFileStamp now = previous;
  now.changed = At(2000);  // a file system of whole seconds: the change came within that second
  EXPECT_EQ(QuietAt(now).tv_sec, 2000 + kQuietSeconds + 1);
  EXPECT_EQ(WhenToRead(&previous, now, At(2001, 900000000L)), DataFileReadTime::kOnceQuiet);
  EXPECT_EQ(WhenToRead(&previous, now, At(2002)), DataFileReadTime::kNow);
  now.changed = At(2000, 1);
  EXPECT_EQ(QuietAt(now).tv_sec, 2000 + kQuietSeconds);
  // A change time far ahead of the clock would never be waited out.
  EXPECT_EQ(WhenToRead(&previous, now, At(2000 - 60)), DataFileReadTime::kNow);
}

// Overwrites the first bytes in place (the same inode, size and, put
// back, modification time), as a writer with dd conv=notrunc and touch -r.
void RewriteFirstBytesInPlace(const std::string& path, const std::string& bytes) {
  struct stat before {};
  ASSERT_EQ(stat(path.c_str(), &before), 0);
  const int fd = open(path.c_str(), O_WRONLY);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(pwrite(fd, bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
  close(fd);
  const timespec times[2] = {before.st_atim, before.st_mtim};
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

TEST(DataFileChange, ARewriteInPlaceIsReadOnceLeftAloneAndARenameAtOnce) {
  NomogramFixture fixture(10);
  fixture.Set(1, 1.0);
  const std::string path = fixture.Source().path;
  DataFileStamp first;
  EXPECT_EQ(LoadNomogramRecords(path, &first).at(0), 1.0);

  NomogramFixture other(10);
  other.Set(1, 2.0);
  const std::string otherPath = other.Source().path;
  std::FILE* in = std::fopen(otherPath.c_str(), "rb");
  ASSERT_NE(in, nullptr);
  std::string bytes(6, '\0');
  ASSERT_EQ(std::fread(bytes.data(), 1, 6, in), 6u);
  std::fclose(in);

  RewriteFirstBytesInPlace(path, bytes);
  struct stat now {};
  ASSERT_EQ(stat(path.c_str(), &now), 0);
  const DataFileStamp rewritten{first.device, first.inode, first.size, now.st_mtim, now.st_ctim};
  EXPECT_EQ(rewritten.modified.tv_nsec, first.modified.tv_nsec);  // put back: only the change time tells
  EXPECT_EQ(rewritten.modified.tv_sec, first.modified.tv_sec);
  timespec clock{};
  clock_gettime(CLOCK_REALTIME_COARSE, &clock);
  EXPECT_EQ(WhenToRead(&first, rewritten, clock), DataFileReadTime::kOnceQuiet);
  DataFileStamp second;
  EXPECT_EQ(LoadNomogramRecords(path, &second).at(0), 2.0);  // once left alone
  clock_gettime(CLOCK_REALTIME_COARSE, &clock);
  EXPECT_FALSE(clock.tv_sec < QuietAt(rewritten).tv_sec - 1) << "read before the file was left alone";

  // Renamed over it: a new file, read at once.
  ASSERT_EQ(std::rename(otherPath.c_str(), path.c_str()), 0);
  ASSERT_EQ(stat(path.c_str(), &now), 0);
  const DataFileStamp renamed{static_cast<unsigned long long>(now.st_dev), static_cast<unsigned long long>(now.st_ino),
                              static_cast<long long>(now.st_size), now.st_mtim, now.st_ctim};
  clock_gettime(CLOCK_REALTIME_COARSE, &clock);
  EXPECT_EQ(WhenToRead(&second, renamed, clock), DataFileReadTime::kNow);
  EXPECT_EQ(LoadNomogramRecords(path).at(0), 2.0);
}

}  // namespace
