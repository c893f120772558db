#include "nomogram/nomogram_file.h"

#include <cerrno>
#include <cstring>
#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/file_error.h"
#include "nomogram/real48.h"

namespace {

// The records the calculations address: a longer file is read only up to
// the end of the last of them, so a huge file costs no more than this.
constexpr std::size_t kMostBytesRead = static_cast<std::size_t>(kDataFileRecordCount) * 6;

// Opens the file without waiting: O_NONBLOCK makes the open of a FIFO return
// at once instead of blocking until a writer comes (it has no effect on a
// regular file, so it need not be cleared). Throws FileIoError.
int OpenForReading(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd >= 0) return fd;
  const int e = errno;
  const int number = IoErrorNumberOfErrno(e);
  throw FileIoError(number, path,
                    number == kIoFileNotFound ? "файл " + path + " не найден"
                                              : "не удается открыть файл " + path + " (" + std::strerror(e) + ")");
}

// Only a regular file is a data file: a directory, a FIFO, a device such as
// /dev/zero or a socket is refused with "access denied" before anything is
// read from it.
void RequireRegularFile(int fd, const std::string& path, struct stat& info) {
  if (fstat(fd, &info) != 0) {
    close(fd);
    throw FileIoError(kIoReadBeyondEnd, path, "ошибка чтения файла " + path);
  }
  if (S_ISREG(info.st_mode)) return;
  close(fd);
  throw FileIoError(kIoAccessDenied, path,
                    S_ISDIR(info.st_mode) ? path + " - каталог, а не файл данных"
                                          : path + " - не обычный файл, а не файл данных");
}

DataFileReadHook g_readHook = nullptr;

DataFileStamp StampOf(const struct stat& info) {
  return {static_cast<unsigned long long>(info.st_dev), static_cast<unsigned long long>(info.st_ino),
          static_cast<long long>(info.st_size), info.st_mtim, info.st_ctim};
}

bool Before(const timespec& a, const timespec& b) {
  return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

// Whether a write during the read would have moved the modification time:
// the last one was made before the read began, by the file system's clock
// (the kernel's coarse clock; a time of whole seconds is taken to come from
// a file system that keeps only seconds).
bool ModifiedBefore(const DataFileStamp& stamp, const timespec& start) {
  if (stamp.modified.tv_nsec == 0) return stamp.modified.tv_sec < start.tv_sec;
  return Before(stamp.modified, start);
}

// Reads the file once, up to the format's records, into bytes; the stamps
// of the file just before and just after.
void ReadOnce(const std::string& path, std::vector<std::uint8_t>& bytes, DataFileStamp& before,
              DataFileStamp& after) {
  const int fd = OpenForReading(path);
  struct stat info {};
  RequireRegularFile(fd, path, info);
  before = StampOf(info);
  if (g_readHook != nullptr) g_readHook(path);
  bytes.resize(kMostBytesRead);
  std::size_t size = 0;
  while (size < bytes.size()) {
    const ssize_t got = read(fd, bytes.data() + size, bytes.size() - size);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      close(fd);
      throw FileIoError(kIoReadBeyondEnd, path, "ошибка чтения файла " + path);
    }
    size += static_cast<std::size_t>(got);
  }
  const bool stated = fstat(fd, &info) == 0;
  close(fd);
  if (!stated) throw FileIoError(kIoReadBeyondEnd, path, "ошибка чтения файла " + path);
  after = StampOf(info);
  bytes.resize(size);
}

// Reads the file, up to the format's records, into bytes, and makes sure
// nobody wrote it meanwhile: the file's identity, size, modification and
// change times are the same before and after, and it was last modified
// before the read began. Otherwise it is read again, a few times, after
// one tick of the file system's clock; a file that keeps changing is error
// 100. Throws FileIoError.
void ReadDataFile(const std::string& path, std::vector<std::uint8_t>& bytes, DataFileStamp* stamp = nullptr) {
  timespec tick{};
  clock_getres(CLOCK_REALTIME_COARSE, &tick);
  for (int attempt = 1;; ++attempt) {
    timespec start{};
    clock_gettime(CLOCK_REALTIME_COARSE, &start);
    DataFileStamp before, after;
    ReadOnce(path, bytes, before, after);
    const bool unchanged = before == after;
    if (unchanged && ModifiedBefore(before, start)) {
      if (stamp != nullptr) *stamp = before;
      return;
    }
    if (attempt == kMostDataFileReads)
      throw FileIoError(kIoReadBeyondEnd, path, "файл " + path + " изменялся во время чтения");
    // Written within the clock's current tick: wait for the next one (the
    // next second for a file system of whole seconds).
    timespec wait = tick;
    if (unchanged && before.modified.tv_nsec == 0) wait = {0, 1000000000L - start.tv_nsec};
    nanosleep(&wait, nullptr);
  }
}

// A partial last record is not a record.
std::vector<double> DecodeRecords(const std::vector<std::uint8_t>& bytes) {
  std::vector<double> records(bytes.size() / 6);
  DecodeReal48Records(bytes.data(), records.size(), records.data());
  return records;
}

// The file as this thread last read it, with its decoded records: when the
// next calculation reads the same bytes again, the records are reused
// instead of decoded anew. The file is still read by every calculation, so
// each one sees it as it is when it starts.
struct DecodedFileCache {
  std::string path;
  std::vector<std::uint8_t> bytes;
  std::shared_ptr<const std::vector<double>> records;
};

}  // namespace

std::vector<double> LoadNomogramRecords(const std::string& path, DataFileStamp* stamp) {
  std::vector<std::uint8_t> bytes;
  ReadDataFile(path, bytes, stamp);
  return DecodeRecords(bytes);
}

void SetDataFileReadHook(DataFileReadHook hook) { g_readHook = hook; }

NomogramFile OpenNomogramFile(const NomogramSource& source) {
  if (source.preloaded) return NomogramFile{source.preloaded, source.path};
  thread_local DecodedFileCache cache;
  thread_local std::vector<std::uint8_t> bytes;
  ReadDataFile(source.path, bytes);
  if (!(cache.records && cache.path == source.path && cache.bytes == bytes)) {
    cache.records = std::make_shared<const std::vector<double>>(DecodeRecords(bytes));
    cache.path = source.path;
    cache.bytes = bytes;
  }
  return NomogramFile{cache.records, source.path};
}

NomogramSource PreloadedNomogramSource(const std::string& path, DataFileStamp* stamp) {
  NomogramSource source;
  source.path = path;
  source.preloaded = std::make_shared<const std::vector<double>>(LoadNomogramRecords(path, stamp));
  return source;
}

namespace {
[[noreturn]] void ThrowBeyondEnd(const NomogramFile& file, long n) {
  throw FileIoError(kIoReadBeyondEnd, file.fileName,
                    "чтение за концом файла " + file.fileName + " (запись " + std::to_string(n) + ")");
}
}  // namespace

double ReadRecord(const NomogramFile& file, int n) {
  const auto& r = *file.records;
  if (n < 1 || static_cast<std::size_t>(n) > r.size()) ThrowBeyondEnd(file, n);
  return r[static_cast<std::size_t>(n) - 1];
}

const double* RecordsAt(const NomogramFile& file, int n, int count) {
  const auto& r = *file.records;
  if (n < 1) ThrowBeyondEnd(file, n);
  const long last = static_cast<long>(n) + (count > 0 ? count : 1) - 1;
  if (static_cast<std::size_t>(last) > r.size()) ThrowBeyondEnd(file, static_cast<long>(r.size()) + 1);
  return r.data() + (n - 1);
}

void ReadRecords(const NomogramFile& file, int n, int count, double* out) {
  const auto& r = *file.records;
  const long last = static_cast<long>(n) + count - 1;
  if (n < 1) ThrowBeyondEnd(file, n);
  if (count <= 0) return;
  if (static_cast<std::size_t>(last) > r.size()) ThrowBeyondEnd(file, static_cast<long>(r.size()) + 1);
  std::memcpy(out, r.data() + (n - 1), sizeof(double) * static_cast<std::size_t>(count));
}
