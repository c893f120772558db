// The table file's lines on any request shape and any cell values (NaN,
// infinities, huge numbers included) within the counts the dialogue allows:
// no crash, no undefined behaviour, no line showing "nan" or "inf".
#include <fuzzer/FuzzedDataProvider.h>

#include <string>
#include <vector>

#include "fuzz_support.h"
#include "tables/table_file.h"

namespace {

// Draws a request, a grid of results that fits it and a few conditions, then has TableFileLines
// format them and searches each line. The column, row and paragraph parameters take their kinds
// from one shuffled list, so no kind appears twice in a request. The grid is sized from the value
// counts actually drawn, which is why the parameters must be built before the results.
TableParameter FuzzedParameter(FuzzedDataProvider& in, TableParameterKind kind, int lowest, int highest) {
  TableParameter p;
  p.kind = kind;
  p.name = InfoOf(kind).nameUtf8;
  const int count = in.ConsumeIntegralInRange<int>(lowest, highest);
  for (int i = 0; i < count; ++i) p.values.push_back(in.ConsumeFloatingPoint<double>());
  return p;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  // Three different kinds, in a fuzzed order.
  std::vector<TableParameterKind> kinds = {TableParameterKind::kTemperature, TableParameterKind::kFriction,
                                           TableParameterKind::kWind, TableParameterKind::kPressure};
  // Shuffles from the end, swapping entry i with one from 0 to i. Only the first three entries are
  // used, so one kind is left out. On an exhausted input every draw is 0, and the order becomes
  // friction, wind, pressure, temperature.
  for (std::size_t i = kinds.size() - 1; i > 0; --i)
    std::swap(kinds[i], kinds[in.ConsumeIntegralInRange<std::size_t>(0, i)]);
  TableRequest request;
  request.tableTitle = in.ConsumeRandomLengthString(20);
  request.columnParameter = FuzzedParameter(in, kinds[0], kMinColumns, kMaxColumns);
  request.rowParameter = FuzzedParameter(in, kinds[1], kMinRows, kMaxRows);
  request.paragraphParameter = FuzzedParameter(in, kinds[2], kMinParagraphs, kMaxParagraphs);

  TableResults results;
  results.columns = static_cast<int>(request.columnParameter.values.size());
  results.rows = static_cast<int>(request.rowParameter.values.size());
  results.paragraphs = static_cast<int>(request.paragraphParameter.values.size());
  // One cell for each combination: 3 columns, 4 rows and 2 paragraphs would need 24.
  results.cells.resize(static_cast<std::size_t>(results.columns * results.rows * results.paragraphs));
  for (TableCell& cell : results.cells) {
    cell.massFailed = in.ConsumeBool();
    // A failed mass always means a failed speed, and then no flag is drawn for the speed. Failed
    // entries hold kFailedMass or kFailedSpeed, so flag and value agree.
    cell.speedFailed = cell.massFailed || in.ConsumeBool();
    cell.mass = cell.massFailed ? kFailedMass : in.ConsumeFloatingPoint<double>();
    cell.speed = cell.speedFailed ? kFailedSpeed : in.ConsumeFloatingPoint<double>();
  }
  HeldConditions conditions;
  conditions.runwayLength = in.ConsumeFloatingPoint<double>();
  conditions.airTemperature = in.ConsumeFloatingPoint<double>();
  // The state stays within 1 to 7 here, while the numbers around it can be any size.
  conditions.runwayState = static_cast<RunwayState>(in.ConsumeIntegralInRange<int>(1, 7));
  conditions.crossWind = in.ConsumeFloatingPoint<double>();
  const bool alternateAirfield = in.ConsumeBool();
  const TakeoffOrLanding kind = in.ConsumeBool() ? TakeoffOrLanding::kTakeoff : TakeoffOrLanding::kLanding;

  const std::vector<std::string> lines = TableFileLines(request, results, conditions, kind, alternateAirfield);
  for (const std::string& line : lines) FUZZ_CHECK(!ShowsNonFinite(line), line);
  return 0;
}
