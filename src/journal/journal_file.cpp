#include "journal/journal_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <chrono>
#include <thread>
#include <utility>

namespace {

std::string ErrorText(std::string_view what, const std::string& path, int error) {
  return std::string(what) + " " + path + ": " + std::strerror(error);
}

// Makes each missing folder of the path's folder, owner only.
void MakeFolders(const std::string& path) {
  for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
    mkdir(path.substr(0, slash).c_str(), 0700);
}

// Opened for reading too, so that the last byte can be looked at
// (EndsWithLineEnd); a journal this user may only write is written without.
int OpenForAppend(const std::string& path) {
  constexpr int kFlags = O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
  const int fd = open(path.c_str(), O_RDWR | kFlags, 0600);
  if (fd >= 0 || errno != EACCES) return fd;
  return open(path.c_str(), O_WRONLY | kFlags, 0600);
}

// Renames a full journal to journal.jsonl.1, once: the lock keeps two
// programs from rotating the same file twice, and the inode check sees that
// another one has rotated it already.
void RotateIfFull(int fd, const std::string& path, long long rotateBytes) {
  if (flock(fd, LOCK_EX) != 0) return;
  struct stat opened {};
  struct stat named {};
  if (fstat(fd, &opened) == 0 && stat(path.c_str(), &named) == 0 && opened.st_ino == named.st_ino &&
      opened.st_dev == named.st_dev && opened.st_size >= rotateBytes)
    rename(path.c_str(), (path + ".1").c_str());
  flock(fd, LOCK_UN);
}

bool NeedsRotation(const struct stat& opened, std::size_t adding, long long rotateBytes) {
  return opened.st_size > 0 && opened.st_size + static_cast<long long>(adding) > rotateBytes;
}

// The journal this thread appended to last, kept open for its next line: a
// screen's calculations then cost a look at the path and the write instead
// of an open, a look, the write and a close. The file's device and inode
// tell whether the path still names it.
struct HeldJournal {
  std::string path;
  int fd = -1;
  dev_t device = 0;
  ino_t inode = 0;
  // Where this thread's last line ended; a file still of that size ends
  // with that line's line end, and its last byte need not be looked at.
  off_t lineEnd = -1;
  HeldJournal() = default;
  HeldJournal(const HeldJournal&) = delete;
  HeldJournal& operator=(const HeldJournal&) = delete;
  ~HeldJournal() { LetGo(); }
  void LetGo() {
    if (fd >= 0) close(fd);
    fd = -1;
    lineEnd = -1;
    path.clear();
  }
};

thread_local HeldJournal t_held;

// Whether the held file is still the one the path names (lstat: a link put
// in its place is not followed, as the open does not follow one); `named`
// is then its state now, its size counting every program's lines.
bool StillNamed(const HeldJournal& held, const std::string& path, struct stat& named) {
  return held.fd >= 0 && held.path == path && lstat(path.c_str(), &named) == 0 && named.st_ino == held.inode &&
         named.st_dev == held.device;
}

// Opens the path for appending (making the default place's folders) and
// holds it; a file that is not a regular one is refused. Empty on success,
// else the failure's text.
std::string OpenAndHold(HeldJournal& held, const std::string& path, struct stat& opened) {
  held.LetGo();
  int fd = OpenForAppend(path);
  if (fd < 0 && errno == ENOENT) {
    MakeFolders(path);
    fd = OpenForAppend(path);
  }
  if (fd < 0) return ErrorText("journal not written:", path, errno);
  if (fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
    close(fd);
    return "journal not written: " + path + " is not a regular file";
  }
  held.path = path;
  held.fd = fd;
  held.device = opened.st_dev;
  held.inode = opened.st_ino;
  return {};
}

// The held journal ready for a line of `adding` bytes: opened again when the
// path names another file now (another program rotated, removed or replaced
// it), rotated first when the line would take it past rotateBytes.
// `size` is then the file's size as last looked at.
std::string ReadyForLine(HeldJournal& held, const std::string& path, std::size_t adding, long long rotateBytes,
                         off_t& size) {
  struct stat info {};
  if (!StillNamed(held, path, info))
    if (std::string failed = OpenAndHold(held, path, info); !failed.empty()) return failed;
  size = info.st_size;
  if (!NeedsRotation(info, adding, rotateBytes)) return {};
  RotateIfFull(held.fd, path, rotateBytes - static_cast<long long>(adding) + 1);
  std::string failed = OpenAndHold(held, path, info);
  size = info.st_size;
  return failed;
}

// Whether the file ends with a line end (or is empty, or cannot be read).
bool EndsWithLineEnd(int fd, off_t size) {
  if (size <= 0) return true;
  char last = '\n';
  return pread(fd, &last, 1, size - 1) != 1 || last == '\n';
}

// Whether the file ends in a line cut short (by a full disk, say), which is
// then ended before the next line goes in, so that it spoils only itself
// and not the line after it. A last byte that is not a line end may also be
// another program's line still going in (the size grows a page at a time):
// it is a cut line only when the size stays as it is for a moment. Should a
// writer stall longer, the line goes in after a blank line, which the
// replay and jq pass over.
bool EndsInACutLine(int fd, off_t size) {
  constexpr int kLooks = 5;
  for (int look = 0; look < kLooks; ++look) {
    if (EndsWithLineEnd(fd, size)) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    struct stat now {};
    if (fstat(fd, &now) != 0) return false;
    if (now.st_size == size) return true;
    size = now.st_size;
  }
  return false;  // still growing: another program's line
}

}  // namespace

JournalEnvironment CurrentJournalEnvironment() {
  return {std::getenv("PERFCALC_JOURNAL"), std::getenv("XDG_STATE_HOME"), std::getenv("HOME")};
}

JournalPlace FindJournalPlace(const JournalEnvironment& environment) {
  if (environment.journal != nullptr && *environment.journal != '\0') {
    if (std::string_view(environment.journal) == "off") return {};
    return {environment.journal, {}};
  }
  // A relative XDG_STATE_HOME is not one (the base directory rule).
  if (environment.xdgStateHome != nullptr && environment.xdgStateHome[0] == '/')
    return {std::string(environment.xdgStateHome) + "/perfcalc/" + kJournalFileName, {}};
  if (environment.home != nullptr && environment.home[0] == '/')
    return {std::string(environment.home) + "/.local/state/perfcalc/" + kJournalFileName, {}};
  return {{}, "journal not written: no home folder (HOME)"};
}

JournalWriteResult AppendJournalLine(const std::string& path, std::string_view line, long long rotateBytes) {
  std::string whole;
  whole.reserve(line.size() + 1);
  whole.append(line);
  whole += '\n';
  HeldJournal& held = t_held;
  off_t size = 0;
  if (std::string failed = ReadyForLine(held, path, whole.size(), rotateBytes, size); !failed.empty())
    return {false, std::move(failed)};
  if (size != held.lineEnd && EndsInACutLine(held.fd, size)) whole.insert(whole.begin(), '\n');
  ssize_t wrote = 0;
  do {
    wrote = write(held.fd, whole.data(), whole.size());
  } while (wrote < 0 && errno == EINTR);
  if (wrote == static_cast<ssize_t>(whole.size())) {
    held.lineEnd = size + wrote;  // unless another program's line went in between: then it is looked at
    return {true, {}};
  }
  // A file that failed a line is let go: the next line opens the path again.
  const int writeError = wrote < 0 ? errno : ENOSPC;
  held.LetGo();
  return {false, ErrorText("journal not written:", path, writeError)};
}

void LetGoOfJournal() { t_held.LetGo(); }

timespec JournalNow() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return now;
}
