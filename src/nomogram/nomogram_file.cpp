#include "nomogram/nomogram_file.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <mutex>
#include <optional>
#include <string_view>
#include <unordered_map>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/file_error.h"
#include "platform/files/absolute_path.h"
#include "platform/files/sha256.h"
#include "nomogram/data_file_change.h"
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
  if (number != kIoFileNotFound)
    throw FileIoError(number, path, "не удается открыть файл " + path + " (" + std::strerror(e) + ")");
  // The name is there, as a link to nothing: say so and where it leads,
  // or the user looks for a file that "is" there.
  struct stat info {};
  char target[4096];
  const ssize_t length = lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode)
                             ? readlink(path.c_str(), target, sizeof target)
                             : -1;
  if (length >= 0)
    throw FileIoError(number, path,
                      "файл " + path + " не найден: это ссылка на несуществующий файл " +
                          std::string(target, static_cast<std::size_t>(length)));
  throw FileIoError(number, path, "файл " + path + " не найден");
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

// Whether a write during the read would have moved the time: the last one
// was made before the read began, by the file system's clock (the kernel's
// coarse clock; a time of whole seconds is taken to come from a file system
// that keeps only seconds).
bool StampedBefore(const timespec& time, const timespec& start) {
  if (time.tv_nsec == 0) return time.tv_sec < start.tv_sec;
  return Before(time, start);
}

timespec CoarseNow() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME_COARSE, &now);
  return now;
}

void SleepFor(const timespec& from, const timespec& until) {
  long long nanoseconds = (static_cast<long long>(until.tv_sec) - from.tv_sec) * 1000000000LL + (until.tv_nsec - from.tv_nsec);
  if (nanoseconds <= 0) nanoseconds = 1000000;  // at least a little: the clock is coarse
  const timespec wait{static_cast<time_t>(nanoseconds / 1000000000LL), static_cast<long>(nanoseconds % 1000000000LL)};
  nanosleep(&wait, nullptr);
}

// The stamp each data file had when the program (any of its threads) last
// read it whole, by path: what tells a file changed in place from a new one.
struct PreviousReads {
  std::mutex lock;
  std::unordered_map<std::string, DataFileStamp> stamps;
};
PreviousReads& Previous() {
  static PreviousReads previous;
  return previous;
}

std::optional<DataFileStamp> PreviousRead(const std::string& path) {
  PreviousReads& previous = Previous();
  const std::lock_guard<std::mutex> hold(previous.lock);
  const auto found = previous.stamps.find(path);
  if (found == previous.stamps.end()) return std::nullopt;
  return found->second;
}

void NoteRead(const std::string& path, const DataFileStamp& stamp) {
  PreviousReads& previous = Previous();
  const std::lock_guard<std::mutex> hold(previous.lock);
  previous.stamps[path] = stamp;
}

[[noreturn]] void ThrowKeptChanging(const std::string& path) {
  throw FileIoError(kIoReadBeyondEnd, path, "файл " + path + " изменялся во время чтения");
}

// The file opened and looked at once it may be read (data_file_change.h):
// a file changed in place since the previous read is opened again once it
// has been left alone, within kMostSecondsChanging. start is the clock
// just before the open that is kept.
int OpenWhenQuiet(const std::string& path, DataFileStamp& before, timespec& start) {
  timespec deadline = CoarseNow();
  deadline.tv_sec += kMostSecondsChanging;
  for (;;) {
    start = CoarseNow();
    const int fd = OpenForReading(path);
    struct stat info {};
    RequireRegularFile(fd, path, info);
    before = StampOf(info);
    const std::optional<DataFileStamp> previous = PreviousRead(path);
    if (WhenToRead(previous ? &*previous : nullptr, before, start) == DataFileReadTime::kNow) return fd;
    close(fd);
    if (!Before(start, deadline)) ThrowKeptChanging(path);
    const timespec quiet = QuietAt(before);
    SleepFor(start, Before(quiet, deadline) ? quiet : deadline);
  }
}

// Reads the open file, up to the format's records, into bytes and closes
// it; the stamp of the file just after.
void ReadOpened(int fd, const std::string& path, std::vector<std::uint8_t>& bytes, DataFileStamp& after) {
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
  struct stat info {};
  const bool stated = fstat(fd, &info) == 0;
  close(fd);
  if (!stated) throw FileIoError(kIoReadBeyondEnd, path, "ошибка чтения файла " + path);
  after = StampOf(info);
  bytes.resize(size);
}

// How a read of the data file ended.
struct DataFileRead {
  DataFileStamp stamp;   // the file's, as the bytes were read
  bool read = true;      // false: its stamp was held's, nothing was read
  bool settled = false;  // modified and changed before the read began: bytes held under this
                         // stamp may stand for the file while its stamp stays the same
};

// Reads the file, up to the format's records, into bytes, and makes sure
// nobody wrote it meanwhile: the file's identity, size, modification and
// change times are the same before and after, and it was last modified
// before the read began. Otherwise it is read again, a few times, after
// one tick of the file system's clock; a file that keeps changing is error
// 100. A file whose stamp at the open is held (the stamp of settled bytes
// the caller has) is not read again. Throws FileIoError.
DataFileRead ReadDataFile(const std::string& path, std::vector<std::uint8_t>& bytes,
                          const DataFileStamp* held = nullptr) {
  timespec tick{};
  for (int attempt = 1;; ++attempt) {
    DataFileRead result;
    DataFileStamp after;
    timespec start{};
    const int fd = OpenWhenQuiet(path, result.stamp, start);
    if (held != nullptr && *held == result.stamp) {
      close(fd);
      result.read = false;
      result.settled = true;
      return result;
    }
    if (g_readHook != nullptr) g_readHook(path);
    ReadOpened(fd, path, bytes, after);
    const bool unchanged = result.stamp == after;
    if (unchanged && StampedBefore(result.stamp.modified, start)) {
      NoteRead(path, result.stamp);
      result.settled = StampedBefore(result.stamp.changed, start);
      return result;
    }
    if (attempt == kMostDataFileReads) ThrowKeptChanging(path);
    // Written within the clock's current tick: wait for the next one (the
    // next second for a file system of whole seconds).
    if (tick.tv_nsec == 0 && tick.tv_sec == 0) clock_getres(CLOCK_REALTIME_COARSE, &tick);
    timespec wait = tick;
    if (unchanged && result.stamp.modified.tv_nsec == 0) wait = {0, 1000000000L - start.tv_nsec};
    nanosleep(&wait, nullptr);
  }
}

std::string_view AsText(const std::vector<std::uint8_t>& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// A partial last record is not a record.
std::vector<double> DecodeRecords(const std::vector<std::uint8_t>& bytes) {
  std::vector<double> records(bytes.size() / 6);
  DecodeReal48Records(bytes.data(), records.size(), records.data());
  return records;
}

// The file as this thread last read it, with its decoded records: when the
// next calculation reads the same bytes again, the records are reused
// instead of decoded anew. The file is still opened by every calculation, so
// each one sees it as it is when it starts; while its stamp stays that of
// settled bytes, they are not read again.
struct DecodedFileCache {
  std::string path;
  std::vector<std::uint8_t> bytes;
  std::shared_ptr<const std::vector<double>> records;
  std::optional<DataFileStamp> settled;  // the file's stamp while it holds these bytes
  std::string sha256;  // of the bytes, worked out when first asked for (empty until then)
  // The path resolved, when first asked for after the file was last read:
  // while the stamp stays held the file is the same one.
  std::string absolutePath;
};

thread_local DecodedFileCache t_decoded;

}  // namespace

std::vector<double> LoadNomogramRecords(const std::string& path, DataFileStamp* stamp) {
  std::vector<std::uint8_t> bytes;
  const DataFileRead read = ReadDataFile(path, bytes);
  if (stamp != nullptr) *stamp = read.stamp;
  return DecodeRecords(bytes);
}

void SetDataFileReadHook(DataFileReadHook hook) { g_readHook = hook; }

NomogramFile OpenNomogramFile(const NomogramSource& source) {
  if (source.preloaded) return NomogramFile{source.preloaded, source.path};
  DecodedFileCache& cache = t_decoded;
  thread_local std::vector<std::uint8_t> bytes;
  const bool samePath = cache.records && cache.path == source.path;
  const DataFileRead read = ReadDataFile(source.path, bytes, samePath && cache.settled ? &*cache.settled : nullptr);
  if (!read.read) return NomogramFile{cache.records, source.path};
  cache.absolutePath.clear();
  if (!(samePath && cache.bytes == bytes)) {
    cache.records = std::make_shared<const std::vector<double>>(DecodeRecords(bytes));
    cache.path = source.path;
    cache.bytes = bytes;
    cache.sha256.clear();
  }
  cache.settled.reset();
  if (read.settled) cache.settled = read.stamp;
  return NomogramFile{cache.records, source.path};
}

NomogramSource PreloadedNomogramSource(const std::string& path, DataFileStamp* stamp) {
  NomogramSource source;
  source.path = path;
  std::vector<std::uint8_t> bytes;
  const DataFileRead read = ReadDataFile(path, bytes);
  if (stamp != nullptr) *stamp = read.stamp;
  source.preloaded = std::make_shared<const std::vector<double>>(DecodeRecords(bytes));
  source.sha256 = Sha256Hex(AsText(bytes));
  source.absolutePath = AbsolutePathOf(path);
  return source;
}

std::string LastReadDataFileSha256(const std::string& path) {
  DecodedFileCache& cache = t_decoded;
  if (!cache.records || cache.path != path) return {};
  if (cache.sha256.empty()) cache.sha256 = Sha256Hex(AsText(cache.bytes));
  return cache.sha256;
}

std::string LastReadDataFileAbsolutePath(const std::string& path) {
  DecodedFileCache& cache = t_decoded;
  if (!cache.records || cache.path != path) return AbsolutePathOf(path);
  if (cache.absolutePath.empty()) cache.absolutePath = AbsolutePathOf(path);
  return cache.absolutePath;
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
