#include "batch/data_file_cache.h"

#include <sys/stat.h>

#include "platform/files/file_error.h"

namespace {

// A run that names many different files keeps only the most recent ones.
constexpr std::size_t kMostFilesKept = 64;

bool SameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

bool SameIdentity(const FileIdentity& a, const FileIdentity& b) {
  return a.device == b.device && a.inode == b.inode && a.size == b.size && SameTime(a.modified, b.modified) &&
         SameTime(a.changed, b.changed);
}

bool IdentityOf(const std::string& path, FileIdentity& identity) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  identity = {static_cast<unsigned long long>(info.st_dev), static_cast<unsigned long long>(info.st_ino),
              static_cast<long long>(info.st_size), info.st_mtim, info.st_ctim};
  return true;
}

// Whether any later write would show: the file was last modified well
// before now, so a new write cannot carry the same modification time.
bool SettledBefore(const FileIdentity& identity, const timespec& now) {
  return identity.modified.tv_sec + kSettleSeconds < now.tv_sec;
}

NomogramSource PathOnly(const std::string& path) {
  NomogramSource source;
  source.path = path;
  return source;
}

}  // namespace

NomogramSource DataSourceFor(DataFileCache& cache, const std::string& path) {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  FileIdentity identity;
  if (!IdentityOf(path, identity)) {
    cache.files.erase(path);
    return PathOnly(path);
  }
  if (auto found = cache.files.find(path); found != cache.files.end()) {
    if (SameIdentity(found->second.identity, identity)) return found->second.source;
    cache.files.erase(found);
  }
  NomogramSource source;
  try {
    source = PreloadedNomogramSource(path);
  } catch (const FileIoError&) {
    return PathOnly(path);
  }
  // Read during its settling time: use it for this request only.
  if (!SettledBefore(identity, now)) return source;
  if (cache.files.size() >= kMostFilesKept) cache.files.clear();
  cache.files[path] = CachedDataFile{identity, source};
  return source;
}
