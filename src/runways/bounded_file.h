#pragma once
// A hand-kept file of the crew's (the runway list, the reports file) read
// whole, safely: only a regular file, opened without waiting (a FIFO of
// that name cannot block the program), and none larger than a bound.
#include <cstddef>
#include <string>

// Why nothing usable was read.
enum class BoundedFileProblem { kNone, kOpenFailed, kNotARegularFile, kTooLarge };

struct BoundedFileText {
  std::string text;
  int errnoValue = 0;  // of a failed open or read; 0 otherwise
  BoundedFileProblem problem = BoundedFileProblem::kNone;
};

BoundedFileText ReadBoundedRegularFile(const std::string& path, std::size_t maxBytes);
