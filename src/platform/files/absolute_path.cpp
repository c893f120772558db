/*
 * Lets realpath fill a stack buffer, so no allocated result needs freeing.
 */
#include "platform/files/absolute_path.h"

#include <climits>
#include <cstdlib>

std::string AbsolutePathOf(const std::string& path) {
  char resolved[PATH_MAX];
  return realpath(path.c_str(), resolved) != nullptr ? std::string(resolved) : path;
}
