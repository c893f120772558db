// The chart in the terminal's character cells: pinned renderings of a known
// plot, character and colour cell by cell, at 80 x 25 and 120 x 40, in a
// UTF-8 terminal and in a KOI8-R one (no braille); the shared cells, the
// marks, the status line, and the grid written in the terminal's bytes.
#include "chart/chart_cells.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "sample_plot.h"

#ifndef PERFCALC_PINNED_DIR
#error "PERFCALC_PINNED_DIR names the folder of the pinned renderings"
#endif

namespace {

std::string Utf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

// The characters row by row, then the colours row by row (one hex digit a cell).
std::string Dump(const TextCellGrid& grid) {
  std::string characters, colours;
  for (int row = 0; row < grid.rows; ++row) {
    for (int column = 0; column < grid.columns; ++column) {
      characters += Utf8(grid.At(row, column).character);
      colours += "0123456789abcdef"[grid.At(row, column).colour & 0x0F];
    }
    characters += '\n';
    colours += '\n';
  }
  return characters + "\n" + colours;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

const std::string kSavedNote = Cp(" График записан в файл chart86.png ");

// Set PERFCALC_WRITE_PINNED=1 to write the renderings anew after a change
// meant to alter them, then look at the files before committing them.
TEST(ChartCells, PinnedRenderingsOfAKnownPlot) {
  const struct {
    int columns, rows;
    const char* codeset;
    const char* file;
  } cases[] = {
      {80, 25, "UTF-8", "chart_80x25_utf8.txt"},
      {120, 40, "UTF-8", "chart_120x40_utf8.txt"},
      {80, 25, "KOI8-R", "chart_80x25_koi8r.txt"},
      {120, 40, "KOI8-R", "chart_120x40_koi8r.txt"},
  };
  const ChartPlot plot = SamplePlot(ChartStage::kFinished);
  for (const auto& c : cases) {
    const TextCellGrid grid = DrawChartInCells(plot, c.columns, c.rows, CellRepertoireOf(c.codeset, "xterm-256color"), kSavedNote);
    const std::string path = std::string(PERFCALC_PINNED_DIR) + "/" + c.file;
    if (std::getenv("PERFCALC_WRITE_PINNED") != nullptr) std::ofstream(path, std::ios::binary) << Dump(grid);
    EXPECT_EQ(Dump(grid), ReadAll(path)) << c.file;
  }
}

}  // namespace
