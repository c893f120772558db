// The chart's image file where libpng cannot be used: run with the library
// search path on a folder whose libpng16.so.16 is not a library at all, or
// is one without libpng's functions (tests/platform/CMakeLists.txt). Either
// way the file is reported as not written, naming the library, and nothing
// in the folder changes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "pattern_canvas.h"
#include "platform/png/png_writer.h"
#include "platform/text/cp866.h"

namespace fs = std::filesystem;

namespace {

std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::size_t EntriesIn(const fs::path& dir) {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir)) ++count;
  return count;
}

TEST(PngWithoutLibrary, TheFileIsNotWrittenAndWhatWasThereStays) {
  const fs::path dir = fs::temp_directory_path() / ("png_without_library_" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string path = (dir / "chart86.png").string();
  const std::string expected = Cp866FromUtf8("Не удалось записать файл " + path + ": нет библиотеки libpng16.so.16");

  // No file yet: none is created.
  PngWriteResult result = WriteCanvasPng(PatternCanvas(), path);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.message, expected);
  EXPECT_EQ(EntriesIn(dir), 0u);

  // An earlier picture: it stays as it was, and a second attempt says the same.
  std::ofstream(path, std::ios::binary) << "old picture";
  for (int attempt = 0; attempt < 2; ++attempt) {
    result = WriteCanvasPng(PatternCanvas(), path);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, expected);
  }
  EXPECT_EQ(Contents(path), "old picture");
  EXPECT_EQ(EntriesIn(dir), 1u);
  fs::remove_all(dir);
}

}  // namespace
