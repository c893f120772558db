#pragma once
// The nomogram data file "kf86v.dat": a plain sequence of Real48 records,
// numbered from 1, with no header. A calculation opens it when it starts and
// the file closes when the calculation returns (the NomogramFile goes out of
// scope on every way out). The file (a few kilobytes) is read at open, up to
// the format's kDataFileRecordCount records (a longer file is read up to
// there); records are then served from memory, which gives the same values
// as a seek and a read per record.
//
// A file changed in place since the program's previous read of it is read
// only once it has been left alone for a second (data_file_change.h); a
// file new since then is read at once. A file rewritten while it is read is
// seen (its identity, size, modification and change times differ before and
// after the read, or it was modified within the read's tick of the file
// system's clock) and read again, up to kMostDataFileReads times; then
// error 100. While the file's stamp stays that of bytes a thread read and
// decoded, its calculations open the file and use those records without
// reading it again. A data file is replaced by writing a new file and
// renaming it over the old one: a file left half rewritten by a writer that
// stopped cannot be told from a whole one.
//
// Failures throw FileIoError: a failed open the number of its errno
// (IoErrorNumberOfErrno: a missing file 2), anything but a regular file
// (a directory, FIFO, device) 5, a record beyond the end of the file 100
// when that record is read.
#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "nomogram/data_layout.h"

inline constexpr const char* kNomogramFileName = "kf86v.dat";


// Where a calculation finds its data: a file path (by default the name in the
// current directory), or records already decoded in memory (benchmarks and
// the batch program's cache), which are then shared, not copied.
struct NomogramSource {
  std::string path = kNomogramFileName;
  std::shared_ptr<const std::vector<double>> preloaded;
  std::string sha256 = {};  // of the bytes the preloaded records were decoded from; empty for a path
  std::string absolutePath = {};  // the path resolved when the records were read; empty for a path
};

struct NomogramFile {
  std::shared_ptr<const std::vector<double>> records;  // record n at index n - 1
  std::string fileName;
};

inline constexpr int kMostDataFileReads = 4;

// What a read saw of the file, the same before and after it.
struct DataFileStamp {
  unsigned long long device = 0;
  unsigned long long inode = 0;
  long long size = 0;
  timespec modified{};
  timespec changed{};
  friend bool operator==(const DataFileStamp& a, const DataFileStamp& b) {
    return a.device == b.device && a.inode == b.inode && a.size == b.size &&
           a.modified.tv_sec == b.modified.tv_sec && a.modified.tv_nsec == b.modified.tv_nsec &&
           a.changed.tv_sec == b.changed.tv_sec && a.changed.tv_nsec == b.changed.tv_nsec;
  }
};

// Reads and decodes the file, up to the format's records; the stamp, when
// asked for, is the file's as it was read. Throws FileIoError.
std::vector<double> LoadNomogramRecords(const std::string& path, DataFileStamp* stamp = nullptr);

// For tests: called after the file is opened and looked at and before it is
// read, on every read (nullptr for none).
using DataFileReadHook = void (*)(const std::string& path);
void SetDataFileReadHook(DataFileReadHook hook);

// Opens the data file for one calculation. Throws FileIoError.
NomogramFile OpenNomogramFile(const NomogramSource& source);

// A source whose records are read once now and kept in memory.
NomogramSource PreloadedNomogramSource(const std::string& path = kNomogramFileName, DataFileStamp* stamp = nullptr);

// The SHA-256 (hexadecimal) of the bytes of the data file at path that this
// thread's latest calculation read (or used again unread); worked out from
// those bytes once, never by reading the file again. Empty when this
// thread's latest data file was another one or none was read.
std::string LastReadDataFileSha256(const std::string& path);

// The absolute path (links resolved) of that same data file, resolved once
// while its bytes are held unread again; as given when it cannot be.
std::string LastReadDataFileAbsolutePath(const std::string& path);

// Record n, counted from 1. Throws FileIoError 100 beyond the end of the file.
double ReadRecord(const NomogramFile& file, int n);

// Records n .. n + count - 1 into out (the grid and polynomial evaluators).
void ReadRecords(const NomogramFile& file, int n, int count, double* out);

// Records n .. n + count - 1 where they are held, for an evaluator that
// uses only some of a block it reads: the whole block must be in the file
// (FileIoError 100 otherwise), as if it had been read.
const double* RecordsAt(const NomogramFile& file, int n, int count);
