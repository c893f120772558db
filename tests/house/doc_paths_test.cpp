// The repository paths named in README.md and docs/*.md exist; and what the
// reader takes for a repository path, on a small tree.
#include <gtest/gtest.h>

#include <filesystem>

#include "doc_paths.h"
#include "house_tree.h"

namespace fs = std::filesystem;

namespace {

// The paths are relative to the top folder, which keeps the failure messages short; callers put
// kSourceDir in front to open them. Only pages directly in docs/ are taken, not those in its
// subfolders.
std::vector<fs::path> TheDocuments() {
  std::vector<fs::path> documents = {"README.md"};
  for (const fs::directory_entry& entry : fs::directory_iterator(kSourceDir / "docs")) {
    if (entry.path().extension() == ".md") documents.push_back(entry.path().lexically_relative(kSourceDir));
  }
  return documents;
}

// The missing paths are gathered into one string, so a single failure shows them all, each with
// its document and line.
TEST(TheDocuments, EveryRepositoryPathTheyNameExists) {
  const RepositoryTree tree = ReadRepositoryTree(kSourceDir);
  std::string missing;
  for (const fs::path& document : TheDocuments()) {
    for (const NamedPath& named : NamedRepositoryPaths(ReadWhole(kSourceDir / document), tree)) {
      if (!NamesAnExistingPath(tree, named.path))
        missing += document.string() + ":" + std::to_string(named.line) + ": " + named.path + "\n";
    }
  }
  EXPECT_EQ(missing, "") << "paths named that the repository does not hold";
}

// Built by hand in the form ReadRepositoryTree gives, with folders listed as entries of their own,
// so these tests need no files on disk. The paths are not sorted; the lookup does not depend on
// their order.
RepositoryTree SmallTree() {
  RepositoryTree tree;
  tree.topFolders = {"docs", "src", "tools"};
  tree.srcFolders = {"chains", "platform"};
  tree.paths = {"README.md",
                "docs",
                "docs/batch.md",
                "src",
                "src/chains",
                "src/chains/envelope.h",
                "src/chains/envelope.cpp",
                "src/platform",
                "src/platform/text",
                "src/platform/text/cp866.h",
                "tools",
                "tools/kf86gen",
                "tools/kf86gen/model",
                "tools/kf86gen/model/figures.h"};
  return tree;
}

std::vector<std::string> PathsIn(std::string_view markdown) {
  std::vector<std::string> paths;
  for (const NamedPath& named : NamedRepositoryPaths(markdown, SmallTree())) paths.push_back(named.path);
  return paths;
}

// Being named and existing are separate questions: "keys.h" is returned although the small tree
// holds no such file. The full stop after "docs/batch.md" and the "./" before "README.md" are
// dropped.
TEST(NamedPaths, AreTheWordsWithARepositoryFolderOrASourceFileEnding) {
  EXPECT_EQ(PathsIn("See docs/batch.md. The `src/chains/envelope.{h,cpp}` pair, `platform/text/cp866.h`,\n"
                    "(`model/figures.h`), `keys.h`, `./README.md` and tools/kf86gen/: the tools."),
            (std::vector<std::string>{"docs/batch.md", "src/chains/envelope.h", "src/chains/envelope.cpp",
                                      "platform/text/cp866.h", "model/figures.h", "keys.h", "README.md",
                                      "tools/kf86gen/"}));
}

// The first character outweighs the ending, so "~/.local/share/x.md" is left out despite its
// ".md". "QFE744/0992" and "bin/perfcalc" have a slash, but neither a known first folder nor a
// source file's ending.
TEST(NamedPaths, LeaveOutBuiltInstalledAndRuntimeFiles) {
  EXPECT_EQ(PathsIn("`build/release/src/shell/perfcalc`, `/usr/share/perfcalc/kf86v.dat`, `~/.local/share/x.md`,\n"
                    "`$XDG_CONFIG_HOME/perfcalc/runways.toml`, ../build/x.h, text86, `runways.toml`, chart86.png,\n"
                    "kf86v.dat, km/h, `QFE744/0992`, `bin/perfcalc`, `(80 - length) / 2 + 1`"),
            std::vector<std::string>{});
}

TEST(NamedPaths, EndAtAPlaceholdersFolder) {
  EXPECT_EQ(PathsIn("`tools/kf86gen/<target>-crash-*` and `<folder>/x` and `src/<folder>`"),
            (std::vector<std::string>{"tools/kf86gen/", "src/"}));
}

// The cases cover each of the three ways a path is looked up. "platform/cp866.h" fails because
// platform is a folder of src/, so only "src/platform/cp866.h" would do. "kf86gen/figures.h" has
// no known first folder and is compared with the last two components of each path, which for the
// figures file are "model/figures.h".
TEST(NamedPaths, ExistWhereTheirFirstFolderSaysOrAsTheEndOfAPath) {
  const RepositoryTree tree = SmallTree();
  const struct {
    const char* path;
    bool exists;
  } cases[] = {
      {"docs/batch.md", true},          {"docs/", true},
      {"docs/shell.md", false},         {"chains/envelope.h", true},
      {"src/chains/envelope.*", true},  {"src/chains/*.md", false},
      {"tools/*/model/figures.h", true}, {"platform/text/cp866.h", true},
      {"platform/cp866.h", false},      {"envelope.h", true},
      {"model/figures.h", true},        {"kf86gen/figures.h", false},
      {"tasks/chains.h", false},        {"screen_attributes.h", false},
      {"tools/figures.h", false},
  };
  for (const auto& c : cases) EXPECT_EQ(NamesAnExistingPath(tree, c.path), c.exists) << c.path;
}

}  // namespace
