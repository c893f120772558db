#pragma once
// Evaluators of the nomograms held in the data file: polynomials and cubic
// forms whose coefficients are consecutive records, and regular grids that are
// interpolated. Each reads its records anew on every call (from the open
// file's memory) and keeps nothing between calls. The order of arithmetic is
// fixed, term by term, so that results agree to the last bit with every other
// implementation of the same nomograms.
#include <cstdint>

#include "nomogram/nomogram_file.h"

// c0 + c1*x + ... + cd*x^d over records n..n+d, by Horner's scheme from the
// highest coefficient down.
double Polynomial(const NomogramFile& file, double x, std::uint8_t degree, int n);

// c0 + c1*x + c2*y + c3*x*x + c4*y*y + c5*x*y over records n..n+5, added left
// to right, each product formed coefficient first.
double Quadratic2D(const NomogramFile& file, double x, double y, int n);

// Quadratic2D + c6*x^3 + c7*y^3 over records n..n+7.
double SemiCubic2D(const NomogramFile& file, double x, double y, int n);

// Quadratic2D + c6*x^3 + c7*y^3 + c8*x^2*y + c9*x*y^2 over records n..n+9,
// the cubic terms added in this order.
double Cubic2D(const NomogramFile& file, double x, double y, int n);

// The same form with the mixed terms added first: Quadratic2D + c8*x^2*y +
// c9*x*y^2 + c6*x^3 + c7*y^3 (the reduced-mass nomogram of the noise charts
// is evaluated so).
double Cubic2DMixedFirst(const NomogramFile& file, double x, double y, int n);

// a when a <= b, else b: a tie returns the first argument.
inline double MinOf(double a, double b) { return a <= b ? a : b; }

// The straight line through (x1, y1) and (x2, y2) at x, extended beyond.
inline double LinearInterp(double x, double x1, double x2, double y1, double y2) {
  return y1 + ((x - x1) * (y2 - y1)) / (x2 - x1);
}

// A grid of the data file: rows of values from firstRecord on, row after
// row; columns belong to x (column j at x0 + (j-1)*hx), rows to y (row i at
// y0 + (i-1)*hy). Steps may be negative. Callers name every field.
inline constexpr int kMaxGridSide = 15;
struct NomogramGrid {
  int firstRecord;
  int columns;
  int rows;
  double x0, hx;  // the first column and the step between columns
  double y0, hy;  // the first row and the step between rows
};

// Three-point Lagrange interpolation over the 3 x 3 nodes around the point
// (x, y) (shifted inward at the edges); extrapolates beyond the grid.
double GridQuadratic(const NomogramFile& file, double x, double y, const NomogramGrid& grid);

// Bilinear interpolation in the cell around the point (x, y); the edge cells
// are extended beyond the grid.
double GridBilinear(const NomogramFile& file, double x, double y, const NomogramGrid& grid);
