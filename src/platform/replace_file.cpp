#include "platform/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/file_error.h"

namespace {

[[noreturn]] void Fail(const std::string& path, int e) {
  int number = IoErrorNumberOfErrno(e);
  if (e == ENOSPC || e == EDQUOT || e == EIO) number = kIoWriteError;
  throw FileIoError(number, path, "нельзя записать файл " + path + ": " + WriteFailureReason(e));
}

// The file a name stands for: the target of a symbolic link, else the name.
std::string Resolved(const std::string& path) {
  struct stat link {};
  if (lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return path;
  std::unique_ptr<char, decltype(&std::free)> real(realpath(path.c_str(), nullptr), &std::free);
  return real ? std::string(real.get()) : path;
}

// Looks at what is there under the name: nothing, or a regular file that
// may be written.
void CheckTarget(const std::string& path, const std::string& name) {
  if (path.empty()) throw FileIoError(kIoFileNotFound, path, "не задано имя файла");
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) {
    if (errno == ENOENT) return;  // a new file; whether its directory exists is seen on creating
    Fail(name, errno);
  }
  if (S_ISDIR(st.st_mode)) Fail(name, EISDIR);
  if (!S_ISREG(st.st_mode))
    throw FileIoError(kIoAccessDenied, name, "нельзя записать файл " + name + ": это не обычный файл");
  if (access(path.c_str(), W_OK) != 0) Fail(name, errno);
}

struct TemporaryFile {
  std::string path;
  int fd = -1;
};

TemporaryFile CreateBeside(const std::string& target, const std::string& name) {
  TemporaryFile temp{target + ".~XXXXXX"};
  temp.fd = mkstemp(temp.path.data());
  if (temp.fd < 0) Fail(name, errno);
  return temp;
}

mode_t ModeFor(const std::string& target) {
  struct stat st {};
  if (stat(target.c_str(), &st) == 0) return st.st_mode & 07777;
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

void CheckFileCanBeReplaced(const std::string& name) {
  const std::string path = Resolved(name);
  CheckTarget(path, name);
  const TemporaryFile temp = CreateBeside(path, name);
  close(temp.fd);
  unlink(temp.path.c_str());
}

void ReplaceFileWithLines(const std::string& name, const std::vector<std::string>& lines) {
  const std::string path = Resolved(name);
  CheckTarget(path, name);
  TemporaryFile temp = CreateBeside(path, name);
  std::FILE* file = fdopen(temp.fd, "wb");
  if (file == nullptr) {
    const int e = errno;
    close(temp.fd);
    unlink(temp.path.c_str());
    Fail(name, e);
  }
  // The error of the first failed step; a step that fails without saying
  // why counts as a write error.
  int e = 0;
  const auto failed = [] { return errno != 0 ? errno : EIO; };
  for (const std::string& line : lines) {
    if (std::fwrite(line.data(), 1, line.size(), file) != line.size() || std::fwrite("\r\n", 1, 2, file) != 2) {
      e = failed();
      break;
    }
  }
  if (e == 0 && std::fflush(file) != 0) e = failed();
  if (e == 0 && fchmod(temp.fd, ModeFor(path)) != 0) e = failed();
  if (e == 0 && fsync(temp.fd) != 0) e = failed();
  if (std::fclose(file) != 0 && e == 0) e = failed();
  if (e == 0 && std::rename(temp.path.c_str(), path.c_str()) != 0) e = failed();
  if (e != 0) {
    unlink(temp.path.c_str());
    Fail(name, e);
  }
}
