#pragma once
// The chart drawn in the terminal's character cells, for terminals that
// show no images: the texts, the scale values and the axis names with
// their units as characters, the frame and the grid in line-drawing
// characters, each curve in braille dots (2 x 4 a cell) in its colour with
// its wind's mark every few columns, and the status line in the last row.
// The plot fills the grid it is given, so a larger terminal gets more
// cells and more dots. Where the character set has no braille (KOI8-R,
// CP1251, CP866, the Linux console's font), the curves are drawn in their
// marks; without line drawing the frame is drawn in ASCII. Where two
// curves share a cell, the later one's colour wins, as on the canvas.
#include <string>
#include <string_view>
#include <vector>

#include "chart/chart_plot.h"
#include "platform/terminal_picture/text_cells.h"

// The marks of the winds' curves, in drawing order (+10, +5, 0, -5).
inline constexpr char32_t kWindMarks[kChartWindCount] = {U'o', U'x', U'*', U'#'};

// note: the saved picture's line (CP866), told once the picture is saved;
// empty before.
TextCellGrid DrawChartInCells(const ChartPlot& plot, int columns, int rows, const CellRepertoire& repertoire,
                              std::string_view note);

// The status (CP866), each row of at most width characters: the progress
// while the chart is computed; then that it is complete or at which wind Esc
// stopped it, the note, and the key hint in one row; when the note does not
// fit beside them it stands whole in a row of its own above (a picture that
// could not be saved is said in full).
std::vector<std::string> ChartStatusRows(const ChartPlot& plot, std::string_view note, int width);
