#include <gtest/gtest.h>

#include <cmath>

#include "fixture_file.h"
#include "nomogram/evaluators.h"

namespace {

// A file with a few polynomials, forms and grids at fixed places.
struct EvaluatorFile : ::testing::Test {
  static NomogramFile Make() {
    NomogramFixture f(400);
    f.SetRange(1, {2.0, 3.0, -0.5, 0.25});                          // cubic polynomial at 1..4
    f.SetRange(10, {1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0, 10.0});  // forms at 10..19
    // 4 x 3 grid at 100: value = 10*row + column, x nodes 0,10,20,30, y nodes 30,22.5,15.
    f.SetGrid(100, 4, 3, [](int i, int j) { return 10.0 * i + j; });
    // 5 x 4 grid at 200 of a quadratic surface x^2 + x*y - y^2 over x 0..40 step 10, y 0..3.
    f.SetGridOf(200, 5, 4, 0, 0, 10, 1, [](double x, double y) { return x * x + x * y - y * y; });
    return OpenNomogramFile(f.Source());
  }
  NomogramFile file = Make();
};

TEST_F(EvaluatorFile, PolynomialByHorner) {
  EXPECT_EQ(Polynomial(file, 2.0, 3, 1), 2.0 + 3.0 * 2 - 0.5 * 4 + 0.25 * 8);
  EXPECT_EQ(Polynomial(file, 123.0, 0, 1), 2.0);  // degree 0: R[n] for any x
  EXPECT_EQ(Polynomial(file, 0.0, 3, 1), 2.0);    // x = 0: R[n]
}

TEST_F(EvaluatorFile, FormsInTheirOrderOfTerms) {
  const double x = 1.5, y = -2.25;
  const double q = ((((1.0 + 2.0 * x) + 3.0 * y) + 4.0 * x * x) + 5.0 * y * y) + 6.0 * x * y;
  EXPECT_EQ(Quadratic2D(file, x, y, 10), q);
  EXPECT_EQ(Quadratic2D(file, 0, 0, 10), 1.0);
  EXPECT_EQ(SemiCubic2D(file, x, y, 10), (q + 7.0 * x * x * x) + 8.0 * y * y * y);
  EXPECT_EQ(Cubic2D(file, x, y, 10), (((q + 7.0 * x * x * x) + 8.0 * y * y * y) + 9.0 * x * x * y) + 10.0 * x * y * y);
  EXPECT_EQ(Cubic2DMixedFirst(file, x, y, 10),
            (((q + 9.0 * x * x * y) + 10.0 * x * y * y) + 7.0 * x * x * x) + 8.0 * y * y * y);
}

TEST(LinearInterpAndMinOf, LineAndTies) {
  EXPECT_EQ(LinearInterp(5, 0, 10, 100, 200), 150.0);
  EXPECT_EQ(LinearInterp(15, 0, 10, 100, 200), 250.0);  // extended beyond
  const double a = 0.0, b = -0.0;
  EXPECT_FALSE(std::signbit(MinOf(a, b)));  // a tie returns the first argument
  EXPECT_TRUE(std::signbit(MinOf(b, a)));
  EXPECT_EQ(MinOf(3, 2), 2.0);
}

TEST_F(EvaluatorFile, GridQuadraticReturnsTheNodesAndIsExactOnQuadratics) {
  // Nodes of the 5 x 4 grid, including the first and the last.
  for (int j = 1; j <= 5; ++j)
    for (int i = 1; i <= 4; ++i) {
      const double x = (j - 1) * 10.0, y = i - 1.0;
      EXPECT_DOUBLE_EQ(
          GridQuadratic(file, x, y, {.firstRecord = 200, .columns = 5, .rows = 4, .x0 = 0, .hx = 10, .y0 = 0, .hy = 1}),
          x * x + x * y - y * y)
          << x << "," << y;
    }
  // Between nodes and outside the grid a quadratic surface is reproduced.
  const double points[][2] = {{5, 0.5}, {37, 2.7}, {-8, -1.5}, {55, 4.5}};
  for (const auto& p : points)
    EXPECT_NEAR(GridQuadratic(file, p[0], p[1],
                              {.firstRecord = 200, .columns = 5, .rows = 4, .x0 = 0, .hx = 10, .y0 = 0, .hy = 1}),
                p[0] * p[0] + p[0] * p[1] - p[1] * p[1], 1e-9);
}

TEST_F(EvaluatorFile, GridsWithANegativeRowStep) {
  // Rows at 30, 22.5, 15 (hy = -7.5) give the tabulated rows.
  EXPECT_EQ(GridQuadratic(file, 10, 30,
                          {.firstRecord = 100, .columns = 4, .rows = 3, .x0 = 0, .hx = 10, .y0 = 30, .hy = -7.5}),
            12.0);
  EXPECT_EQ(GridQuadratic(file, 10, 22.5,
                          {.firstRecord = 100, .columns = 4, .rows = 3, .x0 = 0, .hx = 10, .y0 = 30, .hy = -7.5}),
            22.0);
  EXPECT_EQ(GridQuadratic(file, 10, 15,
                          {.firstRecord = 100, .columns = 4, .rows = 3, .x0 = 0, .hx = 10, .y0 = 30, .hy = -7.5}),
            32.0);
  EXPECT_EQ(GridBilinear(file, 10, 26.25,
                         {.firstRecord = 100, .columns = 4, .rows = 3, .x0 = 0, .hx = 10, .y0 = 30, .hy = -7.5}),
            17.0);
}

TEST_F(EvaluatorFile, GridBilinearEdgesAndExtension) {
  // The last node: the last cell with fraction 1.
  EXPECT_EQ(GridBilinear(file, 30, 30,
                         {.firstRecord = 100, .columns = 4, .rows = 3, .x0 = 0, .hx = 10, .y0 = 30, .hy = -7.5}),
            14.0);
  // Inside a cell.
  EXPECT_EQ(GridBilinear(file, 25, 30,
                         {.firstRecord = 100, .columns = 4, .rows = 3, .x0 = 0, .hx = 10, .y0 = 30, .hy = -7.5}),
            13.5);
  // Below the first node: cell 1 extended; beyond the last: the last cell extended.
  EXPECT_EQ(GridBilinear(file, -10, 30,
                         {.firstRecord = 100, .columns = 4, .rows = 3, .x0 = 0, .hx = 10, .y0 = 30, .hy = -7.5}),
            10.0);
  EXPECT_EQ(GridBilinear(file, 40, 30,
                         {.firstRecord = 100, .columns = 4, .rows = 3, .x0 = 0, .hx = 10, .y0 = 30, .hy = -7.5}),
            15.0);
  EXPECT_EQ(GridBilinear(file, 10, 7.5,
                         {.firstRecord = 100, .columns = 4, .rows = 3, .x0 = 0, .hx = 10, .y0 = 30, .hy = -7.5}),
            42.0);
  // nx = 2, ny = 2: always cell 1 (the 2 x 2 corner of the grid read as a 2 x 2 grid).
  EXPECT_EQ(
      GridBilinear(file, 100, 0, {.firstRecord = 100, .columns = 2, .rows = 2, .x0 = 0, .hx = 10, .y0 = 0, .hy = 1}),
      11.0 + 10.0 * 1.0);
}

TEST_F(EvaluatorFile, HugeOrUndefinedArgumentsStayOnTheEdgeCells) {
  // The last column's cell extended: about 1e300 / 10.
  EXPECT_GT(GridBilinear(file, 1e300, 30,
                         {.firstRecord = 100, .columns = 4, .rows = 3, .x0 = 0, .hx = 10, .y0 = 30, .hy = -7.5}),
            1e298);
  EXPECT_TRUE(std::isnan(GridQuadratic(
      file, NAN, 20, {.firstRecord = 100, .columns = 4, .rows = 3, .x0 = 0, .hx = 10, .y0 = 30, .hy = -7.5})));
}

}  // namespace
