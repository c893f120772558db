/*
 * Takes the words out of Markdown text, turns each into candidate paths and looks those up in a
 * listing of the tree. A word goes through Expanded, Trimmed and IsRepositoryPath in that order,
 * because the end of a name can only be judged once braces and commas are gone. ReadRepositoryTree
 * has to run first: its folder sets decide both which words count as paths and from where
 * NamesAnExistingPath looks for them. The lookup compares component by component with fnmatch.
 */
#include "doc_paths.h"

#include <fnmatch.h>

#include <algorithm>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Empty parts are dropped, so "docs/" gives the one component "docs" and matches the folder's own
// entry.
std::vector<std::string> Components(const std::string& path) {
  std::vector<std::string> parts;
  std::istringstream in(path);
  std::string part;
  while (std::getline(in, part, '/')) {
    if (!part.empty()) parts.push_back(part);
  }
  return parts;
}

bool HasFileEnding(const std::string& word) {
  static const std::regex kEnding(R"(\.(h|hpp|cpp|cc|cmake|sh|md|txt|json|py)$)");
  return std::regex_search(word, kEnding);
}

// The word split at its commas outside braces ("a.h,b.h"), each "{x,y}" then
// expanded into its names.
std::vector<std::string> Expanded(const std::string& word) {
  // A '{' without a '}' after it counts as plain text, and the word is then split at its commas
  // only.
  const std::size_t open = word.find('{');
  const std::size_t close = open == std::string::npos ? std::string::npos : word.find('}', open);
  if (close == std::string::npos) {
    // getline yields nothing for an empty word, but the loop below needs one empty ending after a
    // closing brace; without it "envelope.{h,cpp}" would expand to no names at all.
    if (word.empty()) return {word};
    std::vector<std::string> parts;
    std::istringstream in(word);
    std::string part;
    while (std::getline(in, part, ',')) parts.push_back(part);
    return parts;
  }
  std::vector<std::string> words;
  std::istringstream in(word.substr(open + 1, close - open - 1));
  std::string choice;
  while (std::getline(in, choice, ',')) {
    for (const std::string& rest : Expanded(word.substr(close + 1))) {
      std::string expanded = word.substr(0, open);
      expanded += choice;
      expanded += rest;
      words.push_back(expanded);
    }
  }
  return words;
}

// The word as a path: the sentence's punctuation after it and a "./" before
// it dropped, a placeholder cut off with its folder; empty when nothing
// remains.
std::string Trimmed(std::string word) {
  while (!word.empty() && std::string_view(".,:").find(word.back()) != std::string_view::npos) word.pop_back();
  if (word.rfind("./", 0) == 0) word.erase(0, 2);
  const std::size_t placeholder = word.find('<');
  if (placeholder != std::string::npos) {
    // The search runs backwards from the '<', so slashes after the placeholder do not count:
    // "tools/kf86gen/<target>-crash-*" leaves "tools/kf86gen/", while "<folder>/x" leaves nothing.
    const std::size_t slash = word.rfind('/', placeholder);
    word = slash == std::string::npos ? "" : word.substr(0, slash + 1);
  }
  return word;
}

bool IsRepositoryPath(const std::string& path, const RepositoryTree& tree) {
  if (path.empty() || std::string_view("/~$").find(path.front()) != std::string_view::npos) return false;
  if (path.rfind("../", 0) == 0 || path.rfind("build/", 0) == 0) return false;
  const std::size_t slash = path.find('/');
  if (slash != std::string::npos) {
    const std::string first = path.substr(0, slash);
    if (tree.topFolders.count(first) != 0 || tree.srcFolders.count(first) != 0) return true;
  }
  // Without a known first folder only the ending decides, which keeps out words such as "km/h".
  return HasFileEnding(path);
}

// Matching one component at a time keeps '*' from running across a '/'. The caller must make sure
// that path holds at least from + pattern.size() components; nothing is checked here.
bool ComponentsMatch(const std::vector<std::string>& pattern, const std::vector<std::string>& path,
                     std::size_t from) {
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (fnmatch(pattern[i].c_str(), path[from + i].c_str(), 0) != 0) return false;
  }
  return true;
}

// Some path of the tree is the pattern (anchored) or ends with it.
bool AnyPathMatches(const RepositoryTree& tree, const std::string& pattern, bool anchored) {
  const std::vector<std::string> wanted = Components(pattern);
  // A pattern without components would match every candidate, so it is turned away first.
  if (wanted.empty()) return false;
  return std::any_of(tree.paths.begin(), tree.paths.end(), [&](const std::string& candidate) {
    const std::vector<std::string> parts = Components(candidate);
    if (anchored) return parts.size() == wanted.size() && ComponentsMatch(wanted, parts, 0);
    // "model/figures.h" against "tools/kf86gen/model/figures.h" is compared from component 4 - 2 =
    // 2 on.
    return parts.size() >= wanted.size() && ComponentsMatch(wanted, parts, parts.size() - wanted.size());
  });
}

bool IsHiddenOrBuilt(const fs::path& topLevelName) {
  const std::string name = topLevelName.string();
  return name.front() == '.' || name == "build";
}

}  // namespace

RepositoryTree ReadRepositoryTree(const fs::path& root) {
  RepositoryTree tree;
  for (const fs::directory_entry& top : fs::directory_iterator(root)) {
    const fs::path name = top.path().filename();
    if (IsHiddenOrBuilt(name)) continue;
    tree.paths.push_back(name.string());
    // A plain file at the top is listed but not walked, as recursive_directory_iterator throws on
    // anything but a directory.
    if (!top.is_directory()) continue;
    tree.topFolders.insert(name.string());
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(top.path()))
      tree.paths.push_back(entry.path().lexically_relative(root).generic_string());
  }
  for (const fs::directory_entry& entry : fs::directory_iterator(root / "src")) {
    if (entry.is_directory()) tree.srcFolders.insert(entry.path().filename().string());
  }
  std::sort(tree.paths.begin(), tree.paths.end());
  return tree;
}

std::vector<NamedPath> NamedRepositoryPaths(std::string_view markdown, const RepositoryTree& tree) {
  // Backticks, quotes, round brackets and blanks are not in the set and so end a word; braces and
  // commas are in it, so that "envelope.{h,cpp}" reaches Expanded whole.
  static const std::regex kWord(R"([A-Za-z0-9_./*?{},<>~$-]+)");
  std::vector<NamedPath> named;
  std::istringstream in{std::string(markdown)};
  std::string text;
  for (int line = 1; std::getline(in, text); ++line) {
    for (std::sregex_iterator it(text.begin(), text.end(), kWord), end; it != end; ++it) {
      for (const std::string& word : Expanded(it->str())) {
        const std::string path = Trimmed(word);
        if (IsRepositoryPath(path, tree)) named.push_back({line, path});
      }
    }
  }
  return named;
}

// A known first folder fixes where the path must start, and there is no falling back to a match at
// the end: "tools/figures.h" fails even if "tools/kf86gen/model/figures.h" exists. Top folders are
// tried before those of src/, so a name found in both is taken from the top.
bool NamesAnExistingPath(const RepositoryTree& tree, const std::string& path) {
  const std::string first = path.substr(0, path.find('/'));
  if (path.find('/') != std::string::npos && tree.topFolders.count(first) != 0) return AnyPathMatches(tree, path, true);
  if (path.find('/') != std::string::npos && tree.srcFolders.count(first) != 0)
    return AnyPathMatches(tree, "src/" + path, true);
  return AnyPathMatches(tree, path, false);
}
