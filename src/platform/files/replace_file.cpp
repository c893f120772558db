#include "platform/files/replace_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <csignal>
#include <ctime>
#include <string_view>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/files/file_error.h"
#include "platform/files/write_target.h"

namespace {

[[noreturn]] void Fail(const std::string& path, int e) {
  // An input/output error met while writing is a write error.
  const int number = e == EIO ? kIoWriteError : IoErrorNumberOfErrno(e);
  throw FileIoError(number, path, "нельзя записать файл " + path + ": " + WriteFailureReason(e));
}

// The file a name stands for: a symbolic link is followed (through links
// to links) to the file it names, which need not exist yet; any other name
// stands for itself. Empty with errno ELOOP for a loop of links.
std::string Resolved(const std::string& path) {
  constexpr int kMostLinks = 40;  // as the kernel follows at most
  std::string name = path;
  for (int hop = 0; hop < kMostLinks; ++hop) {
    struct stat link {};
    if (lstat(name.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return name;
    std::string target(static_cast<std::size_t>(link.st_size > 0 ? link.st_size : 255) + 1, '\0');
    const ssize_t length = readlink(name.c_str(), target.data(), target.size());
    if (length < 0) return name;
    target.resize(static_cast<std::size_t>(length));
    if (target.starts_with('/')) {
      name = target;
    } else {
      // Relative to the directory the link is in.
      const std::size_t slash = name.rfind('/');
      name.erase(slash == std::string::npos ? 0 : slash + 1);
      name += target;
    }
  }
  errno = ELOOP;
  return {};
}

// The signals that end the program: held back while a temporary exists, so
// that none of them (a second Ctrl-C included) leaves one behind. They are
// delivered once the file is in place or the temporary removed.
struct EndingSignalsHeld {
  sigset_t before{};
  EndingSignalsHeld() {
    sigset_t held;
    sigemptyset(&held);
    for (int s : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGALRM, SIGUSR1, SIGUSR2, SIGPIPE, SIGVTALRM, SIGPROF})
      sigaddset(&held, s);
    pthread_sigmask(SIG_BLOCK, &held, &before);
  }
  ~EndingSignalsHeld() { pthread_sigmask(SIG_SETMASK, &before, nullptr); }
  EndingSignalsHeld(const EndingSignalsHeld&) = delete;
  EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;
};

// A temporary of ours is named path + ".~" and six letters or digits. Its
// writer holds a lock on it while it exists; one that nobody holds and that
// was last written a while ago was left by a program that was killed
// (SIGKILL, a power cut) and is removed.
constexpr int kStaleTemporarySeconds = 2;

bool IsTemporaryName(std::string_view name, std::string_view base) {
  if (name.size() != base.size() + 8 || !name.starts_with(base) || name.substr(base.size(), 2) != ".~") return false;
  for (char c : name.substr(base.size() + 2))
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  return true;
}

void RemoveStaleTemporaries(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::string dirName = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  struct CloseDir {
    void operator()(DIR* d) const { closedir(d); }
  };
  std::unique_ptr<DIR, CloseDir> dir(opendir(dirName.c_str()));
  if (!dir) return;
  const time_t now = time(nullptr);
  while (const dirent* entry = readdir(dir.get())) {
    if (!IsTemporaryName(entry->d_name, base)) continue;
    const int fd = openat(dirfd(dir.get()), entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st {};
    const bool stale = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid() &&
                       st.st_mtime + kStaleTemporarySeconds < now && flock(fd, LOCK_EX | LOCK_NB) == 0;
    if (stale) unlinkat(dirfd(dir.get()), entry->d_name, 0);
    close(fd);
  }
}

// The file written (a link's target resolved) and the name a failure is told by.
struct WriteTarget {
  const std::string& path;
  const std::string& name;
};

// Looks at what is there under the name: nothing, or a regular file that
// may be written.
void CheckTarget(const WriteTarget& target) {
  if (target.path.empty()) throw FileIoError(kIoFileNotFound, target.path, "не задано имя файла");
  if (const int e = WriteTargetProblem(target.path); e != 0) Fail(target.name, e);
  if (access(target.path.c_str(), W_OK) != 0 && errno != ENOENT) Fail(target.name, errno);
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

int WriteThroughTemporary(const std::string& name, const std::function<int(int fd)>& write) {
  const std::string path = Resolved(name);
  if (path.empty()) return name.empty() ? ENOENT : errno;
  // Never renamed over a device, FIFO or directory (nor one made in its /dev).
  if (const int e = WriteTargetProblem(path); e != 0) return e;
  const EndingSignalsHeld held;
  RemoveStaleTemporaries(path);
  std::string temporary = path + ".~XXXXXX";
  const int fd = mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return errno;
  flock(fd, LOCK_EX);  // ours while it exists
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
  if (path.empty() && !name.empty()) Fail(name, errno);  // a loop of links
  CheckTarget({.path = path, .name = name});
  const EndingSignalsHeld held;
  std::string temporary = path + ".~XXXXXX";
  const int fd = mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) Fail(name, errno);
  close(fd);
  unlink(temporary.c_str());
}

void ReplaceFileWithLines(const std::string& name, const std::vector<std::string>& lines) {
  const std::string path = Resolved(name);
  if (path.empty() && !name.empty()) Fail(name, errno);  // a loop of links
  CheckTarget({.path = path, .name = name});
  std::string text;
  for (const std::string& line : lines) text.append(line).append("\r\n");
  if (const int e = WriteThroughTemporary(path, [&text](int fd) { return WriteAll(fd, text); }); e != 0)
    Fail(name, e);
}
