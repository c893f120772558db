/*
 * Maps the errno of a failed file call to a run-time error number, kIoReadBeyondEnd for unlisted
 * codes, and words errors for display.
 */
#include "platform/file_error.h"

#include <cerrno>

int IoErrorNumberOfErrno(int e) {
  switch (e) {
    case ENOENT: return kIoFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG: return kIoPathNotFound;
    case EACCES:
    case EPERM:
    case EISDIR: return kIoAccessDenied;
    default: return kIoReadBeyondEnd;
  }
}

std::string DescribeFileIoError(const FileIoError& error) {
  return "Ошибка ввода-вывода " + std::to_string(error.number) + ": " + error.what();
}

