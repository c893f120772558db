#include "journal/journal_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

std::string ErrorText(std::string_view what, const std::string& path, int error) {
  return std::string(what) + " " + path + ": " + std::strerror(error);
}

// Makes each missing folder of the path's folder, owner only.
void MakeFolders(const std::string& path) {
  for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
    mkdir(path.substr(0, slash).c_str(), 0700);
}

int OpenForAppend(const std::string& path) {
  return open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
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
  int fd = OpenForAppend(path);
  if (fd < 0 && errno == ENOENT) {
    MakeFolders(path);
    fd = OpenForAppend(path);
  }
  if (fd < 0) return {false, ErrorText("journal not written:", path, errno)};
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return {false, "journal not written: " + path + " is not a regular file"};
  }
  if (NeedsRotation(info, whole.size(), rotateBytes)) {
    RotateIfFull(fd, path, rotateBytes - static_cast<long long>(whole.size()) + 1);
    close(fd);
    fd = OpenForAppend(path);
    if (fd < 0) return {false, ErrorText("journal not written:", path, errno)};
  }
  ssize_t wrote = 0;
  do {
    wrote = write(fd, whole.data(), whole.size());
  } while (wrote < 0 && errno == EINTR);
  const int writeError = errno;
  const bool closed = close(fd) == 0;
  if (wrote != static_cast<ssize_t>(whole.size()))
    return {false, ErrorText("journal not written:", path, wrote < 0 ? writeError : ENOSPC)};
  if (!closed) return {false, ErrorText("journal not written:", path, errno)};
  return {true, {}};
}

timespec JournalNow() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return now;
}
