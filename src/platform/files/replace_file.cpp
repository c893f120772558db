#include "platform/files/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/files/file_error.h"

namespace {

[[noreturn]] void Fail(const std::string& path, int e) {
  // An input/output error met while writing is a write error.
  const int number = e == EIO ? kIoWriteError : IoErrorNumberOfErrno(e);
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

mode_t ModeFor(const std::string& target) {
  struct stat st {};
  if (stat(target.c_str(), &st) == 0) return st.st_mode & 07777;
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// All of text to fd; 0 or the errno of the failed write.
int WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t written = write(fd, text.data() + done, text.size() - done);
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    done += static_cast<std::size_t>(written);
  }
  return 0;
}

}  // namespace

int WriteThroughTemporary(const std::string& path, const std::function<int(int fd)>& write) {
  std::string temporary = path + ".~XXXXXX";
  const int fd = mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return errno;
  // The error of the first failed step; a step that fails without saying
  // why counts as an input/output error.
  const auto failed = [] { return errno != 0 ? errno : EIO; };
  int e = write(fd);
  if (e == 0 && fchmod(fd, ModeFor(path)) != 0) e = failed();
  if (e == 0 && fsync(fd) != 0) e = failed();
  if (close(fd) != 0 && e == 0) e = failed();
  if (e == 0 && std::rename(temporary.c_str(), path.c_str()) != 0) e = failed();
  if (e != 0) unlink(temporary.c_str());
  return e;
}

void CheckFileCanBeReplaced(const std::string& name) {
  const std::string path = Resolved(name);
  CheckTarget(path, name);
  std::string temporary = path + ".~XXXXXX";
  const int fd = mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) Fail(name, errno);
  close(fd);
  unlink(temporary.c_str());
}

void ReplaceFileWithLines(const std::string& name, const std::vector<std::string>& lines) {
  const std::string path = Resolved(name);
  CheckTarget(path, name);
  std::string text;
  for (const std::string& line : lines) text.append(line).append("\r\n");
  if (const int e = WriteThroughTemporary(path, [&text](int fd) { return WriteAll(fd, text); }); e != 0)
    Fail(name, e);
}
