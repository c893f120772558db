#include "nomogram/nomogram_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "file_error_number.h"
#include "fixture_file.h"
#include "platform/file_error.h"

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
