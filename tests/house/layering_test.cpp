// The include layering: the tree's arrows against docs/architecture.md's
// list, and the reader of both on a small tree and a small document.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "fixture_file.h"
#include "house_tree.h"
#include "include_layering.h"

namespace fs = std::filesystem;

namespace {

// The stream is a temporary that closes at the end of the statement, so the text is in the file
// before a test reads it.
void WriteFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

Layering TheDocumentsLayering() { return ReadLayering(ReadWhole(kSourceDir / "docs/architecture.md")); }

TEST(TheTree, EveryIncludeArrowIsOneTheArchitectureAllows) {
  const std::vector<std::string> faults =
      ArrowsOutsideLayering(TheDocumentsLayering(), ReadIncludeArrows(kSourceDir / "src"));
  EXPECT_TRUE(faults.empty()) << "docs/architecture.md (\"" << kLayeringHeading << "\") does not allow:\n"
                              << Joined(faults);
}

// Checks both directions. An item or an allowed name that matches no folder, through a typing
// error or a folder since renamed, would not show in the arrow test, which only looks up folders
// that arrows touch.
TEST(TheTree, EveryFolderOfSrcHasAnItemAndEveryNameIsAFolder) {
  const Layering layering = TheDocumentsLayering();
  const std::set<std::string> folders = SourceFolders(kSourceDir / "src");
  for (const std::string& folder : folders) EXPECT_EQ(layering.count(folder), 1u) << "no item for src/" << folder;
  for (const auto& [folder, allowed] : layering) {
    EXPECT_EQ(folders.count(folder), 1u) << "the item of " << folder << " names no folder of src/";
    for (const std::string& below : allowed)
      EXPECT_EQ(folders.count(below), 1u) << "the item of " << folder << " allows " << below << ", no folder of src/";
  }
}

// This looks at the list and not at the arrows, so a cycle the document allows fails here even if
// no #include makes use of it.
TEST(TheTree, LayersOnlyLookDown) {
  const std::vector<std::string> cycle = CycleIn(TheDocumentsLayering());
  EXPECT_TRUE(cycle.empty()) << "the layering leads back to itself: " << Joined(cycle);
}

// A tree of three folders: an arrow down, one to a platform folder, and what
// is no arrow (its own header, a header beside it, a system header, an
// include in a comment).
struct SmallTree : ::testing::Test {
  // GoogleTest builds a new fixture object for each test, so each one calls MakeTempDir and writes
  // its files for itself.
  fs::path src = fs::path(MakeTempDir()) / "src";
  void SetUp() override {
    WriteFile(src / "low/low.h", "#pragma once\n");
    WriteFile(src / "high/beside.h", "#pragma once\n");
    WriteFile(src / "high/deep/high.cpp",
              "#include \"high/beside.h\"\n"
              "#include <vector>\n"
              "  #  include \"low/low.h\"\n"
              "// #include \"platform/text/text.h\"\n"
              "#include \"generated_version.h\"\n"
              "#include <platform/text/text.h>\n");
    WriteFile(src / "platform/text/text.h", "#pragma once\n#include \"../../low/low.h\"\n");
    // Would be an arrow from platform/text to high if files with other extensions were read.
    WriteFile(src / "platform/text/notes.txt", "#include \"high/beside.h\"\n");
  }
};

TEST_F(SmallTree, ArrowsAreTheIncludesOfAnotherFolderWithTheirLines) {
  std::vector<std::string> arrows;
  for (const IncludeArrow& a : ReadIncludeArrows(src))
    arrows.push_back(a.file + ":" + std::to_string(a.line) + " " + a.from + " -> " + a.to + " " + a.included);
  EXPECT_EQ(arrows, (std::vector<std::string>{"high/deep/high.cpp:3 high -> low low/low.h",
                                              "high/deep/high.cpp:6 high -> platform/text platform/text/text.h",
                                              "platform/text/text.h:2 platform/text -> low ../../low/low.h"}));
  EXPECT_EQ(SourceFolders(src), (std::set<std::string>{"high", "low", "platform/text"}));
}

// The tree has three arrows: high to low is allowed; high to platform/text brings both messages,
// as the target has no item and is not allowed either; platform/text to low adds nothing, since
// its folder has been reported by then.
TEST_F(SmallTree, AnArrowTheListDoesNotAllowIsNamedWithItsFileAndLine) {
  const Layering layering = {{"high", {"low"}}, {"low", {}}};
  EXPECT_EQ(ArrowsOutsideLayering(layering, ReadIncludeArrows(src)),
            (std::vector<std::string>{
                "folder platform/text has no item in the layering's list",
                "src/high/deep/high.cpp:6: high → platform/text (#include \"platform/text/text.h\") is not allowed"}));
}

// The items before and after the section name the same folders with other targets, so reading
// beyond its headings would change the result. `LineEditor` is dropped with its note, and
// "platform/text" comes from the continued line.
TEST(LayeringList, IsReadFromItsSectionOnlyWithContinuedItems) {
  const Layering layering = ReadLayering(
      "## Layers\n"
      "- `shell` → may include: `nomogram`\n"
      "### What each folder may include\n"
      "Text for the reader with `backticks`.\n"
      "\n"
      "- `shell` → may include: `chains`, `platform/screen` (its `LineEditor`),\n"
      "  `platform/text`\n"
      "- `chains` → may include: `nomogram`\n"
      "- `platform/text` → may include: nothing\n"
      "## The chain layer\n"
      "- `chains` → may include: `shell`\n");
  EXPECT_EQ(layering, (Layering{{"shell", {"chains", "platform/screen", "platform/text"}},
                                {"chains", {"nomogram"}},
                                {"platform/text", {}}}));
}

// In the first layering c is reached both from a and from b, which is no cycle. In the second the
// search starts at a, which leads into the cycle without being part of it and so is missing from
// the answer.
TEST(LayeringList, ACycleIsFoundAndNamed) {
  EXPECT_TRUE(CycleIn({{"a", {"b", "c"}}, {"b", {"c"}}, {"c", {}}}).empty());
  EXPECT_EQ(CycleIn({{"a", {"b"}}, {"b", {"c"}}, {"c", {"b"}}}), (std::vector<std::string>{"b", "c", "b"}));
}

}  // namespace
