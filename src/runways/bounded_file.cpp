/*
 * Reads a file through a single descriptor, which is opened, checked for kind and size, read in
 * blocks and closed. After a failure text may hold the part read so far, so problem must be looked
 * at first.
 */
#include "runways/bounded_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

BoundedFileText ReadBoundedRegularFile(const std::string& path, std::size_t maxBytes) {
  BoundedFileText result;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    result.errnoValue = errno;
    result.problem = BoundedFileProblem::kOpenFailed;
    return result;
  }
  struct stat st {};
  // Asked of the descriptor, not the path, so the answer concerns the very file that is read.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    result.problem = BoundedFileProblem::kNotARegularFile;
  } else if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
    result.problem = BoundedFileProblem::kTooLarge;
  } else {
    char buffer[8192];
    for (;;) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      // A signal came before any byte; read again.
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        result.errnoValue = errno;
        result.problem = BoundedFileProblem::kOpenFailed;
        break;
      }
      if (n == 0) break;
      result.text.append(buffer, static_cast<std::size_t>(n));
      if (result.text.size() > maxBytes) {  // grown since the size was asked
        result.problem = BoundedFileProblem::kTooLarge;
        break;
      }
    }
  }
  ::close(fd);
  return result;
}
