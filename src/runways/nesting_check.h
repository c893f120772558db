#pragma once
// A look at the runway list's text before the TOML library parses it: the
// library follows a dotted key, a [a.b.c] header and nested inline tables
// and arrays by recursion, so a small file of one key with tens of thousands
// of parts would overflow the stack. A key of more parts, or values nested
// deeper, than the bounds below is refused with its line. A real list needs
// three parts (airfield.runway.obstacle) and one level of nesting.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

inline constexpr int kRunwayListMostKeyParts = 64;  // a.b.c... in a key or a header
inline constexpr int kRunwayListMostNesting = 64;   // [ and { open at once, headers' brackets included

struct NestingFault {
  int line = 0;  // 1-based
  bool keyParts = false;  // a key of too many parts; otherwise values nested too deeply
};

// The first place where a key has too many parts or values nest too
// deeply; nullopt when there is none. Strings and comments are skipped as
// TOML reads them; anything else the library judges afterwards.
std::optional<NestingFault> FindTooDeepNesting(std::string_view text);
