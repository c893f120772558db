#pragma once
// When a data file may be read, from what the program saw at its previous
// read of it. A writer that rewrites the file in place (dd conv=notrunc, an
// editor saving over it) and pauses between its writes leaves the file's
// stamps alone during a read made in the pause: the stamps before and after
// agree, and the read would pass records whose first blocks are new and the
// rest old. So a file changed in place since the program's previous read
// (the same device and inode, its size or times moved on) is read only once
// it has been left alone for kQuietSeconds; a file new since that read
// (renamed over the old one, or read for the first time) is read at once,
// so installing a data file by rename costs nothing. No reader can tell a
// writer that pauses longer than that, nor a file that was already half
// written when the program first read it.
#include <ctime>

#include "nomogram/nomogram_file.h"

inline constexpr int kQuietSeconds = 1;
// A file changed in place that is not left alone for this long is error 100.
inline constexpr int kMostSecondsChanging = 4;

enum class DataFileReadTime {
  kNow,        // new since the previous read, or unchanged, or left alone long enough
  kOnceQuiet,  // changed in place less than kQuietSeconds ago
};

// previous: the stamp the program's previous read of the file accepted,
// nullptr when it has not read it. now: the open file's stamp; clock: the
// file system's clock now (CLOCK_REALTIME_COARSE).
DataFileReadTime WhenToRead(const DataFileStamp* previous, const DataFileStamp& now, const timespec& clock);

// When a file with that stamp will have been left alone long enough: its
// change time (which every write, and every touch that puts the
// modification time back, moves to the clock's time) and kQuietSeconds, a
// second more where the file system keeps whole seconds only.
timespec QuietAt(const DataFileStamp& now);
