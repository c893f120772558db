#pragma once
// Small data files for tests: every record zero except those a test sets, so
// that each case shows exactly the nomogram values it depends on.
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "nomogram/data_layout.h"
#include "nomogram/nomogram_file.h"

inline constexpr int kFullRecordCount = kDataFileRecordCount;

struct NomogramFixture {
  std::vector<double> records;  // record n at index n - 1

  explicit NomogramFixture(int recordCount = kFullRecordCount);

  // Record n (counted from 1). Values are stored as the file will hold them
  // (rounded to Real48), so Get returns exactly what a calculation reads.
  NomogramFixture& Set(int n, double value);
  // Consecutive records from n: a polynomial's coefficients c0, c1, ...
  NomogramFixture& SetRange(int n, std::initializer_list<double> values);
  // A grid of ny rows of nx values from record n: value(row i, column j),
  // both counted from 1.
  NomogramFixture& SetGrid(int n, int nx, int ny, const std::function<double(int i, int j)>& value);
  // The same grid filled from node coordinates: value(x, y) at node
  // x = x0 + (j-1)*hx, y = y0 + (i-1)*hy.
  NomogramFixture& SetGridOf(int n, int nx, int ny, double x0, double y0, double hx, double hy,
                             const std::function<double(double x, double y)>& value);
  double Get(int n) const { return records.at(n - 1); }
  // The same file ending after its first count records, as a file cut short.
  NomogramFixture FirstRecords(int count) const;

  // Writes the file to path.
  void WriteTo(const std::string& path) const;
  // Writes the file into a fresh temporary directory and returns a source
  // that reads it from there (the directory lives until the test ends).
  NomogramSource Source() const;
};

// A fresh, empty directory for one test, removed when the process ends.
std::string MakeTempDir();
