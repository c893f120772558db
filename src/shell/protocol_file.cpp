/*
 * Keeps one output file whose null handle means closed. Creating and rewriting share one helper
 * that truncates the file, and both rewriting and deleting close it first. Failures are thrown as
 * FileIoError with the path and an error number.
 */
#include "shell/protocol_file.h"

#include <cerrno>
#include <utility>

#include "nomogram/file_error.h"

namespace {

// The run-time library's number for an operation on a file that is not open.
constexpr int kIoFileNotOpen = 103;

std::FILE* CreateEmpty(const std::string& path) {
  // Binary mode keeps the CR LF that Line writes exactly as given on every platform.
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) throw FileIoError(IoErrorNumberOfErrno(errno), path, "cannot create " + path);
  return file;
}

}  // namespace

ProtocolFile::ProtocolFile(std::string path) : path(std::move(path)) { file = CreateEmpty(this->path); }

ProtocolFile::~ProtocolFile() {
  if (file != nullptr) std::fclose(file);  // only on the way out of a failure; Close reports errors
}

void ProtocolFile::Line(std::string_view cp866) {
  if (file == nullptr) throw FileIoError(kIoFileNotOpen, path, path + " is not open");
  // The steps stop at the first failure; the flush is part of the test because buffered bytes can
  // still fail on their way out.
  const bool written = std::fwrite(cp866.data(), 1, cp866.size(), file) == cp866.size() &&
                       std::fwrite("\r\n", 1, 2, file) == 2 && std::fflush(file) == 0;
  if (!written) throw FileIoError(kIoWriteError, path, "cannot write " + path);
}

void ProtocolFile::Rewrite() {
  Close();
  file = CreateEmpty(path);
}

void ProtocolFile::Close() {
  if (file == nullptr) return;
  // The handle is cleared before closing, so after a failed close the destructor does not close
  // the same stream again.
  std::FILE* closing = std::exchange(file, nullptr);
  if (std::fclose(closing) != 0) throw FileIoError(kIoWriteError, path, "cannot close " + path);
}

void ProtocolFile::Delete() {
  Close();
  if (std::remove(path.c_str()) != 0) throw FileIoError(IoErrorNumberOfErrno(errno), path, "cannot delete " + path);
}
