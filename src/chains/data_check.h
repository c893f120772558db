#pragma once
// The data file looked at once when a program starts, so that a missing or
// short "kf86v.dat" ends the run before the user has typed a screen that is
// then lost. The calculations still open the file each time, so a file that
// goes away later is noticed as before.
#include "nomogram/nomogram_file.h"

// Throws FileIoError as a calculation would: 2 for a missing file, 100 for
// a file that ends before its last record (the last of the throttle-height
// block of the takeoff at a set noise level, the highest any calculation
// reads).
inline void CheckDataFile(const NomogramSource& source) {
  const NomogramFile file = OpenNomogramFile(source);
  ReadRecord(file, kDataFileRecordCount);
}
