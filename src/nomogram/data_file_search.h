#pragma once
// Where the programs look for the data file when none is named: the current
// directory first (a user's own copy, and where ./run.sh puts it), then the
// user's data folder ($XDG_DATA_HOME/perfcalc, by default
// ~/.local/share/perfcalc), then the folder the package installs it in. The
// files the programs write stay in the current directory.
#include <optional>
#include <string>
#include <vector>

#include "platform/files/file_error.h"

// What the places depend on: the environment and the installed data folder.
struct DataFileSearchSetting {
  std::string xdgDataHome;         // $XDG_DATA_HOME; ignored unless an absolute path
  std::string home;                // $HOME; ignored unless an absolute path
  std::string installedDirectory;  // share/perfcalc of the installation
};

// The folder the installation puts the data file in (compiled in).
std::string InstalledDataDirectory();

// The setting of this process: its environment and the installed folder.
DataFileSearchSetting CurrentDataFileSearchSetting();

// The folders to look in, in order; "" is the current directory. A folder
// that cannot be had (no usable $HOME) is left out.
std::vector<std::string> DataFileFolders(const DataFileSearchSetting& setting);

// The data file's path in a folder: the bare name in the current directory,
// so that its reports read as they always have.
std::string DataFilePathIn(const std::string& folder);

// The path of the first folder holding anything by the data file's name, or
// "" when none does. Anything counts, not only a regular file: a directory
// or a broken link in the current directory is reported as such when it is
// opened rather than silently passed over for another data set.
std::string FindDataFile(const std::vector<std::string>& folders);

// The refusal when no folder holds the data file: error 2, as a missing file
// always was, with the places looked in.
FileIoError DataFileNotFound(const std::vector<std::string>& folders);

// Where a symbolic link at path points when that is nowhere (a broken
// link); nullopt when path is no broken link.
std::optional<std::string> BrokenLinkTarget(const std::string& path);

// The places looked in, up to and including the one whose data file path is
// path (all of them when none is), as the reports name them: "" is the
// current directory (here, as the report says it).
std::vector<std::string> PlacesLookedIn(const std::vector<std::string>& folders, const std::string& path);

// The refusal of a broken link found by the search (which stops there rather
// than pass it over for another data set): error 2 naming the link, where it
// points and the places looked in.
FileIoError BrokenDataFileLink(const std::vector<std::string>& folders, const std::string& path,
                               const std::string& target);

// The data file by this process's setting. Throws DataFileNotFound, or
// BrokenDataFileLink.
std::string LocateDataFile();
