#pragma once
// The one rule for every file the programs write under a name (the
// protocol file, the table file, the chart's PNG): only a regular file, or
// a symbolic link to one, is written; so is a name that does not exist yet
// (or a link to one, whose target is then created). A directory, device,
// FIFO or socket under the name is never opened, replaced or renamed over:
// as root, a link to /dev/null would otherwise have destroyed /dev/null.
// Looking does not open anything, so a FIFO cannot block it.
#include <string>

// The errno-like answer for a name that is there but not a regular file
// (no errno has it); IoErrorNumberOfErrno gives it 5, WriteFailureReason
// "это не обычный файл".
inline constexpr int kNotARegularFile = -1;

// 0 when path (its links followed) may be written by the rule above;
// EISDIR for a directory, kNotARegularFile for anything else that is not a
// regular file, the errno of a failed look (EACCES, ELOOP, ...). Whether
// the file or its directory may be written is seen when it is written.
int WriteTargetProblem(const std::string& path);

// The same for a descriptor just opened (O_NONBLOCK) under the name: what
// was looked at may have been replaced in between.
int OpenedTargetProblem(int fd);
