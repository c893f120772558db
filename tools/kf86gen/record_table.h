#pragma once
// The records of the data file while the generator fills them. Every value
// is rounded to Real48 as it is set, so that a block built from blocks set
// before it (a boundary line from a fitted form) sees exactly the numbers the
// calculations will read. A record may be written once only: two blocks
// claiming the same record is a fault of the generator.
#include <functional>
#include <vector>

#include "nomogram/data_layout.h"
#include "nomogram/nomogram_file.h"

inline constexpr int kRecordCount = kDataFileRecordCount;

struct RecordTable {
  std::vector<double> values = std::vector<double>(kRecordCount, 0.0);  // record n at index n - 1
  std::vector<bool> written = std::vector<bool>(kRecordCount, false);
};

// Record n, counted from 1. Throws std::logic_error when n is outside the
// file or the record was already written.
void SetRecord(RecordTable& table, int n, double value);

// Consecutive records from n: a polynomial's coefficients c0, c1, ... or the
// coefficients of a two-variable form in record order.
void SetRecords(RecordTable& table, int n, const std::vector<double>& values);

// Where a grid's nodes lie: column j (from 1) at x0 + (j - 1) hx, row i at
// y0 + (i - 1) hy; nx columns, ny rows.
struct GridGeometry {
  double x0;
  double y0;
  double hx;
  double hy;
  int nx;
  int ny;
};

// A grid from record n, row after row, each node the value of f at the node.
void SetGrid(RecordTable& table, int n, const GridGeometry& grid, const std::function<double(double x, double y)>& f);

// The records set so far, as the calculations' evaluators read them.
NomogramFile AsNomogramFile(const RecordTable& table);
