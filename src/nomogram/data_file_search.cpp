/*
 * Turns the environment and a compiled-in folder into an ordered list of folders and picks the
 * first that has an entry by the data file's name. LocateDataFile runs the whole chain and throws
 * when nothing is found or the entry is a broken link. The error texts are built from the same
 * folder list as the search, so they name the places in search order.
 */
#include "nomogram/data_file_search.h"

#include <cerrno>
#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>

#include "nomogram/nomogram_file.h"

#ifndef PERFCALC_INSTALLED_DATA_DIR
#define PERFCALC_INSTALLED_DATA_DIR "/usr/local/share/perfcalc"
#endif

namespace {

// An unset variable becomes "", since a std::string must not be built from a null pointer; unset
// and empty are then treated alike.
std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

bool IsAbsolute(const std::string& path) { return !path.empty() && path[0] == '/'; }

std::string Joined(const std::string& folder, const std::string& name) {
  // An empty folder gets no slash: "/" + name would point at the root directory instead of the
  // current one.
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
  if (IsAbsolute(setting.xdgDataHome)) {
    // $HOME is only the fallback for an unusable $XDG_DATA_HOME, so the list never has more than
    // three folders.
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
    // lstat does not follow links, so a broken link also ends the search here.
    if (lstat(path.c_str(), &info) == 0) return path;
  }
  return "";
}

namespace {

std::string PlacesText(const std::vector<std::string>& folders) {
  std::string places;
  for (std::size_t i = 0; i < folders.size(); ++i) {
    if (i > 0) places += i + 1 == folders.size() ? " и " : ", ";
    places += folders[i].empty() ? "в текущем каталоге" : "в " + folders[i];
  }
  return places;
}

}  // namespace

FileIoError DataFileNotFound(const std::vector<std::string>& folders) {
  return FileIoError(kIoFileNotFound, kNomogramFileName,
                     std::string("файл ") + kNomogramFileName + " не найден: искали " + PlacesText(folders));
}

std::optional<std::string> BrokenLinkTarget(const std::string& path) {
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return std::nullopt;
  // stat follows the link, and only ENOENT counts as broken; other failures, such as a loop of
  // links, give nullopt.
  if (stat(path.c_str(), &info) == 0 || errno != ENOENT) return std::nullopt;
  char target[4096];
  const ssize_t length = readlink(path.c_str(), target, sizeof target);
  // readlink writes no terminating zero, hence the explicit length. If it fails, the result is an
  // empty string, not nullopt, so the link still counts as broken.
  return length >= 0 ? std::string(target, static_cast<std::size_t>(length)) : std::string();
}

std::vector<std::string> PlacesLookedIn(const std::vector<std::string>& folders, const std::string& path) {
  std::vector<std::string> places;
  for (const std::string& folder : folders) {
    places.push_back(folder);
    // Tested after the push, so the matching folder is itself listed.
    if (DataFilePathIn(folder) == path) break;
  }
  return places;
}

FileIoError BrokenDataFileLink(const std::vector<std::string>& folders, const std::string& path,
                               const std::string& target) {
  return FileIoError(kIoFileNotFound, path,
                     std::string("файл ") + kNomogramFileName + " не найден: " + path +
                         " - ссылка на несуществующий файл " + target + "; искали " +
                         PlacesText(PlacesLookedIn(folders, path)));
}

std::string LocateDataFile() {
  const std::vector<std::string> folders = DataFileFolders(CurrentDataFileSearchSetting());
  std::string path = FindDataFile(folders);
  if (path.empty()) throw DataFileNotFound(folders);
  if (const std::optional<std::string> target = BrokenLinkTarget(path)) throw BrokenDataFileLink(folders, path, *target);
  return path;
}
