/*
 * Reduces the source files to arrows between folders, reads the allowed arrows from a Markdown
 * list and compares the two. Both sides meet only as folder names, so the list must spell a folder
 * exactly as FolderOf returns it. ReadIncludeArrows resolves each #include against the files on
 * disk, ReadLayering turns the list into a map, and ArrowsOutsideLayering looks the arrows up in
 * it. CycleIn works on the map alone, with a depth-first search.
 */
#include "include_layering.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace {

bool IsSourceFile(const fs::path& path) {
  static const std::set<std::string> kExtensions = {".h", ".hpp", ".cpp", ".cc", ".inl"};
  return kExtensions.count(path.extension().string()) != 0;
}

std::vector<fs::path> SourceFilesUnder(const fs::path& srcRoot) {
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(srcRoot)) {
    if (entry.is_regular_file() && IsSourceFile(entry.path())) files.push_back(entry.path());
  }
  // The directory iterator promises no order; sorting keeps the arrows and the messages made from
  // them the same from run to run.
  std::sort(files.begin(), files.end());
  return files;
}

// The file an #include names, or an empty path when it is not in the tree.
fs::path ResolveInclude(const fs::path& srcRoot, const fs::path& includingFile, const std::string& name,
                        bool quoted) {
  if (quoted) {
    // Normalizing resolves the ".." parts, so "../../low/low.h" named in platform/text/text.h
    // becomes low/low.h under src/ and FolderOf sees the real folder.
    fs::path beside = (includingFile.parent_path() / name).lexically_normal();
    if (fs::is_regular_file(beside)) return beside;
  }
  const fs::path underSrc = (srcRoot / name).lexically_normal();
  return fs::is_regular_file(underSrc) ? underSrc : fs::path();
}

void AddArrowsOfFile(const fs::path& srcRoot, const fs::path& file, std::vector<IncludeArrow>& arrows) {
  // Group 1 is the opening quote or bracket, group 2 the name. The anchor at the line's start
  // leaves out an #include behind "//", while blanks around the '#' are allowed.
  static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  const std::string relative = file.lexically_relative(srcRoot).string();
  const std::string from = FolderOf(relative);
  std::ifstream in(file);
  std::string text;
  for (int line = 1; std::getline(in, text); ++line) {
    std::smatch m;
    if (!std::regex_search(text, m, kInclude)) continue;
    const fs::path target = ResolveInclude(srcRoot, file, m[2].str(), m[1].str() == "\"");
    if (target.empty()) continue;
    const fs::path targetRelative = target.lexically_relative(srcRoot);
    // A quoted name can lead out of src/ through ".."; such a file belongs to no folder here.
    if (targetRelative.empty() || *targetRelative.begin() == "..") continue;
    const std::string to = FolderOf(targetRelative);
    if (to != from) arrows.push_back({relative, line, from, to, m[2].str()});
  }
}

// The items of the list under the layering's heading, each joined with the
// lines that continue it, up to the next heading.
std::vector<std::string> LayeringItems(std::string_view markdown) {
  std::istringstream in{std::string(markdown)};
  std::vector<std::string> items;
  std::string line;
  bool inSection = false;
  while (std::getline(in, line)) {
    if (line.rfind('#', 0) == 0) {
      // Every line starting with '#' decides anew, so a heading of any level ends the section
      // unless it is the layering's own.
      inSection = line.rfind(kLayeringHeading, 0) == 0;
    } else if (inSection && line.rfind("- `", 0) == 0) {
      items.push_back(line);
    } else if (inSection && !items.empty() && line.rfind("  ", 0) == 0) {
      // No separator is needed, since the continuing line brings its own indentation along.
      items.back() += line;
    }
  }
  return items;
}

// The names in backticks outside the notes in brackets.
std::vector<std::string> BacktickedNames(const std::string& item) {
  static const std::regex kNote(R"(\([^)]*\))");
  static const std::regex kName("`([^`]+)`");
  // The notes go first, so that a name inside one, as in "(its `LineEditor`)", is not taken for a
  // folder. As the item's lines are already joined, a note may run over a line's end.
  const std::string text = std::regex_replace(item, kNote, "");
  std::vector<std::string> names;
  for (std::sregex_iterator it(text.begin(), text.end(), kName), end; it != end; ++it) names.push_back((*it)[1]);
  return names;
}

// A folder's state in the search for a cycle.
enum class Visit { kUnseen, kOnPath, kDone };

// While the search runs, path holds the folders marked kOnPath, from the start to the current one.
// On true it has become the cycle itself; on false the folder has been taken off again, so the
// caller finds path as it was.
bool FindCycleFrom(const Layering& layering, const std::string& folder, std::map<std::string, Visit>& state,
                   std::vector<std::string>& path) {
  using enum Visit;
  state[folder] = kOnPath;
  path.push_back(folder);
  const auto item = layering.find(folder);
  if (item != layering.end()) {
    for (const std::string& next : item->second) {
      // A folder not met before is added by operator[] with the value zero, which is kUnseen; that
      // enumerator has to stay first.
      if (state[next] == kOnPath) {
        // Cuts off the way that led to the cycle: with a, b, c on the path and c leading to b, the
        // result is b, c, b.
        path.erase(path.begin(), std::find(path.begin(), path.end(), next));
        path.push_back(next);
        return true;
      }
      if (state[next] == kUnseen && FindCycleFrom(layering, next, state, path)) return true;
    }
  }
  state[folder] = kDone;
  path.pop_back();
  return false;
}

}  // namespace

std::string FolderOf(const fs::path& relativeToSrc) {
  const fs::path directory = relativeToSrc.parent_path();
  auto part = directory.begin();
  if (part == directory.end()) return "";
  std::string top = part->string();
  // The second component is looked at only below platform: "high/deep/high.cpp" gives "high", and
  // a file directly in platform/ gives "platform".
  if (top != "platform" || ++part == directory.end()) return top;
  return top + "/" + part->string();
}

std::set<std::string> SourceFolders(const fs::path& srcRoot) {
  std::set<std::string> folders;
  for (const fs::path& file : SourceFilesUnder(srcRoot)) {
    const std::string folder = FolderOf(file.lexically_relative(srcRoot));
    if (!folder.empty()) folders.insert(folder);
  }
  return folders;
}

std::vector<IncludeArrow> ReadIncludeArrows(const fs::path& srcRoot) {
  std::vector<IncludeArrow> arrows;
  for (const fs::path& file : SourceFilesUnder(srcRoot)) AddArrowsOfFile(srcRoot, file, arrows);
  return arrows;
}

Layering ReadLayering(std::string_view markdown) {
  Layering layering;
  for (const std::string& item : LayeringItems(markdown)) {
    const std::vector<std::string> names = BacktickedNames(item);
    if (names.empty()) continue;
    // The entry is made even when no further names follow, because a folder that may include
    // nothing differs from one that is not listed.
    std::set<std::string>& allowed = layering[names.front()];
    allowed.insert(names.begin() + 1, names.end());
  }
  return layering;
}

std::vector<std::string> ArrowsOutsideLayering(const Layering& layering, const std::vector<IncludeArrow>& arrows) {
  std::vector<std::string> faults;
  std::set<std::string> unlisted;
  for (const IncludeArrow& arrow : arrows) {
    for (const std::string& folder : {arrow.from, arrow.to}) {
      // The insert into unlisted succeeds once per folder, so a folder without an item is reported
      // once, however many arrows touch it.
      if (layering.count(folder) == 0 && unlisted.insert(folder).second)
        faults.push_back("folder " + folder + " has no item in the layering's list");
    }
    const auto item = layering.find(arrow.from);
    // An arrow from an unlisted folder gets no line of its own, as the folder is already reported.
    if (item == layering.end() || item->second.count(arrow.to) != 0) continue;
    faults.push_back("src/" + arrow.file + ":" + std::to_string(arrow.line) + ": " + arrow.from + " → " + arrow.to +
                     " (#include \"" + arrow.included + "\") is not allowed");
  }
  return faults;
}

std::vector<std::string> CycleIn(const Layering& layering) {
  std::map<std::string, Visit> state;
  std::vector<std::string> path;
  // The states are kept between starts, so a folder found to lead to no cycle is not searched
  // again.
  for (const auto& [folder, allowed] : layering) {
    if (state[folder] == Visit::kUnseen && FindCycleFrom(layering, folder, state, path)) return path;
  }
  return {};
}
