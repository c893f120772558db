/*
 * Fits polynomials in one or two variables to sampled points by weighted least squares. Each fit
 * builds one row of basis values per sample, with the variables divided by a scale so that high
 * powers stay near unit size, and passes the rows to the shared solver. The solver reduces them to
 * a triangle and substitutes back. The fit then converts the coefficients to the unscaled
 * variables. The two-variable fit and its evaluator take their terms from one list, so a
 * coefficient's position means the same in both.
 */
#include "least_squares.h"

#include <cmath>
#include <cstddef>
#include <stdexcept>

namespace {

// Exponents (of x, of y) of each term, in record order.
struct Term {
  int px;
  int py;
};

// The position of a term here is the position of its coefficient, so reordering the list changes
// the meaning of stored coefficients. The forms have 6, 8 and 10 terms.
std::vector<Term> TermsOf(Form2D form) {
  std::vector<Term> terms = {{0, 0}, {1, 0}, {0, 1}, {2, 0}, {0, 2}, {1, 1}};
  if (form != Form2D::kQuadratic) {
    terms.push_back({3, 0});
    terms.push_back({0, 3});
  }
  if (form == Form2D::kCubic) {
    terms.push_back({2, 1});
    terms.push_back({1, 2});
  }
  return terms;
}

}  // namespace

std::vector<double> SolveLeastSquares(const std::vector<std::vector<double>>& rows, const std::vector<double>& targets,
                                      const std::vector<double>& weights) {
  const std::size_t m = rows.size();
  if (m == 0 || targets.size() != m || (!weights.empty() && weights.size() != m))
    throw std::runtime_error("least squares: sample count mismatch");
  const std::size_t n = rows[0].size();
  // With fewer equations than unknowns the reduction below would run out of rows before it runs
  // out of columns.
  if (m < n) throw std::runtime_error("least squares: fewer samples than coefficients");

  // Weighted rows: sqrt(w) times each equation.
  std::vector<std::vector<double>> a(m, std::vector<double>(n));
  std::vector<double> b(m);
  for (std::size_t i = 0; i < m; ++i) {
    const double s = weights.empty() ? 1.0 : std::sqrt(weights[i]);
    for (std::size_t j = 0; j < n; ++j) a[i][j] = s * rows[i][j];
    b[i] = s * targets[i];
  }

  // Householder reflections, column by column.
  for (std::size_t k = 0; k < n; ++k) {
    double norm = 0.0;
    for (std::size_t i = k; i < m; ++i) norm += a[i][k] * a[i][k];
    norm = std::sqrt(norm);
    if (norm == 0.0) throw std::runtime_error("least squares: rank-deficient basis");
    // The sign is opposite to the pivot's, so the subtraction in v[0] adds magnitudes and loses no
    // digits. A column (3, 4) has norm 5 and alpha -5, giving v = (8, 4), and the reflection turns
    // the column into (-5, 0).
    const double alpha = a[k][k] > 0 ? -norm : norm;
    std::vector<double> v(m - k);
    for (std::size_t i = k; i < m; ++i) v[i - k] = a[i][k];
    v[0] -= alpha;
    double vv = 0.0;
    for (double e : v) vv += e * e;
    if (vv == 0.0) continue;
    for (std::size_t j = k; j < n; ++j) {
      double dot = 0.0;
      for (std::size_t i = k; i < m; ++i) dot += v[i - k] * a[i][j];
      const double f = 2.0 * dot / vv;
      for (std::size_t i = k; i < m; ++i) a[i][j] -= f * v[i - k];
    }
    // The targets get the same reflection as the columns, which leaves the residual's length, and
    // so the minimising coefficients, unchanged.
    double dot = 0.0;
    for (std::size_t i = k; i < m; ++i) dot += v[i - k] * b[i];
    const double f = 2.0 * dot / vv;
    for (std::size_t i = k; i < m; ++i) b[i] -= f * v[i - k];
  }

  // Back substitution on the triangle.
  std::vector<double> c(n);
  // The index is unsigned, so it is tested before it is decremented; the loop runs from n - 1 to 0
  // without wrapping.
  for (std::size_t kk = n; kk-- > 0;) {
    double s = b[kk];
    for (std::size_t j = kk + 1; j < n; ++j) s -= a[kk][j] * c[j];
    // Rounding seldom leaves an exact zero for a dependent column, so the pivot is also judged
    // relative to the first one.
    if (std::fabs(a[kk][kk]) < 1e-12 * std::fabs(a[0][0]))
      throw std::runtime_error("least squares: rank-deficient basis");
    c[kk] = s / a[kk][kk];
  }
  return c;
}

std::vector<double> FitPolynomial(const std::vector<double>& xs, const std::vector<double>& ys, int degree,
                                  const std::vector<double>& weights) {
  // Scale x to about unit size for the fit, then undo the scale.
  double scale = 0.0;
  for (double x : xs) scale = std::fmax(scale, std::fabs(x));
  if (scale == 0.0) scale = 1.0;
  std::vector<std::vector<double>> rows;
  for (double x : xs) {
    std::vector<double> row;
    double p = 1.0;
    for (int k = 0; k <= degree; ++k) {
      row.push_back(p);
      p *= x / scale;
    }
    rows.push_back(row);
  }
  std::vector<double> c = SolveLeastSquares(rows, ys, weights);
  double s = 1.0;
  for (int k = 0; k <= degree; ++k) {
    // s holds scale^k here: with a scale of 200 the square term is divided by 40000.
    c[k] /= s;
    s *= scale;
  }
  return c;
}

std::vector<double> FitAnchoredPolynomial(const std::vector<double>& xs, const std::vector<double>& ys, int degree,
                                          double anchor, double anchorValue) {
  // Fit d1 (x - a) + ... + dd (x - a)^d to y - anchorValue, then expand.
  std::vector<double> us;
  std::vector<double> vs;
  for (std::size_t i = 0; i < xs.size(); ++i) {
    us.push_back(xs[i] - anchor);
    vs.push_back(ys[i] - anchorValue);
  }
  double scale = 0.0;
  for (double u : us) scale = std::fmax(scale, std::fabs(u));
  std::vector<std::vector<double>> rows;
  for (double u : us) {
    std::vector<double> row;
    // The row starts at the first power, with no constant column, so the fitted curve is zero at
    // the anchor whatever the samples say.
    double p = u / scale;
    for (int k = 1; k <= degree; ++k) {
      row.push_back(p);
      p *= u / scale;
    }
    rows.push_back(row);
  }
  std::vector<double> d = SolveLeastSquares(rows, vs);
  // d_k (x - a)^k / scale^k expanded into powers of x.
  std::vector<double> c(degree + 1, 0.0);
  c[0] = anchorValue;
  for (int k = 1; k <= degree; ++k) {
    const double dk = d[k - 1] / std::pow(scale, k);
    // (x - a)^k = sum_i binom(k, i) x^i (-a)^(k - i)
    double binom = 1.0;
    // For k = 2 and an anchor of 145 the factors are 21025, -290 and 1.
    for (int i = 0; i <= k; ++i) {
      c[i] += dk * binom * std::pow(-anchor, k - i);
      binom = binom * (k - i) / (i + 1);
    }
  }
  return c;
}

std::vector<double> FitForm(Form2D form, const std::vector<Sample2D>& samples, double xScale, double yScale) {
  const std::vector<Term> terms = TermsOf(form);
  std::vector<std::vector<double>> rows;
  std::vector<double> targets;
  std::vector<double> weights;
  for (const Sample2D& s : samples) {
    std::vector<double> row;
    row.reserve(terms.size());
    for (const Term& t : terms) row.push_back(std::pow(s.x / xScale, t.px) * std::pow(s.y / yScale, t.py));
    rows.push_back(row);
    targets.push_back(s.value);
    weights.push_back(s.weight);
  }
  std::vector<double> c = SolveLeastSquares(rows, targets, weights);
  // For x^2 y with scales 100 and 200 the divisor is 2000000.
  for (std::size_t k = 0; k < terms.size(); ++k) c[k] /= std::pow(xScale, terms[k].px) * std::pow(yScale, terms[k].py);
  return c;
}

double EvaluateForm(Form2D form, const std::vector<double>& c, double x, double y) {
  const std::vector<Term> terms = TermsOf(form);
  double r = 0.0;
  for (std::size_t k = 0; k < terms.size(); ++k) r += c[k] * std::pow(x, terms[k].px) * std::pow(y, terms[k].py);
  return r;
}
