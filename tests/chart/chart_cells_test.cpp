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
#include <string_view>

#include "sample_plot.h"

#ifndef PERFCALC_PINNED_DIR
#error "PERFCALC_PINNED_DIR names the folder of the pinned renderings"
#endif

namespace {

// The environment of a terminal with the character set and TERM given.
ChartEnvironment TerminalOf(const char* codeset, const char* term) {
  ChartEnvironment env;
  env.codeset = codeset;
  env.term = term;
  return env;
}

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
    const TextCellGrid grid = DrawChartInCells(plot, c.columns, c.rows,
                                               CellRepertoireOf(TerminalOf(c.codeset, "xterm-256color")), kSavedNote);
    const std::string path = std::string(PERFCALC_PINNED_DIR) + "/" + c.file;
    if (std::getenv("PERFCALC_WRITE_PINNED") != nullptr) std::ofstream(path, std::ios::binary) << Dump(grid);
    EXPECT_EQ(Dump(grid), ReadAll(path)) << c.file;
  }
}

int CountOf(const TextCellGrid& grid, std::uint8_t colour) {
  int count = 0;
  for (const TextCell& cell : grid.cells) count += cell.colour == colour && cell.character != U' ' ? 1 : 0;
  return count;
}

bool IsBraille(char32_t c) { return c > 0x2800 && c <= 0x28FF; }

int BrailleDots(const TextCellGrid& grid) {
  int dots = 0;
  for (const TextCell& cell : grid.cells)
    if (IsBraille(cell.character)) dots += __builtin_popcount(static_cast<unsigned>(cell.character - 0x2800));
  return dots;
}

std::u32string RowText(const TextCellGrid& grid, int row) {
  std::u32string text;
  for (int column = 0; column < grid.columns; ++column) text += grid.At(row, column).character;
  return text.substr(0, text.find_last_not_of(U' ') + 1);
}

const CellRepertoire kUtf8{true, true};

// Two curves on the same points: every cell of theirs is the later one's,
// its colour and its marks; the earlier one's marks are gone with it.
TEST(ChartCells, TheLaterCurveWinsASharedCell) {
  ChartPlot plot = SamplePlot(ChartStage::kFinished, 2);
  plot.curves[1].temperatures = plot.curves[0].temperatures;
  plot.curves[1].masses = plot.curves[0].masses;
  const TextCellGrid grid = DrawChartInCells(plot, 80, 25, kUtf8, "");
  EXPECT_EQ(CountOf(grid, 10), 4);  // only the legend's "o +10"
  int marksOfTheLater = 0;
  for (int row = 3; row < 20; ++row)
    for (int column = 7; column < 78; ++column) {
      const TextCell& cell = grid.At(row, column);
      EXPECT_NE(cell.character, kWindMarks[0]) << row << "," << column;
      if (cell.colour == 11 && cell.character == kWindMarks[1]) ++marksOfTheLater;
    }
  EXPECT_GE(marksOfTheLater, 3);
}

// A cell shared by two curves shows the one with most dots in it: a steep
// earlier curve keeps its colour all the way down where a flat later one
// crosses it with fewer dots.
TEST(ChartCells, ASharedCellShowsTheCurveWithMostDotsInIt) {
  ChartPlot plot = SamplePlot(ChartStage::kFinished, 2);
  plot.curves[0].temperatures = {10, 10};  // four dots a cell, down a column
  plot.curves[0].masses = {215, 125};
  plot.curves[1].temperatures = {-15, 45};  // two dots a cell, along a row
  plot.curves[1].masses = {170, 170};
  const TextCellGrid grid = DrawChartInCells(plot, 80, 25, kUtf8, "");
  int steepColumn = -1;
  for (int column = 7; column < 78 && steepColumn < 0; ++column)
    if (grid.At(4, column).colour == 10) steepColumn = column;
  ASSERT_GE(steepColumn, 0);
  int steepCells = 0, flatCells = 0;
  for (int row = 3; row < 20; ++row) {
    const TextCell& cell = grid.At(row, steepColumn);
    if (cell.character == U' ' || (cell.colour != 10 && cell.colour != 11)) continue;
    EXPECT_EQ(cell.colour, 10) << row;  // the crossing row too
    ++steepCells;
  }
  for (int column = 7; column < 78; ++column) flatCells += grid.At(11, column).colour == 11 ? 1 : 0;
  EXPECT_GE(steepCells, 15);
  EXPECT_GE(flatCells, 50);  // the flat curve elsewhere on its row
}

// The mass values evenly spaced at every height: each labelled row a blank
// row or more from the next, the lowest and highest labelled.
TEST(ChartCells, TheMassValuesStandEvenlyNeverOnAdjacentRows) {
  for (int rows : {25, 30, 40, 60}) {
    const TextCellGrid grid = DrawChartInCells(SamplePlot(ChartStage::kFinished), 80, rows, kUtf8, "");
    std::vector<int> labelled;
    for (int row = 0; row < rows; ++row)
      if (RowText(grid, row).starts_with(U"1") || RowText(grid, row).starts_with(U"2")) labelled.push_back(row);
    ASSERT_GE(labelled.size(), 3u) << rows;
    EXPECT_EQ(RowText(grid, labelled.front()).substr(0, 5), U"220.0") << rows;
    EXPECT_EQ(RowText(grid, labelled.back()).substr(0, 5), U"120.0") << rows;
    int least = rows, most = 0;
    for (std::size_t i = 1; i < labelled.size(); ++i) {
      least = std::min(least, labelled[i] - labelled[i - 1]);
      most = std::max(most, labelled[i] - labelled[i - 1]);
    }
    EXPECT_GE(least, 2) << rows;
    EXPECT_LE(most - least, 1) << rows;  // as even as whole rows allow
  }
}

// Each curve is drawn in its colour and carries its mark every few columns;
// without braille the curves are their marks alone.
TEST(ChartCells, EachWindHasItsColourAndItsMark) {
  const ChartPlot plot = SamplePlot(ChartStage::kFinished);
  for (const CellRepertoire& repertoire : {kUtf8, CellRepertoire{false, true}, CellRepertoire{false, false}}) {
    const TextCellGrid grid = DrawChartInCells(plot, 80, 25, repertoire, "");
    for (int w = 0; w < kChartWindCount; ++w) {
      std::set<char32_t> characters;
      for (int row = 2; row <= 20; ++row)
        for (int column = 0; column < 80; ++column)
          if (grid.At(row, column).colour == 10 + w) characters.insert(grid.At(row, column).character);
      EXPECT_TRUE(characters.count(kWindMarks[w])) << w;
      for (char32_t c : characters) EXPECT_TRUE(c == kWindMarks[w] || (repertoire.braille && IsBraille(c))) << w;
    }
  }
}

// A larger terminal gets more cells and more dots, the same texts.
TEST(ChartCells, FillsWhateverSizeItIsGiven) {
  const ChartPlot plot = SamplePlot(ChartStage::kFinished);
  const TextCellGrid small = DrawChartInCells(plot, 80, 25, kUtf8, kSavedNote);
  const TextCellGrid large = DrawChartInCells(plot, 160, 50, kUtf8, kSavedNote);
  EXPECT_GT(BrailleDots(large), BrailleDots(small) * 3 / 2);
  EXPECT_EQ(RowText(large, 49), RowText(small, 24));  // the status line in the last row
  EXPECT_EQ(large.At(45, 6).character, U'└');
  EXPECT_EQ(large.At(45, 158).character, U'┘');
  // Too small for a plot: the status line alone, nothing written past the grid.
  const TextCellGrid tiny = DrawChartInCells(plot, 12, 3, kUtf8, kSavedNote);
  EXPECT_EQ(RowText(tiny, 2).size(), 12u);
  EXPECT_EQ(RowText(tiny, 0), U"");
}

TEST(ChartCells, TheStatusLineSaysHowFarTheChartGotAndWhatAKeyDoes) {
  const struct {
    ChartStage stage;
    int curves;
    std::string note;
    int width;
    const char* line;
  } cases[] = {
      {ChartStage::kComputing, 1, "", 80, "Идет расчет графика. Esc - прервать расчет"},
      {ChartStage::kFinished, 4, "", 80, "Расчет окончен, нажмите любую клавишу"},
      {ChartStage::kFinished, 4, kSavedNote, 80,
       "Расчет окончен. График записан в файл chart86.png, нажмите любую клавишу"},
      // Too long for the row: the note in short, then cut from its left.
      {ChartStage::kInterrupted, 1, kSavedNote, 80,
       "Расчет прерван по Esc на ветре +5 м/с. Файл chart86.png, нажмите любую клавишу"},
      {ChartStage::kInterrupted, 3, kSavedNote, 120,
       "Расчет прерван по Esc на ветре -5 м/с. График записан в файл chart86.png, нажмите любую клавишу"},
      {ChartStage::kInterrupted, 0, Cp(" Не удалось записать файл /tmp/a/b/chart86.png: нет доступа "), 80,
       "Расчет прерван по Esc на ветре +10 м/с. ..ng: нет доступа, нажмите любую клавишу"},
  };
  for (const auto& c : cases) {
    const std::string line = ChartStatusLine(SamplePlot(c.stage, c.curves), c.note, c.width);
    EXPECT_EQ(Utf8FromCp866(line), c.line);
    EXPECT_LE(static_cast<int>(line.size()), c.width);
  }
}

TEST(ChartCells, AChartWithoutAPointSaysSo) {
  const TextCellGrid grid = DrawChartInCells(SamplePlot(ChartStage::kFinished, 0), 80, 25, kUtf8, "");
  EXPECT_NE(RowText(grid, 11).find(U"Ни одной точки графика рассчитать не удалось"), std::u32string::npos);
}

TEST(TextCells, TheCharacterSetsDecideBrailleAndLineDrawing) {
  const struct {
    const char* codeset;
    const char* term;
    bool braille, lineDrawing;
  } cases[] = {
      {"UTF-8", "xterm-256color", true, true}, {"UTF-8", "linux", false, true},
      {"KOI8-R", "xterm", false, true},         {"IBM866", "xterm", false, true},
      {"CP1251", "xterm", false, false},        {"ANSI_X3.4-1968", "xterm", false, false},
  };
  for (const auto& c : cases) {
    const CellRepertoire repertoire = CellRepertoireOf(TerminalOf(c.codeset, c.term));
    EXPECT_EQ(repertoire.braille, c.braille) << c.codeset << " " << c.term;
    EXPECT_EQ(repertoire.lineDrawing, c.lineDrawing) << c.codeset << " " << c.term;
  }
}

// The grid as the terminal gets it: each row from its first column, the
// characters in the locale's bytes, each colour change once.
TEST(TextCells, WrittenInTheTerminalsBytesAndColours) {
  TextCellGrid grid(6, 2);
  grid.Write(0, 0, U"Масса", 15);
  grid.Put(1, 0, U'┼', 8);
  grid.Put(1, 1, U'⣿', 10);
  EXPECT_EQ(EncodeTextCells(grid, "KOI8-R", ChartColourDepth::k8),
            "\x1b[1;1H\x1b[0;1;40;37m\xed\xc1\xd3\xd3\xc1\x1b[0;40;37m "
            "\x1b[2;1H\x1b[0;1;40;30m\x8a\x1b[0;1;40;32m?\x1b[0;40;37m    \x1b[0m");
  EXPECT_EQ(EncodeTextCells(grid, "UTF-8", ChartColourDepth::k256).rfind("\x1b[1;1H\x1b[0;40;38;5;15mМасса", 0), 0u);
}

// Every screen colour at every depth: the terminal's colour of the same
// name (its numbers: 0 black, 1 red, 2 green, 3 yellow, 4 blue, 5 magenta,
// 6 cyan, 7 white, 8..15 bright), the palette's own in direct colour.
TEST(TextCells, EachScreenColourAtEachDepth) {
  struct Row {
    const char* name;
    const char* eight;
    const char* sixteen;
    const char* indexed;
    const char* direct;
  } rows[16] = {
      {"black", "0;40;30", "0;40;30", "0;40;38;5;0", "0;40;38;2;0;0;0"},
      {"blue", "0;40;34", "0;40;34", "0;40;38;5;4", "0;40;38;2;0;0;170"},
      {"green", "0;40;32", "0;40;32", "0;40;38;5;2", "0;40;38;2;0;170;0"},
      {"cyan", "0;40;36", "0;40;36", "0;40;38;5;6", "0;40;38;2;0;170;170"},
      {"red", "0;40;31", "0;40;31", "0;40;38;5;1", "0;40;38;2;170;0;0"},
      {"magenta", "0;40;35", "0;40;35", "0;40;38;5;5", "0;40;38;2;170;0;170"},
      {"brown", "0;40;33", "0;40;33", "0;40;38;5;3", "0;40;38;2;170;85;0"},
      {"light grey", "0;40;37", "0;40;37", "0;40;38;5;7", "0;40;38;2;170;170;170"},
      {"dark grey", "0;1;40;30", "0;40;90", "0;40;38;5;8", "0;40;38;2;85;85;85"},
      {"light blue", "0;1;40;34", "0;40;94", "0;40;38;5;12", "0;40;38;2;85;85;255"},
      {"light green", "0;1;40;32", "0;40;92", "0;40;38;5;10", "0;40;38;2;85;255;85"},
      {"light cyan", "0;1;40;36", "0;40;96", "0;40;38;5;14", "0;40;38;2;85;255;255"},
      {"light red", "0;1;40;31", "0;40;91", "0;40;38;5;9", "0;40;38;2;255;85;85"},
      {"light magenta", "0;1;40;35", "0;40;95", "0;40;38;5;13", "0;40;38;2;255;85;255"},
      {"yellow", "0;1;40;33", "0;40;93", "0;40;38;5;11", "0;40;38;2;255;255;85"},
      {"white", "0;1;40;37", "0;40;97", "0;40;38;5;15", "0;40;38;2;255;255;255"},
  };
  const auto sgr = [](const char* parameters) { return "\x1b[" + std::string(parameters) + "m"; };
  for (std::uint8_t colour = 0; colour < 16; ++colour) {
    const Row& r = rows[colour];
    EXPECT_EQ(CellColourSequence(colour, ChartColourDepth::k8), sgr(r.eight)) << r.name;
    EXPECT_EQ(CellColourSequence(colour, ChartColourDepth::k16), sgr(r.sixteen)) << r.name;
    EXPECT_EQ(CellColourSequence(colour, ChartColourDepth::k256), sgr(r.indexed)) << r.name;
    EXPECT_EQ(CellColourSequence(colour, ChartColourDepth::kTrueColour), sgr(r.direct)) << r.name;
  }
}

}  // namespace
