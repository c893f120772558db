#include "batch/line_group.h"

namespace {

// What a line's answer may take, for the group's budget: the line itself
// (an error answer quotes at most its id and a field name), and room for
// the results; a table's answer holds a whole printable table.
constexpr std::size_t kAnswerRoom = 4 * 1024;
constexpr std::size_t kTableAnswerRoom = 64 * 1024;

std::size_t BudgetOf(std::string_view line) {
  const bool mayBeTable = line.find("\"table\"") != std::string_view::npos;
  return 3 * line.size() + (mayBeTable ? kTableAnswerRoom : kAnswerRoom);
}

}  // namespace

void ReadGroup(LineReader& reader, long& lineNumber, LinesRead& group) {
  group.firstNumber = lineNumber + 1;
  std::size_t budget = 0;
  std::string_view line;
  while (group.lines.size() < kLinesPerGroup && budget < kGroupBudget) {
    const LineRead read = reader.Next(line);
    if (read == LineRead::kEnd) break;
    ++lineNumber;
    group.lines.push_back({group.text.size(), line.size(), read == LineRead::kTooLong});
    group.text.append(line);
    budget += BudgetOf(line);
    if (!reader.Waiting()) {
      group.flushAfter = true;
      break;
    }
  }
}
