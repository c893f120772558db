/*
 * Checks WriteCanvasPng on a real directory, both when it succeeds and when the file system
 * refuses. The good case reads the file back through libpng and compares it with the canvas and
 * the standard palette. The failing cases provoke a real error, then check the Russian message,
 * that what stood under the target name is unchanged, and that no temporary file stays beside it.
 * The fixture gives each test its own directory, which the tests may make unwritable or fill as
 * they need.
 */
#include "platform/png/png_writer.h"

#include <gtest/gtest.h>
#include <png.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "pattern_canvas.h"
#include "png_read_back.h"
#include "platform/text/cp866.h"

namespace fs = std::filesystem;

namespace {

// Read as binary, so the comparison is byte for byte; a file that cannot be opened gives an empty
// string.
std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A fresh directory per test, removed afterwards.
class PngWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep runs at the same time apart; remove_all clears what an
    // earlier process with the same id may have left.
    dir = fs::temp_directory_path() / ("png_writer_test_" + std::to_string(getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    // One test takes the write permission away, and if it stops early the directory could not be
    // emptied without this.
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir);
  }
  // Only the names given remain in the directory: no temporary file left.
  void ExpectOnly(std::vector<std::string> names) {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(dir)) found.push_back(entry.path().filename().string());
    // A directory is listed in no particular order, so both lists are sorted before they are
    // compared.
    std::sort(found.begin(), found.end());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(found, names);
  }
  // The stream is a temporary: it is closed, and the text written out, by the end of the
  // statement.
  void WriteOldFile() { std::ofstream(dir / "chart86.png", std::ios::binary) << "old picture"; }

  fs::path dir;
};

TEST_F(PngWriterTest, WritesEveryPixelAsAnIndexIntoTheStandardPalette) {
  const Canvas canvas = PatternCanvas();
  const std::string path = (dir / "chart86.png").string();
  WriteOldFile();  // replaced whole
  const PngWriteResult result = WriteCanvasPng(canvas, path);
  ASSERT_TRUE(result.ok) << result.message;

  const ReadBack image = ReadPng(path);
  ASSERT_EQ(image.width, static_cast<png_uint_32>(kCanvasWidth));
  ASSERT_EQ(image.height, static_cast<png_uint_32>(kCanvasHeight));
  EXPECT_EQ(image.colourType, PNG_COLOR_TYPE_PALETTE);
  // Has to be an ASSERT: the loop below indexes 16 entries, and a file that failed to read back
  // has an empty palette.
  ASSERT_EQ(image.palette.size(), 16u);
  for (std::size_t i = 0; i < 16; ++i) {
    EXPECT_EQ(image.palette[i].red, kStandardPalette[i].r) << i;
    EXPECT_EQ(image.palette[i].green, kStandardPalette[i].g) << i;
    EXPECT_EQ(image.palette[i].blue, kStandardPalette[i].b) << i;
  }
  // Counted instead of compared one by one, so that a broken writer gives one failure and not one
  // for each pixel.
  std::size_t wrong = 0;
  for (std::size_t i = 0; i < canvas.pixels.size(); ++i) wrong += image.indices[i] != canvas.pixels[i];
  EXPECT_EQ(wrong, 0u);
  ExpectOnly({"chart86.png"});
}

TEST_F(PngWriterTest, ADirectoryInTheTargetsPlaceStaysAndNoTemporaryFileIsLeft) {
  fs::create_directory(dir / "chart86.png");
  const PngWriteResult result = WriteCanvasPng(PatternCanvas(), (dir / "chart86.png").string());
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.message, Cp("Не удалось записать файл " + (dir / "chart86.png").string() + ": на этом месте каталог"));
  EXPECT_TRUE(fs::is_directory(dir / "chart86.png"));
  ExpectOnly({"chart86.png"});
}

TEST_F(PngWriterTest, AMissingDirectoryIsReportedInRussian) {
  const std::string path = (dir / "absent" / "chart86.png").string();
  const PngWriteResult result = WriteCanvasPng(PatternCanvas(), path);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.message, Cp("Не удалось записать файл " + path + ": нет такого каталога"));
  // The absent directory must not have been created on the way either.
  ExpectOnly({});
}

// A write that fails halfway (the file-size limit stands in for a full
// disk, and works for root too): the old file is kept byte for byte.
TEST_F(PngWriterTest, AWriteThatFailsHalfwayKeepsTheOldFile) {
  WriteOldFile();
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit small = old;
  // Only the soft limit is lowered, so that it can be raised again without privileges. The picture
  // needs more than these 1000 bytes, so the write starts and then fails.
  small.rlim_cur = 1000;
  // By default SIGXFSZ would end the test program; when it is ignored, the write fails with EFBIG
  // instead.
  auto* previous = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const PngWriteResult result = WriteCanvasPng(PatternCanvas(), (dir / "chart86.png").string());
  // The limit holds for the whole process, so it is lifted before the checks, whose output may
  // itself go to a file.
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, previous);

  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.message, Cp("Не удалось записать файл " + (dir / "chart86.png").string() + ": файл слишком велик"));
  EXPECT_EQ(Contents(dir / "chart86.png"), "old picture");
  ExpectOnly({"chart86.png"});
}

// Root writes into any directory, so as root the write is made as the
// unprivileged user "nobody" for its duration.
TEST_F(PngWriterTest, AnUnwritableDirectoryKeepsTheOldFile) {
  WriteOldFile();
  // Reading and entering stay allowed for others, so "nobody" can reach the old file but cannot
  // create or rename anything beside it.
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                           fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  const bool root = geteuid() == 0;
  constexpr uid_t kNobody = 65534;
  // Only the effective user id changes; the real one stays root, which is what allows the way back
  // with seteuid(0).
  if (root) {
    ASSERT_EQ(seteuid(kNobody), 0);
  }
  const PngWriteResult result = WriteCanvasPng(PatternCanvas(), (dir / "chart86.png").string());
  if (root) {
    ASSERT_EQ(seteuid(0), 0);
  }
  fs::permissions(dir, fs::perms::owner_all);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.message, Cp("Не удалось записать файл " + (dir / "chart86.png").string() + ": нет доступа"));
  EXPECT_EQ(Contents(dir / "chart86.png"), "old picture");
  ExpectOnly({"chart86.png"});
}

}  // namespace
