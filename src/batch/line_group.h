#pragma once
// The lines read at once, kept end to end in one text, with what their
// requests share: the data files they name, looked at once for the group.
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "batch/line_reader.h"
#include "batch/request_handler.h"

inline constexpr std::size_t kLinesPerGroup = 1024;
inline constexpr std::size_t kGroupBudget = 4 * 1024 * 1024;
inline constexpr std::size_t kGroupsAtOnce = 2;

struct LinesRead {
  struct Span {
    std::size_t offset = 0;
    std::size_t size = 0;
    bool cut = false;  // only the start of a line too long
  };
  std::string text;
  std::vector<Span> lines;
  long firstNumber = 0;
  bool flushAfter = false;  // the input had nothing more waiting
  std::uint64_t serial = 0;  // tells the groups of a run apart (from 1)

  // The data of each file the group's requests name, looked at once for the
  // whole group: its lines were waiting at the same time.
  std::mutex sourcesGuard;
  std::unordered_map<std::string, NomogramSource> sources;

  // Empties the group for the next lines read, keeping the memory of its
  // text and list: the one-thread loop reads every group into one. (The
  // many-thread loop hands the text on instead: SpareGroup.)
  void Clear() {
    text.clear();
    lines.clear();
    firstNumber = 0;
    flushAfter = false;
    serial = 0;
    sources.clear();
  }

  std::string_view Line(std::size_t i) const { return std::string_view(text).substr(lines[i].offset, lines[i].size); }
};

// One line of a group, as its work gets it.
struct GroupLine {
  std::string_view text;
  LinePlace place;
  bool cut = false;  // text is only the line's first kLongestLine bytes
};

// What a line and its answer may take of a group's kGroupBudget bytes: the
// line itself three times (an error answer quotes at most its id and a
// field name) and room for the results.
using LineBudget = std::size_t (*)(std::string_view line);
inline constexpr std::size_t kAnswerRoom = 4 * 1024;

// Reads the next group: one line (waiting for it if need be), then as many
// more as the input already holds, up to kLinesPerGroup lines and
// kGroupBudget bytes. No lines at the end of the input.
void ReadGroup(LineReader& reader, long& lineNumber, LinesRead& group, LineBudget budgetOf);
