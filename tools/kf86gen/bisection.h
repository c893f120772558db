#pragma once
// The root of a function of one variable by bisection, for the generator's
// searches along the model (a mass for a distance, a height for a noise
// level, a go distance on a nomogram's line).
#include <functional>
#include <string_view>

// A hundred halvings of [lo, hi]: the midpoint replaces lo when f has there
// the sign it had at lo, else it replaces hi; the result is the midpoint of
// what is left. Where f keeps one sign over the whole bracket the search runs
// to hi: the model relies on that to clip a value beyond its range to the
// bracket's end.
double Bisect(double lo, double hi, const std::function<double(double)>& f);

// The same search for a bracket that must hold a root: when f(lo) and f(hi)
// have the same sign it throws std::runtime_error naming the bracket after
// what (the block that searched).
double BisectRoot(std::string_view what, double lo, double hi, const std::function<double(double)>& f);
