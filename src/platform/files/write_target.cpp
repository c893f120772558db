/*
 * Applies one file-type rule twice: by name before opening, by descriptor afterwards.
 */
#include "platform/files/write_target.h"

#include <sys/stat.h>

#include <cerrno>

namespace {

int ProblemOfMode(mode_t mode) {
  if (S_ISDIR(mode)) return EISDIR;
  return S_ISREG(mode) ? 0 : kNotARegularFile;
}

}  // namespace

int WriteTargetProblem(const std::string& path) {
  struct stat st {};
  // stat follows links, so a dangling link also gives ENOENT and passes as new.
  if (stat(path.c_str(), &st) != 0) return errno == ENOENT ? 0 : errno;  // ENOENT: a new file
  return ProblemOfMode(st.st_mode);
}

int OpenedTargetProblem(int fd) {
  struct stat st {};
  if (fstat(fd, &st) != 0) return errno;
  return ProblemOfMode(st.st_mode);
}
