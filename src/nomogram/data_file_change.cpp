#include "nomogram/data_file_change.h"

namespace {

bool Before(const timespec& a, const timespec& b) {
  return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

bool SameFile(const DataFileStamp& a, const DataFileStamp& b) { return a.device == b.device && a.inode == b.inode; }

}  // namespace

timespec QuietAt(const DataFileStamp& now) {
  timespec at = now.changed;
  at.tv_sec += kQuietSeconds + (at.tv_nsec == 0 ? 1 : 0);
  return at;
}

DataFileReadTime WhenToRead(const DataFileStamp* previous, const DataFileStamp& now, const timespec& clock) {
  if (previous == nullptr || !SameFile(*previous, now) || *previous == now) return DataFileReadTime::kNow;
  if (!Before(clock, QuietAt(now))) return DataFileReadTime::kNow;
  // A change time far ahead of the clock (the clock set back) would never
  // pass: such a file is read as before.
  timespec farAhead = clock;
  farAhead.tv_sec += kMostSecondsChanging + kQuietSeconds + 1;
  if (Before(farAhead, now.changed)) return DataFileReadTime::kNow;
  return DataFileReadTime::kOnceQuiet;
}
