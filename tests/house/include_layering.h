#pragma once
// The include arrows between the folders of src/ and the layering that
// docs/architecture.md allows, read from the tree and the document as they
// are when the test runs.
//
// A folder is a directory directly under src/, except src/platform, whose
// subdirectories are folders of their own (platform/text, platform/screen,
// ...); a file in a deeper directory belongs to the folder above it. An
// arrow is an #include, quoted or in angle brackets, of a header of another
// folder. A quoted name is looked for beside the including file first, then
// under src/, as the compiler looks for it; a name in angle brackets only
// under src/; a name found in neither (a system or a generated header) is no
// arrow. Only lines that begin with '#' count: an #include in a comment does
// not.
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

struct IncludeArrow {
  std::string file;      // relative to src/, e.g. "runways/runway_list.cpp"
  int line = 0;          // counted from 1
  std::string from;      // the including file's folder, e.g. "runways"
  std::string to;        // the included header's folder, e.g. "chains"
  std::string included;  // as written, e.g. "chains/envelope.h"
};

// The folder of a path relative to src/ ("platform/text/cp866.h" gives
// "platform/text"); empty for a file directly in src/.
std::string FolderOf(const std::filesystem::path& relativeToSrc);

// Every folder of src/ that holds a source file (.h, .hpp, .cpp, .cc, .inl).
std::set<std::string> SourceFolders(const std::filesystem::path& srcRoot);

// Every arrow from a source file of src/ to another folder, in the order of
// the files' paths and their lines.
std::vector<IncludeArrow> ReadIncludeArrows(const std::filesystem::path& srcRoot);

// What each folder may include besides itself. The document lists it under
// a heading that names the include arrows (kLayeringHeading), one item per
// folder: "- `folder` → may include: `a`, `b` (why), `c`", continued on
// indented lines; the first name in backticks is the folder, every later one
// a folder it may include; text outside backticks and notes in brackets are
// for the reader.
inline constexpr std::string_view kLayeringHeading = "### What each folder may include";
using Layering = std::map<std::string, std::set<std::string>>;
Layering ReadLayering(std::string_view markdown);

// One line per arrow the layering does not allow, naming the file, its line
// and the arrow; one per folder of an arrow that has no item in the list.
std::vector<std::string> ArrowsOutsideLayering(const Layering& layering, const std::vector<IncludeArrow>& arrows);

// A chain of folders that leads back to its first ("a → b → a"); empty when
// the layering has no cycle.
std::vector<std::string> CycleIn(const Layering& layering);
