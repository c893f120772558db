/*
 * Finds the data file by turning the environment into an ordered list of folders and taking the
 * first one that has an entry by that name. The same list is then used to word the error, so the
 * message names exactly the places that were tried.
 */
#include "nomogram/data_file_search.h"

#include <cstdlib>

#include <sys/stat.h>

#include "nomogram/nomogram_file.h"

#ifndef PERFCALC_INSTALLED_DATA_DIR
#define PERFCALC_INSTALLED_DATA_DIR "/usr/local/share/perfcalc"
#endif

namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  // An unset variable becomes an empty string, because a std::string must not be built from a null
  // pointer.
  return value != nullptr ? value : "";
}

bool IsAbsolute(const std::string& path) { return !path.empty() && path[0] == '/'; }

std::string Joined(const std::string& folder, const std::string& name) {
  // An empty folder gets no slash, otherwise the current directory would turn into the root.
  if (folder.empty() || folder.back() == '/') return folder + name;
  return folder + '/' + name;
}

}  // namespace

std::string InstalledDataDirectory() { return PERFCALC_INSTALLED_DATA_DIR; }

DataFileSearchSetting CurrentDataFileSearchSetting() {
  return {Environment("XDG_DATA_HOME"), Environment("HOME"), InstalledDataDirectory()};
}

std::vector<std::string> DataFileFolders(const DataFileSearchSetting& setting) {
  std::vector<std::string> folders = {""};
  // A relative value counts as unset, so the search falls back to the home folder; at most one of
  // the two is added.
  if (IsAbsolute(setting.xdgDataHome)) {
    folders.push_back(Joined(setting.xdgDataHome, "perfcalc"));
  } else if (IsAbsolute(setting.home)) {
    folders.push_back(Joined(setting.home, ".local/share/perfcalc"));
  }
  if (!setting.installedDirectory.empty()) folders.push_back(setting.installedDirectory);
  return folders;
}

std::string DataFilePathIn(const std::string& folder) { return Joined(folder, kNomogramFileName); }

std::string FindDataFile(const std::vector<std::string>& folders) {
  for (const std::string& folder : folders) {
    std::string path = DataFilePathIn(folder);
    struct stat info {};
    // lstat does not follow links, so a dangling link still counts as found.
    if (lstat(path.c_str(), &info) == 0) return path;
  }
  return "";
}

FileIoError DataFileNotFound(const std::vector<std::string>& folders) {
  std::string places;
  for (std::size_t i = 0; i < folders.size(); ++i) {
    // The last place is joined by "и" and earlier ones by commas, as in "в текущем каталоге, в /a
    // и в /b".
    if (i > 0) places += i + 1 == folders.size() ? " и " : ", ";
    places += folders[i].empty() ? "в текущем каталоге" : "в " + folders[i];
  }
  return FileIoError(kIoFileNotFound, kNomogramFileName,
                     std::string("файл ") + kNomogramFileName + " не найден: искали " + places);
}

std::string LocateDataFile() {
  const std::vector<std::string> folders = DataFileFolders(CurrentDataFileSearchSetting());
  std::string path = FindDataFile(folders);
  if (path.empty()) throw DataFileNotFound(folders);
  return path;
}
