#include "batch/data_file_cache.h"

#include <sys/stat.h>

#include "platform/files/file_error.h"

namespace {

// A run that names many different files keeps only the most recent ones.
constexpr std::size_t kMostFilesKept = 64;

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
    if (found->second.identity == identity) return found->second.source;
    cache.files.erase(found);
  }
  NomogramSource source;
  FileIdentity read;
  try {
    source = PreloadedNomogramSource(path, &read);
  } catch (const FileIoError&) {
    return PathOnly(path);
  }
  // Changed between the look and the read, or read during its settling
  // time: use it for this request only.
  if (!(read == identity) || !SettledBefore(read, now)) return source;
  if (cache.files.size() >= kMostFilesKept) cache.files.clear();
  cache.files[path] = CachedDataFile{read, source};
  return source;
}
