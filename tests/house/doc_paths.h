#pragma once
// The repository paths that README.md and the pages of docs/ name, and
// whether each names a file or folder of the tree as it is when the test runs.
//
// What counts as a repository path, in backticks or in running text alike:
// - a word whose first folder is a folder at the top of the repository
//   (src/..., tests/..., tools/..., docs/...) or a folder of src/
//   (chains/envelope.h, platform/text/cp866.h): it must exist from there;
// - a word that ends in the name of a source or text file (.h, .cpp, .cmake,
//   .sh, .md, .txt, .json, .py) without such a first folder: a bare name
//   (`keys.h`) or a partial path (`model/aircraft_figures.h`); it must be the
//   end of the path of some file or folder of the repository.
// Not repository paths: a word that starts with '/', '~' or '$' (installed
// files, the user's folders, environment settings), with "../", or in
// build/ (what a build makes); runtime files named without a folder and
// without such an ending (text86, tab86, chart86.png, kf86v.dat,
// runways.toml). In a word, "{h,cpp}" stands for each of its names, '*' and
// '?' match within one name, and a placeholder such as "<target>" ends the
// path at the folder before it. A "./" in front is dropped; the dots, commas
// and colons of the sentence after a word are not part of it.
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

struct RepositoryTree {
  std::set<std::string> topFolders;  // the folders at the top (without build/ and hidden ones)
  std::set<std::string> srcFolders;  // the folders directly under src/
  std::vector<std::string> paths;    // every file and folder, relative to the top, '/'-separated
};

RepositoryTree ReadRepositoryTree(const std::filesystem::path& root);

struct NamedPath {
  int line = 0;      // counted from 1
  std::string path;  // as the document names it, a "{a,b}" expanded
};

// The repository paths a document names, in the order of its lines.
std::vector<NamedPath> NamedRepositoryPaths(std::string_view markdown, const RepositoryTree& tree);

// Whether the path, as NamedRepositoryPaths gives it, names a file or a
// folder of the tree.
bool NamesAnExistingPath(const RepositoryTree& tree, const std::string& path);
