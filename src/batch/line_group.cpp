/*
 * Fills a group with lines until a limit, the input's end or a pause in it.
 */
#include "batch/line_group.h"

void ReadGroup(LineReader& reader, long& lineNumber, LinesRead& group, LineBudget budgetOf) {
  group.firstNumber = lineNumber + 1;
  std::size_t budget = 0;
  std::string_view line;
  while (group.lines.size() < kLinesPerGroup && budget < kGroupBudget) {
    const LineRead read = reader.Next(line);
    if (read == LineRead::kEnd) break;
    ++lineNumber;
    // An offset stays valid when appending moves the text; a view would not.
    group.lines.push_back({group.text.size(), line.size(), read == LineRead::kTooLong});
    group.text.append(line);
    budget += budgetOf(line);
    if (!reader.Waiting()) {
      group.flushAfter = true;
      break;
    }
  }
}
