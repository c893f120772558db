#include "runways/bounded_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

BoundedFileText ReadBoundedRegularFile(const std::string& path, std::size_t maxBytes) {
  BoundedFileText result;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    result.errnoValue = errno;
    result.problem = std::strerror(errno);
    return result;
  }
  const std::string tooLarge = "larger than " + std::to_string(maxBytes) + " bytes";
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    result.problem = "not a regular file";
  } else if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
    result.problem = tooLarge;
  } else {
    char buffer[8192];
    for (;;) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        result.problem = std::strerror(errno);
        break;
      }
      if (n == 0) break;
      result.text.append(buffer, static_cast<std::size_t>(n));
      if (result.text.size() > maxBytes) {  // grown since the size was asked
        result.problem = tooLarge;
        break;
      }
    }
  }
  ::close(fd);
  return result;
}
