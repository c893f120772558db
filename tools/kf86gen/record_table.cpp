/*
 * Fills the record table through SetRecord, which both bulk setters call for each value, so range
 * and reuse checks cover them too. A block derived from others must come after them. Records not
 * yet set read as 0.
 */
#include "record_table.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "nomogram/real48_file.h"

void SetRecord(RecordTable& table, int n, double value) {
  if (n < 1 || n > kRecordCount) throw std::logic_error("record " + std::to_string(n) + " is outside the file");
  if (table.written[n - 1]) throw std::logic_error("record " + std::to_string(n) + " is written twice");
  table.values[n - 1] = RoundToReal48(value);
  table.written[n - 1] = true;
}

void SetRecords(RecordTable& table, int n, const std::vector<double>& values) {
  // A throw partway leaves the earlier values written.
  for (std::size_t k = 0; k < values.size(); ++k) SetRecord(table, n + static_cast<int>(k), values[k]);
}

void SetGrid(RecordTable& table, int n, const GridGeometry& grid, const std::function<double(double x, double y)>& f) {
  for (int i = 1; i <= grid.ny; ++i) {
    for (int j = 1; j <= grid.nx; ++j) {
      const double x = grid.x0 + (j - 1) * grid.hx;
      const double y = grid.y0 + (i - 1) * grid.hy;
      // With nx = 5, node i = 2, j = 3 goes to record n + 7.
      SetRecord(table, n + (i - 1) * grid.nx + (j - 1), f(x, y));
    }
  }
}

NomogramFile AsNomogramFile(const RecordTable& table) {
  NomogramFile file;
  // Copies the values, so records set later do not show in this file.
  file.records = std::make_shared<const std::vector<double>>(table.values);
  file.fileName = "kf86v.dat (being generated)";
  return file;
}
