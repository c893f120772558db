#include "nomogram/nomogram_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>

#include "file_error_number.h"
#include "fixture_file.h"
#include "platform/files/file_error.h"

namespace {

TEST(NomogramFile, RecordsAreNumberedFromOne) {
  NomogramFixture fixture(707);
  fixture.Set(1, 1.5).Set(2, -7.5).Set(707, 215.0);
  const std::string path = fixture.Source().path;
  EXPECT_EQ(std::filesystem::file_size(path), 4242u);  // record 707 ends at byte 4241
  const NomogramFile file = OpenNomogramFile(NomogramSource{path, nullptr});
  EXPECT_EQ(ReadRecord(file, 1), 1.5);
  EXPECT_EQ(ReadRecord(file, 2), -7.5);
  EXPECT_EQ(ReadRecord(file, 707), 215.0);
  double three[3];
  ReadRecords(file, 1, 3, three);
  EXPECT_EQ(three[2], 0.0);
}

TEST(NomogramFile, MissingFileIsError2) {
  const std::string dir = MakeTempDir();
  EXPECT_EQ(FileErrorNumberOf([&] { OpenNomogramFile(NomogramSource{dir + "/kf86v.dat", nullptr}); }), 2);
  EXPECT_EQ(FileErrorNumberOf([&] { OpenNomogramFile(NomogramSource{dir + "/no/such/kf86v.dat", nullptr}); }), 2);
  EXPECT_EQ(FileErrorNumberOf([&] { OpenNomogramFile(NomogramSource{dir, nullptr}); }), 5);  // a directory
}

// A dangling link is error 2 as a missing file, and says it is a link and
// to what.
TEST(NomogramFile, ADanglingLinkSaysWhereItLeads) {
  const std::string dir = MakeTempDir();
  const std::string path = dir + "/kf86v.dat";
  std::filesystem::create_symlink(dir + "/gone.dat", path);
  try {
    OpenNomogramFile(NomogramSource{path, nullptr});
    FAIL() << "opened a dangling link";
  } catch (const FileIoError& error) {
    EXPECT_EQ(error.number, 2);
    EXPECT_EQ(std::string(error.what()),
              "файл " + path + " не найден: это ссылка на несуществующий файл " + dir + "/gone.dat");
  }
}

TEST(NomogramFile, ReadingBeyondTheEndIsError100) {
  const NomogramFixture fixture(10);
  const NomogramFile file = OpenNomogramFile(fixture.Source());
  double buffer[4];
  EXPECT_EQ(FileErrorNumberOf([&] { ReadRecord(file, 11); }), 100);
  EXPECT_EQ(FileErrorNumberOf([&] { ReadRecord(file, 0); }), 100);
  EXPECT_EQ(FileErrorNumberOf([&] { ReadRecords(file, 8, 4, buffer); }), 100);
  EXPECT_EQ(FileErrorNumberOf([&] { ReadRecords(file, 7, 4, buffer); }), 0);
}

TEST(NomogramFile, APartialLastRecordIsNotARecord) {
  const std::string path = MakeTempDir() + "/kf86v.dat";
  std::ofstream(path, std::ios::binary).write("\x81\0\0\0\0\0\x81\0\0", 9);
  const NomogramFile file = OpenNomogramFile(NomogramSource{path, nullptr});
  EXPECT_EQ(ReadRecord(file, 1), 1.0);
  EXPECT_EQ(FileErrorNumberOf([&] { ReadRecord(file, 2); }), 100);
}

TEST(NomogramFile, PreloadedSourceServesTheSameRecords) {
  NomogramFixture fixture(20);
  fixture.Set(20, 0.05);
  const NomogramSource preloaded = PreloadedNomogramSource(fixture.Source().path);
  std::filesystem::remove(preloaded.path);  // no longer needed once in memory
  EXPECT_EQ(ReadRecord(OpenNomogramFile(preloaded), 20), 0.05000000000001137);
}

}  // namespace

namespace {

// Each calculation sees the file as it is when it starts, although the
// decoded contents are kept between calculations.
TEST(NomogramFile, AChangedOrRemovedFileIsSeenByTheNextOpen) {
  NomogramFixture fixture(10);
  fixture.Set(1, 1.0);
  const NomogramSource source = fixture.Source();
  EXPECT_EQ(ReadRecord(OpenNomogramFile(source), 1), 1.0);

  fixture.Set(1, 2.0);
  fixture.WriteTo(source.path);  // replaced (a new file renamed over it)
  EXPECT_EQ(ReadRecord(OpenNomogramFile(source), 1), 2.0);

  {  // rewritten in place, same size
    std::fstream f(source.path, std::ios::in | std::ios::out | std::ios::binary);
    f.write("\x83\0\0\0\0\0", 6);  // 4.0
  }
  EXPECT_EQ(ReadRecord(OpenNomogramFile(source), 1), 4.0);

  std::filesystem::resize_file(source.path, 6 * 5);
  EXPECT_EQ(FileErrorNumberOf([&] { ReadRecord(OpenNomogramFile(source), 6); }), 100);

  std::filesystem::remove(source.path);
  EXPECT_EQ(FileErrorNumberOf([&] { OpenNomogramFile(source); }), 2);
}

}  // namespace

namespace {

// Only a regular file is read, and never more of it than the format's
// records: a FIFO must not block the open (no later request would be
// answered), a device such as /dev/zero must not be read for ever.
TEST(NomogramFile, AnythingButARegularFileIsRefusedWithError5) {
  const std::string dir = MakeTempDir();
  ASSERT_EQ(mkfifo((dir + "/fifo").c_str(), 0600), 0);
  auto opened = std::async(std::launch::async, [&] {
    return FileErrorNumberOf([&] { OpenNomogramFile(NomogramSource{dir + "/fifo", nullptr}); });
  });
  if (opened.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
    // A writer that comes and goes lets the blocked open return and its read end.
    close(open((dir + "/fifo").c_str(), O_WRONLY));
    opened.wait();
    FAIL() << "the open of a FIFO blocked";
  }
  EXPECT_EQ(opened.get(), 5);
  EXPECT_EQ(FileErrorNumberOf([&] { OpenNomogramFile(NomogramSource{dir, nullptr}); }), 5);
  EXPECT_EQ(FileErrorNumberOf([&] { OpenNomogramFile(NomogramSource{"/dev/zero", nullptr}); }), 5);
  EXPECT_EQ(FileErrorNumberOf([&] { OpenNomogramFile(NomogramSource{"/dev/null", nullptr}); }), 5);
  EXPECT_EQ(FileErrorNumberOf([&] { PreloadedNomogramSource("/dev/zero"); }), 5);
}

TEST(NomogramFile, ALongerFileIsReadUpToTheFormatsRecords) {
  NomogramFixture fixture(kDataFileRecordCount + 3);
  fixture.Set(kDataFileRecordCount, 2.5).Set(kDataFileRecordCount + 1, 7.0);
  const NomogramSource source = fixture.Source();
  // Far beyond: a sparse gigabyte after the records costs nothing to open.
  std::filesystem::resize_file(source.path, 1ull << 30);
  for (const NomogramFile& file : {OpenNomogramFile(source), OpenNomogramFile(PreloadedNomogramSource(source.path))}) {
    EXPECT_EQ(file.records->size(), static_cast<std::size_t>(kDataFileRecordCount));
    EXPECT_EQ(ReadRecord(file, kDataFileRecordCount), 2.5);
    EXPECT_EQ(FileErrorNumberOf([&] { ReadRecord(file, kDataFileRecordCount + 1); }), 100);
  }
}

}  // namespace

namespace {

// A data file rewritten in place while it is read: the read sees the change
// (its time stamps move on) and reads it again; a file that keeps changing
// is error 100 rather than records mixed from two versions.
int g_rewrites = 0;        // still to make, one per read
int g_reads = 0;
double g_nextFirst = 2.0;  // what the next rewrite puts in record 1

void RewriteInPlace(const std::string& path) {
  ++g_reads;
  if (g_rewrites == 0) return;
  --g_rewrites;
  NomogramFixture fixture(10);
  fixture.Set(1, g_nextFirst);
  const std::string other = path + ".version";
  fixture.WriteTo(other);
  std::ifstream in(other, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const int fd = open(path.c_str(), O_WRONLY);  // no truncation: the same inode and size
  ASSERT_EQ(pwrite(fd, bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
  close(fd);
  g_nextFirst += 1.0;
}

void SetTimesBack(const std::string& path) {
  const timespec times[2] = {{time(nullptr) - 60, 5}, {time(nullptr) - 60, 5}};
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// The file's identity in the stamps a read compares before and after, and
// the batch program's cache between requests: a file renamed over another
// with the same size and times is another version. (The size and the
// times, each alone, are the change check's own test:
// data_file_change_test.cpp.)
TEST(DataFileStamp, AnotherFileIsAnotherVersion) {
  const DataFileStamp base{1, 2, 3, {4, 5}, {6, 7}};
  DataFileStamp otherInode = base;
  ++otherInode.inode;
  DataFileStamp otherDevice = base;
  ++otherDevice.device;
  EXPECT_TRUE(base == DataFileStamp(base));
  EXPECT_FALSE(base == otherInode);
  EXPECT_FALSE(base == otherDevice);
}

TEST(NomogramFile, ARewriteDuringTheReadIsReadAgainOrError100) {
  NomogramFixture fixture(10);
  fixture.Set(1, 1.0);
  const std::string path = fixture.Source().path;
  SetTimesBack(path);
  SetDataFileReadHook(RewriteInPlace);

  g_rewrites = 1;
  g_reads = 0;
  DataFileStamp stamp;
  EXPECT_EQ(LoadNomogramRecords(path, &stamp).at(0), 2.0);  // the version after the rewrite, whole
  EXPECT_GE(g_reads, 2);
  struct stat info {};
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  EXPECT_EQ(stamp.modified.tv_sec, info.st_mtim.tv_sec);
  EXPECT_EQ(stamp.modified.tv_nsec, info.st_mtim.tv_nsec);

  // The calculations' own reads do the same.
  SetTimesBack(path);
  g_rewrites = 1;
  EXPECT_EQ(ReadRecord(OpenNomogramFile(NomogramSource{path, nullptr}), 1), 3.0);

  // Rewritten on every read.
  SetTimesBack(path);
  g_rewrites = 1000;
  g_reads = 0;
  EXPECT_EQ(FileErrorNumberOf([&] { LoadNomogramRecords(path); }), 100);
  EXPECT_EQ(g_reads, kMostDataFileReads);
  SetDataFileReadHook(nullptr);
}

}  // namespace
