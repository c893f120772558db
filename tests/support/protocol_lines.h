#pragma once
// Protocol lines back in UTF-8, for readable comparisons in tests.
#include <string>
#include <vector>

#include "nomogram/protocol.h"
#include "platform/text/cp866.h"

inline std::vector<std::string> Utf8Lines(const MemoryProtocol& protocol) {
  std::vector<std::string> lines;
  for (const auto& line : protocol.lines) lines.push_back(Utf8FromCp866(line));
  return lines;
}
