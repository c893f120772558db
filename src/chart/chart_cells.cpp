#include "chart/chart_cells.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/text/cp866.h"
#include "platform/text/fixed_format.h"
#include "platform/text/trim_blanks.h"

namespace {

constexpr std::uint8_t kTextColour = 15;
constexpr std::uint8_t kFrameColour = 15;
constexpr std::uint8_t kGridColour = 8;
constexpr std::uint8_t kConditionsColour = 7;
constexpr std::uint8_t kProgressColour = 14;
constexpr int kMarkEveryColumns = 8;
// Labels and the frame need this much; a smaller grid gets the status line only.
constexpr int kSmallestColumns = 20, kSmallestRows = 10;

std::u32string Unicode(std::string_view cp866) {
  std::u32string text;
  // Char may be signed, so without the cast the Cyrillic bytes from 0x80 up could arrive as
  // negative numbers. Each byte gives one character.
  for (char byte : cp866) text += UnicodeOfCp866(static_cast<unsigned char>(byte));
  return text;
}

int Length(std::string_view cp866) { return static_cast<int>(cp866.size()); }


// Where the plot stands in the cells: the frame's columns and rows. Above
// it the title and the mass axis name; below it the temperature values,
// the legend with the temperature axis name, the conditions and the status.
struct Layout {
  int left, right, top, bottom;
};

// In 80 x 24 cells the frame spans columns 6 to 78 and rows 2 to 19, leaving rows 20 to 23 for the
// scale values, legend, conditions and status. A mass label of four characters starts in column 1,
// with column 5 blank before the frame.
Layout LayoutFor(int columns, int rows) { return {6, columns - 2, 2, rows - 5}; }

// Dots: two a column, four a row. The ranges' ends fall on the frame's
// inner dots, so a curve at a range's end touches the frame.
struct DotScale {
  DotScale(const Layout& layout, const PlotRanges& ranges) : layout(layout), ranges(ranges) {}
  // With the frame at columns 6 and 78, xMin falls on dot 13, the right dot of column 6, and xMax
  // on 13 + 143 = 156, the left dot of column 78.
  long X(double x) const {
    return 2L * layout.left + 1 + Round((x - ranges.xMin) * (2.0 * (layout.right - layout.left) - 1) /
                                        (ranges.xMax - ranges.xMin));
  }
  // Dots count downwards, so the value is taken from yMax: with the frame at rows 2 and 19, yMax
  // is dot 10 and yMin dot 10 + 67 = 77, which lies in row 19.
  long Y(double y) const {
    return 4L * layout.top + 2 + Round((ranges.yMax - y) * (4.0 * (layout.bottom - layout.top) - 1) /
                                       (ranges.yMax - ranges.yMin));
  }
  int Column(double x) const { return static_cast<int>(X(x) / 2); }
  int Row(double y) const { return static_cast<int>(Y(y) / 4); }
  // Far-off values held at a bound, so that the conversion stays defined.
  static long Round(double dots) {
    constexpr double kFarOff = 1 << 20;
    // Written as a negated test so that NaN, which fails every comparison, also ends at the lower
    // bound instead of reaching lround.
    if (!(dots > -kFarOff)) return -static_cast<long>(kFarOff);
    if (dots > kFarOff) return static_cast<long>(kFarOff);
    return std::lround(dots);
  }
  Layout layout;
  PlotRanges ranges;
};

// Keeps the loops over grid lines and labels finite: a zero, negative, NaN or infinite step is
// refused, and so is one that would give more than 200 intervals. The axis then simply has no
// lines or values.
bool IsUsableStep(double range, double step) { return std::isfinite(step) && step > 0 && range / step <= 200; }

// The two sets below are filled by position, so the members must keep this order.
struct LineSet {
  char32_t horizontal, vertical, topLeft, topRight, bottomLeft, bottomRight;
  char32_t topJoin, bottomJoin, leftJoin, rightJoin, crossing, gridHorizontal, gridVertical;
};
constexpr LineSet kBoxLines{U'─', U'│', U'┌', U'┐', U'└', U'┘', U'┬', U'┴', U'├', U'┤', U'┼', U'─', U'│'};
constexpr LineSet kAsciiLines{U'-', U'|', U'+', U'+', U'+', U'+', U'+', U'+', U'+', U'+', U'+', U'.', U'.'};

// Later characters replace earlier ones, so the order matters: horizontal lines, vertical lines
// with their crossings, the plain frame, and last the joins where grid lines meet it.
void DrawFrameAndGrid(TextCellGrid& grid, const Layout& l, const DotScale& scale, const ChartPlot& plot,
                      const LineSet& lines) {
  const PlotRanges& r = plot.ranges;
  std::vector<int> gridColumns, gridRows;
  if (IsUsableStep(r.xMax - r.xMin, plot.temperatureStep))
    for (double x = r.xMin + plot.temperatureStep; x < r.xMax; x += plot.temperatureStep) {
      const int column = scale.Column(x);
      // Lines on the frame itself are dropped. This also catches a sum that rounding leaves just
      // below xMax, which would otherwise add a join on the corner.
      if (column > l.left && column < l.right) gridColumns.push_back(column);
    }
  if (IsUsableStep(r.yMax - r.yMin, plot.massStep))
    for (double y = r.yMin + plot.massStep; y < r.yMax; y += plot.massStep) {
      const int row = scale.Row(y);
      if (row > l.top && row < l.bottom) gridRows.push_back(row);
    }
  for (int row : gridRows)
    for (int column = l.left + 1; column < l.right; ++column) grid.Put(row, column, lines.gridHorizontal, kGridColour);
  for (int column : gridColumns)
    for (int row = l.top + 1; row < l.bottom; ++row)
      grid.Put(row, column,
               std::find(gridRows.begin(), gridRows.end(), row) != gridRows.end() ? lines.crossing : lines.gridVertical,
               kGridColour);

  for (int column = l.left + 1; column < l.right; ++column) {
    grid.Put(l.top, column, lines.horizontal, kFrameColour);
    grid.Put(l.bottom, column, lines.horizontal, kFrameColour);
  }
  for (int row = l.top + 1; row < l.bottom; ++row) {
    grid.Put(row, l.left, lines.vertical, kFrameColour);
    grid.Put(row, l.right, lines.vertical, kFrameColour);
  }
  grid.Put(l.top, l.left, lines.topLeft, kFrameColour);
  grid.Put(l.top, l.right, lines.topRight, kFrameColour);
  grid.Put(l.bottom, l.left, lines.bottomLeft, kFrameColour);
  grid.Put(l.bottom, l.right, lines.bottomRight, kFrameColour);
  for (int column : gridColumns) {
    grid.Put(l.top, column, lines.topJoin, kFrameColour);
    grid.Put(l.bottom, column, lines.bottomJoin, kFrameColour);
  }
  for (int row : gridRows) {
    grid.Put(row, l.left, lines.leftJoin, kFrameColour);
    grid.Put(row, l.right, lines.rightJoin, kFrameColour);
  }
}

// The scale values: the temperatures centred under their grid columns (one
// that would run into the one before is left out), the masses right-aligned
// left of the frame on their grid rows.
void DrawScaleValues(TextCellGrid& grid, const Layout& l, const DotScale& scale, const ChartPlot& plot) {
  const PlotRanges& r = plot.ranges;
  if (IsUsableStep(r.xMax - r.xMin, plot.temperatureStep)) {
    int lastEnd = -2;
    const int steps = static_cast<int>(std::trunc((r.xMax - r.xMin) / plot.temperatureStep + 1e-9));
    for (int m = 0; m <= steps; ++m) {
      const std::string label = std::string(TrimBlanks(Fixed(r.xMin + m * plot.temperatureStep, 2, 0)));
      const int start = scale.Column(r.xMin + m * plot.temperatureStep) - (Length(label) - 1) / 2;
      if (start <= lastEnd + 1) continue;
      grid.Write(l.bottom + 1, start, Unicode(label), kTextColour);
      lastEnd = start + Length(label) - 1;
    }
  }
  if (IsUsableStep(r.yMax - r.yMin, plot.massStep)) {
    // Every stride-th step from the lowest, the stride the least that keeps
    // two labels a blank row apart: the labels evenly spaced, none on
    // adjacent rows (at 25 rows every other step has one).
    const int steps = static_cast<int>(std::trunc((r.yMax - r.yMin) / plot.massStep + 1e-9));
    const double rowsPerStep = static_cast<double>(l.bottom - l.top) / std::max(steps, 1);
    const int stride = std::max(1, static_cast<int>(std::ceil(2.0 / rowsPerStep - 1e-9)));
    for (int m = 0; m <= steps; m += stride) {
      const std::string label = Fixed(r.yMin + m * plot.massStep, 4, 1);
      grid.Write(scale.Row(r.yMin + m * plot.massStep), l.left - 1 - Length(label), Unicode(label), kTextColour);
    }
  }
}

// Finds the wind by the curve's colour, which ties the mark to the legend. If no colour matches,
// the curve's place in drawing order decides, wrapped to the four marks: curve 5 gets mark 1.
int WindIndexOf(const ChartPlot& plot, const ChartCurve& curve, int drawn) {
  for (int w = 0; w < kChartWindCount; ++w)
    if (plot.colours[w] == curve.colour) return w;
  return drawn % kChartWindCount;
}

// The curves' dots, cell by cell: which dots each curve sets, and whether
// it marks the cell. A cell shared by curves shows the one with most dots
// in it (the later one on a tie), and its mark where that one marked it.
struct CurveCells {
  CurveCells(int columns, int rows, int curves)
      : columns(columns), curves(curves), curveDots(Size(columns, rows) * curves, 0),
        marked(Size(columns, rows) * curves, 0) {}
  static std::size_t Size(int columns, int rows) { return static_cast<std::size_t>(columns) * rows; }
  std::size_t Index(int row, int column) const { return static_cast<std::size_t>(row) * columns + column; }
  std::size_t Slot(std::size_t cell, int curve) const { return cell * curves + static_cast<std::size_t>(curve); }

  struct Dot {
    long x, y;
  };
  void SetDot(Dot dot, int curve) {
    const std::size_t i = Index(static_cast<int>(dot.y / 4), static_cast<int>(dot.x / 2));
    static constexpr std::uint8_t kBits[4][2] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};
    curveDots[Slot(i, curve)] |= kBits[dot.y % 4][dot.x % 2];
  }
  void Mark(std::size_t cell, int curve) { marked[Slot(cell, curve)] = 1; }

  // The braille dots of every curve in the cell.
  std::uint8_t Dots(std::size_t cell) const {
    std::uint8_t dots = 0;
    for (int c = 0; c < curves; ++c) dots |= curveDots[Slot(cell, c)];
    return dots;
  }
  // The curve with most dots in the cell; -1 when none has any.
  int Owner(std::size_t cell) const {
    int owner = -1, most = 0;
    for (int c = 0; c < curves; ++c) {
      const int count = std::popcount(curveDots[Slot(cell, c)]);
      if (count > 0 && count >= most) {
        owner = c;
        most = count;
      }
    }
    return owner;
  }
  bool Marked(std::size_t cell, int curve) const { return marked[Slot(cell, curve)] != 0; }

  int columns;
  int curves;
  std::vector<std::uint8_t> curveDots;
  std::vector<std::uint8_t> marked;
};

// The curve as the canvas draws it: a segment into every point inside the
// ranges, from the previous point wherever that lies, starting at the
// first point inside; the dots kept within the frame.
void DrawCurveDots(CurveCells& cells, const Layout& l, const DotScale& scale, const ChartPlot& plot,
                   const ChartCurve& curve, int index) {
  const PlotRanges& r = plot.ranges;
  const auto inside = [&](std::size_t p) {
    return r.xMin <= curve.temperatures[p] && curve.temperatures[p] <= r.xMax && r.yMin <= curve.masses[p] &&
           curve.masses[p] <= r.yMax;
  };
  const auto setDot = [&](long x, long y) {
    if (x >= 2L * l.left && x < 2L * (l.right + 1) && y >= 4L * l.top && y < 4L * (l.bottom + 1))
      cells.SetDot({x, y}, index);
  };
  const std::size_t count = std::min(curve.temperatures.size(), curve.masses.size());
  std::size_t first = 0;
  while (first < count && !(curve.temperatures[first] >= r.xMin && r.yMin <= curve.masses[first] &&
                            curve.masses[first] <= r.yMax))
    ++first;
  if (first == count) return;
  long fromX = scale.X(curve.temperatures[first]), fromY = scale.Y(curve.masses[first]);
  setDot(fromX, fromY);
  std::vector<std::pair<long, long>> marked;  // the points given a mark
  int lastMarkedColumn = -1;
  for (std::size_t p = first; p < count; ++p) {
    const long toX = scale.X(curve.temperatures[p]), toY = scale.Y(curve.masses[p]);
    if (inside(p)) {
      // Bresenham on the dots.
      long x = fromX, y = fromY;
      const long dx = std::labs(toX - x), dy = -std::labs(toY - y);
      const long sx = x < toX ? 1 : -1, sy = y < toY ? 1 : -1;
      long error = dx + dy;
      for (int guard = 0; guard < (1 << 22); ++guard) {
        setDot(x, y);
        if (x == toX && y == toY) break;
        const long twice = 2 * error;
        if (twice >= dy) { error += dy; x += sx; }
        if (twice <= dx) { error += dx; y += sy; }
      }
      const int column = static_cast<int>(toX / 2);
      if (column != lastMarkedColumn && (column - l.left + 2 * index) % kMarkEveryColumns == 0) {
        marked.push_back({toX, toY});
        lastMarkedColumn = column;
      }
    }
    fromX = toX;
    fromY = toY;
  }
  for (const auto& [x, y] : marked) cells.Mark(cells.Index(static_cast<int>(y / 4), static_cast<int>(x / 2)), index);
}

void DrawCurves(TextCellGrid& grid, const Layout& l, const DotScale& scale, const ChartPlot& plot,
                const CellRepertoire& repertoire) {
  if (!(plot.ranges.xMax > plot.ranges.xMin) || !(plot.ranges.yMax > plot.ranges.yMin)) return;
  CurveCells cells(grid.columns, grid.rows, static_cast<int>(plot.curves.size()));
  std::vector<char32_t> marks;
  for (std::size_t c = 0; c < plot.curves.size(); ++c) {
    const char32_t mark = kWindMarks[WindIndexOf(plot, plot.curves[c], static_cast<int>(c))];
    DrawCurveDots(cells, l, scale, plot, plot.curves[c], static_cast<int>(c));
    marks.push_back(mark);
  }
  for (int row = 0; row < grid.rows; ++row)
    for (int column = 0; column < grid.columns; ++column) {
      const std::size_t i = cells.Index(row, column);
      const int owner = cells.Owner(i);
      if (owner < 0) continue;
      const auto colour = static_cast<std::uint8_t>(plot.curves[static_cast<std::size_t>(owner)].colour);
      char32_t character = marks[static_cast<std::size_t>(owner)];
      if (repertoire.braille && !cells.Marked(i, owner)) character = 0x2800 + cells.Dots(i);
      grid.Put(row, column, character, colour);
    }
}

void DrawTexts(TextCellGrid& grid, const Layout& l, const ChartPlot& plot) {
  const std::u32string title = Unicode(ChartTitle());
  // The title's 55 characters start at column 12 of 80; a narrower grid starts them at 0.
  grid.Write(0, std::max(0, (grid.columns - static_cast<int>(title.size())) / 2), title, kTextColour);
  grid.Write(1, 0, Unicode(MassAxisName() + ", " + MassUnit()), kTextColour);

  // The legend: each wind's mark and number in its curve's colour.
  const int legendRow = l.bottom + 2;
  int column = 0;
  // Moves column on by the text's length, so the pieces of the legend follow one another in
  // differing colours.
  const auto write = [&](std::string_view cp866, std::uint8_t colour) {
    grid.Write(legendRow, column, Unicode(cp866), colour);
    column += Length(cp866);
  };
  write(Cp("Кривые соответствуют ветру "), kTextColour);
  for (int w = 0; w < kChartWindCount; ++w) {
    if (w > 0) write(", ", kTextColour);
    const auto colour = static_cast<std::uint8_t>(plot.colours[w]);
    grid.Put(legendRow, column++, kWindMarks[w], colour);
    std::string label(1, ' ');
    label += WindLabel(plot.winds[w]);
    write(label, colour);
  }
  write(Cp(" м/с"), kTextColour);
  const std::u32string xName = Unicode(TemperatureAxisName() + ", " + TemperatureUnit());
  // Right-aligned with the frame, but at least two blanks after the legend. In 80 columns the
  // legend ends before column 53 and the name's 11 characters fill 68 to 78.
  grid.Write(legendRow, std::max(column + 2, l.right + 1 - static_cast<int>(xName.size())), xName, kTextColour);

  grid.Write(l.bottom + 3, 0, Unicode(plot.conditions), kConditionsColour);
  // While computing, an empty list of curves only means that none is finished yet, so the message
  // waits for the end.
  if (plot.stage != ChartStage::kComputing && plot.NoPointComputed()) {
    const std::u32string text = Unicode(NoPointText());
    grid.Write((l.top + l.bottom) / 2, std::max(0, (l.left + l.right + 1 - static_cast<int>(text.size())) / 2), text,
               kTextColour);
  }
}

}  // namespace

std::vector<std::string> ChartStatusRows(const ChartPlot& plot, std::string_view note, int width) {
  if (plot.stage == ChartStage::kComputing) return {Cp("Идет расчет графика. Esc - прервать расчет")};
  const std::string stage = plot.stage == ChartStage::kFinished
                                ? Cp("Расчет окончен")
                                : Cp("Расчет прерван по Esc на ветре ") + WindLabel(plot.interruptedWind) + Cp(" м/с");
  const std::string hint = Cp(", нажмите любую клавишу");
  std::string saved(TrimBlanks(note));
  const auto line = [&] { return stage + (saved.empty() ? "" : ". " + saved) + hint; };
  // Too long: the saved file's note in short, else the note in a row of its own.
  const std::string longForm = Cp("График записан в файл ");
  if (Length(line()) > width && saved.rfind(longForm, 0) == 0) saved = Cp("Файл ") + saved.substr(longForm.size());
  if (Length(line()) <= width) return {line()};
  // A note longer than the whole row (a long path) keeps its end, where the
  // reason stands.
  if (Length(saved) > width) {
    const std::size_t cut = static_cast<std::size_t>(Length(saved) - width) + 2;
    saved = cut < saved.size() ? ".." + saved.substr(cut) : "";
  }
  std::string status = stage + hint;
  if (Length(status) > width) status.resize(static_cast<std::size_t>(std::max(width, 0)));
  return {saved, status};
}

TextCellGrid DrawChartInCells(const ChartPlot& plot, int columns, int rows, const CellRepertoire& repertoire,
                              std::string_view note) {
  TextCellGrid grid(columns, rows);
  if (grid.rows == 0) return grid;
  const std::vector<std::string> status = ChartStatusRows(plot, note, grid.columns);
  const int statusRows = std::min(static_cast<int>(status.size()), grid.rows);
  for (int i = 0; i < statusRows; ++i)
    grid.Write(grid.rows - statusRows + i, 0, Unicode(status[static_cast<std::size_t>(i)]),
               plot.stage == ChartStage::kComputing ? kProgressColour : kTextColour);
  const int plotRows = grid.rows - (statusRows - 1);  // the plot as above one status row
  if (grid.columns < kSmallestColumns || plotRows < kSmallestRows) return grid;

  const Layout layout = LayoutFor(grid.columns, plotRows);
  const DotScale scale(layout, plot.ranges);
  DrawFrameAndGrid(grid, layout, scale, plot, repertoire.lineDrawing ? kBoxLines : kAsciiLines);
  DrawScaleValues(grid, layout, scale, plot);
  DrawTexts(grid, layout, plot);
  DrawCurves(grid, layout, scale, plot, repertoire);
  return grid;
}
