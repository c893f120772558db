// The plot primitives on any rectangle, ranges, steps and point lists (NaN,
// infinities and huge values included): every loop ends, nothing is drawn
// outside the canvas (the canvas checks it) and no undefined conversion
// happens (the sanitizers check it).
#include <fuzzer/FuzzedDataProvider.h>

#include <memory>
#include <vector>

#include "fuzz_support.h"
#include "chart/plot_primitives.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  static auto canvas = std::make_unique<Canvas>();
  PlotRectangle rectangle{100, 300, 600, 20};
  if (in.ConsumeBool()) {
    rectangle = {in.ConsumeIntegralInRange<int>(-1000, 2000), in.ConsumeIntegralInRange<int>(-1000, 2000),
                 in.ConsumeIntegralInRange<int>(-1000, 2000), in.ConsumeIntegralInRange<int>(-1000, 2000)};
  }
  PlotRanges ranges{-20, 50, 120, 220};
  double xStep = 10, yStep = 10;
  if (in.ConsumeBool()) {
    ranges = {in.ConsumeFloatingPoint<double>(), in.ConsumeFloatingPoint<double>(), in.ConsumeFloatingPoint<double>(),
              in.ConsumeFloatingPoint<double>()};
    xStep = in.ConsumeFloatingPoint<double>();
    yStep = in.ConsumeFloatingPoint<double>();
  }
  const PlotScale scale =
      DrawPlotFrame(*canvas, rectangle, ranges, xStep, yStep, {"x", "y", "title"}, {.frame = 15, .area = 7});
  std::vector<double> xs, ys;
  const int count = in.ConsumeIntegralInRange<int>(0, 300);
  for (int i = 0; i < count && in.remaining_bytes() > 0; ++i) {
    xs.push_back(in.ConsumeFloatingPoint<double>());
    ys.push_back(in.ConsumeFloatingPoint<double>());
  }
  DrawCurve(*canvas, xs, ys, in.ConsumeIntegralInRange<int>(-5, 305), rectangle, ranges, scale, 12);
  return 0;
}
