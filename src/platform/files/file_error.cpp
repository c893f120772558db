#include "platform/files/file_error.h"

#include <cerrno>

#include "platform/files/write_target.h"

int IoErrorNumberOfErrno(int e) {
  switch (e) {
    case ENOENT: return kIoFileNotFound;
    // The path does not lead to the file: a component that is not a
    // directory, a name too long to look up, a loop of symbolic links.
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return kIoPathNotFound;
    case EMFILE:
    case ENFILE: return kIoTooManyOpenFiles;
    // No room to create the file: what writing it would have met.
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return kIoWriteError;
    // Not allowed (permissions, a directory, a read-only file system, a
    // busy file) and every reason the run-time library has no number of its
    // own for: the file cannot be had. Never 100, which says a read went
    // past the end of a file that was opened.
    default: return kIoAccessDenied;
  }
}

std::string DescribeFileIoError(const FileIoError& error) {
  return "Ошибка ввода-вывода " + std::to_string(error.number) + ": " + error.what();
}

std::string WriteFailureReason(int e) {
  switch (e) {
    case EACCES:
    case EPERM: return "нет доступа";
    case EROFS: return "диск защищен от записи";
    case ENOSPC:
    case EDQUOT: return "нет места на диске";
    case EFBIG: return "файл слишком велик";
    case ENOENT:
    case ENOTDIR: return "нет такого каталога";
    case EISDIR: return "на этом месте каталог";
    case ENAMETOOLONG: return "слишком длинное имя";
    case kNotARegularFile: return "это не обычный файл";
    default: return "ошибка ввода-вывода";
  }
}
