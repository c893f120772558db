#pragma once
// Least-squares fits of the nomograms' polynomial forms to the model.
// Householder QR on a small dense system: deterministic, no dependence on
// the order of anything but the samples as given.
#include <vector>

// The coefficients c that minimise sum of w_k (rows_k . c - targets_k)^2.
// Weights may be empty (all 1). Throws std::runtime_error when the basis is
// rank-deficient on the samples.
std::vector<double> SolveLeastSquares(const std::vector<std::vector<double>>& rows, const std::vector<double>& targets,
                                      const std::vector<double>& weights = {});

// c0 + c1 x + ... + cd x^d through the points, constant term first.
std::vector<double> FitPolynomial(const std::vector<double>& xs, const std::vector<double>& ys, int degree,
                                  const std::vector<double>& weights = {});

// The same with the value at x = anchor held to anchorValue exactly (a
// polynomial that meets a constant of the calculations at its threshold).
std::vector<double> FitAnchoredPolynomial(const std::vector<double>& xs, const std::vector<double>& ys, int degree,
                                          double anchor, double anchorValue);

// The two-variable forms of the evaluators, terms in record order:
// quadratic 1, x, y, x^2, y^2, xy; semi-cubic adds x^3, y^3; cubic adds
// also x^2 y, x y^2.
enum class Form2D { kQuadratic, kSemiCubic, kCubic };

struct Sample2D {
  double x;
  double y;
  double value;
  double weight = 1.0;
};

// Fits the form to the samples. The fit runs on x/xScale and y/yScale, which
// keeps the system well conditioned; the coefficients returned are for the
// unscaled variables, as the data file holds them.
std::vector<double> FitForm(Form2D form, const std::vector<Sample2D>& samples, double xScale, double yScale);

// The form's value with the coefficients in record order (for checks in the
// generator; the calculations use their own evaluators on the file).
double EvaluateForm(Form2D form, const std::vector<double>& c, double x, double y);
