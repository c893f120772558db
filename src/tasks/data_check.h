#pragma once
// The data file looked at once when a program starts, so that a missing or
// short "kf86v.dat" ends the run before the user has typed a screen that is
// then lost. The calculations still open the file each time, so a file that
// goes away later is noticed as before.
#include "nomogram/nomogram_file.h"

// The highest record any calculation reads: the last of the throttle-height
// block of the takeoff at a set noise level (records 1540..1547).
inline constexpr int kHighestRecordRead = 1547;

// Throws FileIoError as a calculation would: 2 for a missing file, 100 for
// a file that ends before kHighestRecordRead.
inline void CheckDataFile(const NomogramSource& source) {
  const NomogramFile file = OpenNomogramFile(source);
  ReadRecord(file, kHighestRecordRead);
}
