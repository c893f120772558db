/*
 * Both entry points evaluate f at the low end and pass that value to one shared halving loop; only
 * BisectRoot first demands a sign change across the bracket.
 */
#include "bisection.h"

#include <stdexcept>
#include <string>

namespace {

double Halve(double lo, double hi, double flo, const std::function<double(double)>& f) {
  for (int k = 0; k < 100; ++k) {
    const double mid = 0.5 * (lo + hi);
    const double fm = f(mid);
    // Zero counts as not negative: a midpoint exactly on the root moves hi when f rises through
    // it, lo when f falls.
    if ((fm < 0) == (flo < 0)) {
      lo = mid;
      flo = fm;
    } else {
      hi = mid;
    }
  }
  return 0.5 * (lo + hi);
}

}  // namespace

double Bisect(double lo, double hi, const std::function<double(double)>& f) { return Halve(lo, hi, f(lo), f); }

double BisectRoot(std::string_view what, double lo, double hi, const std::function<double(double)>& f) {
  const double flo = f(lo);
  const double fhi = f(hi);
  if ((flo < 0) == (fhi < 0))
    throw std::runtime_error(std::string(what) + ": no root between " + std::to_string(lo) + " and " +
                             std::to_string(hi));
  return Halve(lo, hi, flo, f);
}
