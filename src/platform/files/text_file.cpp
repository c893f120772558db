#include "platform/files/text_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/files/file_error.h"
#include "platform/files/write_target.h"

namespace {

// The run-time library's number for an operation on a file that is not open.
constexpr int kIoFileNotOpen = 103;

[[noreturn]] void FailToCreate(const std::string& path, int e) {
  throw FileIoError(IoErrorNumberOfErrno(e), path, "не удается создать файл " + path + ": " + WriteFailureReason(e));
}

// Created, or emptied, only where the rule of written files allows; the
// open does not wait (a FIFO put there after the look cannot block it) and
// what it opened is looked at again before anything is emptied.
std::FILE* CreateEmpty(const std::string& path) {
  if (const int e = WriteTargetProblem(path); e != 0) FailToCreate(path, e);
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  // ENXIO: a FIFO without a reader.
  if (fd < 0) FailToCreate(path, errno == ENXIO ? kNotARegularFile : errno);
  int e = OpenedTargetProblem(fd);
  if (e == 0 && (ftruncate(fd, 0) != 0 || fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)) e = errno;
  std::FILE* file = e == 0 ? fdopen(fd, "wb") : nullptr;
  if (file == nullptr) {
    if (e == 0) e = errno;
    close(fd);
    FailToCreate(path, e);
  }
  return file;
}

}  // namespace

Cp866TextFile::Cp866TextFile(std::string path) : path(std::move(path)) { file = CreateEmpty(this->path); }

Cp866TextFile::~Cp866TextFile() {
  if (file != nullptr) std::fclose(file);  // only on the way out of a failure; Close reports errors
}

void Cp866TextFile::WriteLine(std::string_view cp866) {
  if (file == nullptr) throw FileIoError(kIoFileNotOpen, path, "файл " + path + " не открыт");
  // Success may only mean buffered; a full disk can surface later, in Flush or Close.
  const bool written = std::fwrite(cp866.data(), 1, cp866.size(), file) == cp866.size() &&
                       std::fwrite("\r\n", 1, 2, file) == 2;
  if (!written) throw FileIoError(kIoWriteError, path, "не удается записать файл " + path);
}

void Cp866TextFile::Flush() {
  if (file == nullptr) throw FileIoError(kIoFileNotOpen, path, "файл " + path + " не открыт");
  if (std::fflush(file) != 0) throw FileIoError(kIoWriteError, path, "не удается записать файл " + path);
}

void Cp866TextFile::Rewrite() {
  Close();
  file = CreateEmpty(path);
}

void Cp866TextFile::Close() {
  if (file == nullptr) return;
  // Cleared before fclose, which ends the stream even on failure; otherwise the destructor would
  // close it twice.
  std::FILE* closing = std::exchange(file, nullptr);
  if (std::fclose(closing) != 0) throw FileIoError(kIoWriteError, path, "не удается закрыть файл " + path);
}

void Cp866TextFile::Delete() {
  Close();
  if (std::remove(path.c_str()) != 0)
    throw FileIoError(IoErrorNumberOfErrno(errno), path, "не удается удалить файл " + path);
}
