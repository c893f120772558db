#pragma once
// Runs a calculation (or any file operation) and tells which file error
// stopped it.
#include <functional>

#include "platform/files/file_error.h"

// The number of the FileIoError that f throws, 0 when it returns normally.
inline int FileErrorNumberOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const FileIoError& e) {
    return e.number;
  }
  return 0;
}
