/*
 * Creates a file and appends CR LF lines through stdio's buffer, turning failures into
 * FileIoError. The methods share the file pointer: null means closed, so WriteLine and Flush throw
 * 103 while Close does nothing. Rewrite opens the file again, even after Close.
 */
#include "platform/files/text_file.h"

#include <cerrno>
#include <utility>

#include "platform/files/file_error.h"

namespace {

// The run-time library's number for an operation on a file that is not open.
constexpr int kIoFileNotOpen = 103;

std::FILE* CreateEmpty(const std::string& path) {
  // Mode "wb" empties an existing file, which Rewrite relies on.
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    // Saved first, because building the message could change errno.
    const int e = errno;
    throw FileIoError(IoErrorNumberOfErrno(e), path, "не удается создать файл " + path + ": " + WriteFailureReason(e));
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
