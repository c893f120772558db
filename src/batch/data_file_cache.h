#pragma once
// Data files already read, kept between requests so that each request does
// not read and decode the file again. Before a file's records are reused its
// identity is checked (device, inode, size, modification and change times),
// so a file that appears, disappears, is replaced or rewritten between two
// requests is seen by the next one. The records kept are those of a read
// that saw the file unchanged from start to end (nomogram_file.h), with the
// identity that read saw.
//
// A file modified within kSettleSeconds of being read is not reused: the file
// system's clock is coarse, and a second write in the same tick would leave
// the modification time as it was.
#include <ctime>
#include <string>
#include <unordered_map>

#include "nomogram/nomogram_file.h"

inline constexpr int kSettleSeconds = 2;

// The identity of a file at one moment (device, inode, size, modification
// and change times).
using FileIdentity = DataFileStamp;

struct CachedDataFile {
  FileIdentity identity;
  NomogramSource source;
};

struct DataFileCache {
  std::unordered_map<std::string, CachedDataFile> files;  // by the path as the request names it
};

// The source to compute a request with. When the file cannot be read (it is
// missing, say) the source names only the path, so that the calculation
// opens it itself and fails as it would without the cache.
NomogramSource DataSourceFor(DataFileCache& cache, const std::string& path);
