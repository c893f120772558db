#include "nomogram/evaluators.h"

#include <cmath>
#include <cstdlib>

namespace {

// trunc((x - x0)/h) + 1 as an integer. A quotient beyond any grid (or not a
// number) is held to a range that the index clamps map to the same edge, so
// the conversion to int is always defined.
int NodeIndex(double x, double x0, double h) {
  double q = std::trunc((x - x0) / h);
  if (!(q > -1000.0)) q = -1000.0;  // also catches NaN
  if (q > 1000.0) q = 1000.0;
  return static_cast<int>(q) + 1;
}

// A grid table as the file holds it, row after row; the whole table is
// checked to be in the file, and only the nodes used are looked at.
struct Grid {
  const double* a;
  int nx;
  double at(int row, int col) const { return a[(row - 1) * nx + (col - 1)]; }  // 1-based
};

Grid ReadGrid(const NomogramFile& file, int n, int nx, int ny) {
  if (nx < 1 || ny < 1 || nx > kMaxGridSide || ny > kMaxGridSide) std::abort();  // outside the design
  return Grid{RecordsAt(file, n, nx * ny), nx};
}

}  // namespace

double Polynomial(const NomogramFile& file, double x, std::uint8_t degree, int n) {
  double r = 0.0;
  for (int k = degree; k >= 1; --k) {
    const double c = ReadRecord(file, n + k);
    r = (r + c) * x;
  }
  const double c0 = ReadRecord(file, n);
  return r + c0;
}

namespace {
double QuadraticTerms(const double* c, double x, double y) {
  double r = c[0];
  r = r + c[1] * x;
  r = r + c[2] * y;
  r = r + c[3] * x * x;
  r = r + c[4] * y * y;
  r = r + c[5] * x * y;
  return r;
}
}  // namespace

double Quadratic2D(const NomogramFile& file, double x, double y, int n) {
  double c[6];
  ReadRecords(file, n, 6, c);
  return QuadraticTerms(c, x, y);
}

double SemiCubic2D(const NomogramFile& file, double x, double y, int n) {
  double c[8];
  ReadRecords(file, n, 8, c);
  double r = QuadraticTerms(c, x, y);
  r = r + c[6] * x * x * x;
  r = r + c[7] * y * y * y;
  return r;
}

double Cubic2D(const NomogramFile& file, double x, double y, int n) {
  double c[10];
  ReadRecords(file, n, 10, c);
  double r = QuadraticTerms(c, x, y);
  r = r + c[6] * x * x * x;
  r = r + c[7] * y * y * y;
  r = r + c[8] * x * x * y;
  r = r + c[9] * x * y * y;
  return r;
}

double Cubic2DMixedFirst(const NomogramFile& file, double x, double y, int n) {
  double c[10];
  ReadRecords(file, n, 10, c);
  double r = QuadraticTerms(c, x, y);
  r = r + c[8] * x * x * y;
  r = r + c[9] * x * y * y;
  r = r + c[6] * x * x * x;
  r = r + c[7] * y * y * y;
  return r;
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): x, y of a point
double GridQuadratic(const NomogramFile& file, double x, double y, const NomogramGrid& grid) {
  const int nx = grid.columns;
  const int ny = grid.rows;
  const double x0 = grid.x0, hx = grid.hx, y0 = grid.y0, hy = grid.hy;
  const Grid g = ReadGrid(file, grid.firstRecord, nx, ny);
  int j = NodeIndex(x, x0, hx);
  if (j <= 1) j = 2;
  if (j >= nx) j = nx - 1;
  int i = NodeIndex(y, y0, hy);
  if (i <= 1) i = 2;
  if (i >= ny) i = ny - 1;
  const double u = ((x - x0) - (j - 1) * hx) / hx;
  const double v = ((y - y0) - (i - 1) * hy) / hy;
  auto rowQuadratic = [&](int r) {
    return u * (u - 1) * g.at(r, j - 1) / 2 + (1 - u * u) * g.at(r, j) + u * (u + 1) * g.at(r, j + 1) / 2;
  };
  const double qa = rowQuadratic(i - 1);
  const double qb = rowQuadratic(i);
  const double qc = rowQuadratic(i + 1);
  return v * (v - 1) * qa / 2 + (1 - v * v) * qb + v * (v + 1) * qc / 2;
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): x, y of a point
double GridBilinear(const NomogramFile& file, double x, double y, const NomogramGrid& grid) {
  const int nx = grid.columns;
  const int ny = grid.rows;
  const double x0 = grid.x0, hx = grid.hx, y0 = grid.y0, hy = grid.hy;
  const Grid g = ReadGrid(file, grid.firstRecord, nx, ny);
  int j = NodeIndex(x, x0, hx);
  if (j > nx - 1) j = nx - 1;
  if (j < 1) j = 1;
  int i = NodeIndex(y, y0, hy);
  if (i > ny - 1) i = ny - 1;
  if (i < 1) i = 1;
  const double xa = x0 + (j - 1) * hx;
  const double xb = x0 + j * hx;
  const double q1 = LinearInterp(x, xa, xb, g.at(i, j), g.at(i, j + 1));
  const double q2 = LinearInterp(x, xa, xb, g.at(i + 1, j), g.at(i + 1, j + 1));
  return LinearInterp(y, y0 + (i - 1) * hy, y0 + i * hy, q1, q2);
}
