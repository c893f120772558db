/*
 * Builds small directory trees and checks which kf86v.dat the search settles on. Each case makes
 * its own folders under a temporary directory, moves the process into one of them, fills a chosen
 * subset and compares the path found with the expected one. The other tests check the ordered
 * folder list made from the settings, where an empty entry stands for the current directory, and
 * the exact Russian error texts built from such a list.
 */
#include "nomogram/data_file_search.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include <unistd.h>

#include "fixture_file.h"

namespace {

namespace fs = std::filesystem;

// Where a case puts something named kf86v.dat.
enum Place : unsigned { kHere = 1, kXdg = 2, kHomeDefault = 4, kInstalled = 8 };
enum class What { kFile, kDirectory, kBrokenLink };

struct SearchCase {
  // Also the suffix of the generated test name, so it must be unique and hold only letters, digits
  // or underscores.
  const char* name;
  // Place bits ORed together: kXdg | kInstalled is 2 + 8 = 10, and 0 puts the file nowhere.
  unsigned filesAt;
  bool xdgSet;           // XDG_DATA_HOME given (absolute), else empty
  const char* expected;  // "here", "xdg", "home", "installed" or "" for none
  // Applies to the current directory only; the other places get a regular file whatever this says.
  What what = What::kFile;
};
void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.name; }

// A current directory, a home, an XDG data folder and an installed folder of
// the case's own, each holding the data file or not.
class DataFileSearchTest : public ::testing::TestWithParam<SearchCase> {
 protected:
  void SetUp() override {
    root = MakeTempDir();
    for (const char* d : {"/cwd", "/home/.local/share/perfcalc", "/xdg/perfcalc", "/usr/share/perfcalc"})
      fs::create_directories(root + d);
    // The current directory belongs to the whole process, so it is saved before the change and
    // restored in TearDown; otherwise later tests would start inside this case's tree.
    previous = fs::current_path();
    fs::current_path(root + "/cwd");
  }
  void TearDown() override { fs::current_path(previous); }

  void Put(const std::string& folder, What what) {
    const std::string path = folder + "/kf86v.dat";
    if (what == What::kDirectory) fs::create_directory(path);
    // Nothing creates the target in these cases, so a check that follows links would report the
    // path as absent.
    if (what == What::kBrokenLink) fs::create_symlink(root + "/nowhere", path);
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // search runs.
    if (what == What::kFile) std::ofstream(path) << "x";
  }

  std::string root;
  fs::path previous;
};

TEST_P(DataFileSearchTest, FindsTheFirstPlaceInOrder) {
  const SearchCase& c = GetParam();
  // With xdgSet the home default drops out of the list altogether: a file there is ignored and the
  // installed one wins.
  const DataFileSearchSetting setting{c.xdgSet ? root + "/xdg" : "", root + "/home", root + "/usr/share/perfcalc"};
  const std::map<std::string, std::string> folderOf = {{"here", root + "/cwd"},
                                                       {"xdg", root + "/xdg/perfcalc"},
                                                       {"home", root + "/home/.local/share/perfcalc"},
                                                       {"installed", root + "/usr/share/perfcalc"}};
  if (c.filesAt & kHere) Put(folderOf.at("here"), c.what);
  if (c.filesAt & kXdg) Put(folderOf.at("xdg"), What::kFile);
  if (c.filesAt & kHomeDefault) Put(folderOf.at("home"), What::kFile);
  if (c.filesAt & kInstalled) Put(folderOf.at("installed"), What::kFile);

  const std::string found = FindDataFile(DataFileFolders(setting));
  // A file in the current directory is found as the bare name, without a folder or "./"; nothing
  // found is the empty string.
  const std::string expected = std::string(c.expected) == "here" ? "kf86v.dat"
                               : std::string(c.expected).empty() ? ""
                                                                 : folderOf.at(c.expected) + "/kf86v.dat";
  EXPECT_EQ(found, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DataFileSearchTest,
    ::testing::Values(
        SearchCase{"OnlyHere", kHere, true, "here"}, SearchCase{"HereBeforeAll", kHere | kXdg | kInstalled, true, "here"},
        SearchCase{"XdgBeforeInstalled", kXdg | kInstalled, true, "xdg"},
        SearchCase{"XdgReplacesHomeDefault", kHomeDefault | kInstalled, true, "installed"},
        SearchCase{"HomeDefaultWithoutXdg", kHomeDefault | kInstalled, false, "home"},
        SearchCase{"OnlyInstalled", kInstalled, true, "installed"}, SearchCase{"Nowhere", 0, true, ""},
        SearchCase{"DirectoryHereIsNotPassedOver", kHere | kInstalled, true, "here", What::kDirectory},
        SearchCase{"BrokenLinkHereIsNotPassedOver", kHere | kInstalled, true, "here", What::kBrokenLink}),
    [](const ::testing::TestParamInfo<SearchCase>& info) { return std::string(info.param.name); });

// A broken link where the search stops is refused naming the link, where it
// points and the places looked in up to it; a link to a file is no broken link.
TEST_F(DataFileSearchTest, ABrokenLinkIsNamedWithWhereItPointsAndThePlacesLookedIn) {
  // The link sits in the second of three folders, so the message below must leave out the
  // installed one. TEST_F supplies no parameter, so GetParam cannot be used here.
  const std::vector<std::string> folders = {"", root + "/xdg/perfcalc", root + "/usr/share/perfcalc"};
  fs::create_symlink(root + "/nowhere", root + "/xdg/perfcalc/kf86v.dat");
  const std::string path = FindDataFile(folders);
  ASSERT_EQ(path, root + "/xdg/perfcalc/kf86v.dat");
  const std::optional<std::string> target = BrokenLinkTarget(path);
  // Fatal on mismatch, because target is dereferenced next.
  ASSERT_EQ(target, root + "/nowhere");
  const FileIoError error = BrokenDataFileLink(folders, path, *target);
  EXPECT_EQ(error.number, 2);
  EXPECT_EQ(std::string(error.what()), "файл kf86v.dat не найден: " + path + " - ссылка на несуществующий файл " +
                                           root + "/nowhere; искали в текущем каталоге и в " + root + "/xdg/perfcalc");
  // Creating the target mends the same link, which then no longer counts as broken.
  std::ofstream(root + "/nowhere") << "x";
  EXPECT_EQ(BrokenLinkTarget(path), std::nullopt);
  EXPECT_EQ(BrokenLinkTarget(root + "/nowhere"), std::nullopt);  // a file, not a link
}

TEST(DataFileFolders, AnXdgOrHomeThatIsNotAnAbsolutePathIsNotLookedIn) {
  using Folders = std::vector<std::string>;
  EXPECT_EQ(DataFileFolders({"/x", "/h", "/i"}), (Folders{"", "/x/perfcalc", "/i"}));
  // A relative XDG value counts as unset, so home is used, and its trailing slash is not doubled.
  EXPECT_EQ(DataFileFolders({"rel", "/h/", "/i"}), (Folders{"", "/h/.local/share/perfcalc", "/i"}));
  EXPECT_EQ(DataFileFolders({"", "", "/i"}), (Folders{"", "/i"}));
  // "~" is taken literally, not expanded, so it is no absolute path.
  EXPECT_EQ(DataFileFolders({"", "~", "/i"}), (Folders{"", "/i"}));
}

TEST(DataFileNotFound, IsError2NamingEveryPlaceLookedIn) {
  const FileIoError error = DataFileNotFound({"", "/h/.local/share/perfcalc", "/usr/share/perfcalc"});
  EXPECT_EQ(error.number, 2);
  EXPECT_EQ(error.fileName, "kf86v.dat");
  EXPECT_STREQ(error.what(),
               "файл kf86v.dat не найден: искали в текущем каталоге, в /h/.local/share/perfcalc и в "
               "/usr/share/perfcalc");
}

}  // namespace
