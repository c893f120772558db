// The runway list: the example file as shipped, every kind of error in a
// small file (with its line and key), the lookups, and where the file is
// looked for.
#include <gtest/gtest.h>

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "runways/runway_list.h"

namespace {

// Checks the parsing, loading, wording and lookups of the runway list, mostly by changing one line
// of this small valid fixture and examining the single error that comes back. The numbers at its
// right are the lines WithLine replaces and the error cases expect, so a line inserted here shifts
// the cases below. A parse yields either a list or an error: Loaded unwraps the list, while the
// error tests take the other side with get_if. The tests that touch the disk run in a scratch
// directory made current, so bare file names resolve there.
const char* const kTwoRunways =
    "[[airfield]]\n"                                    // 1
    "icao = \"ZZZZ\"\n"                                 // 2
    "name = \"Учебный\"\n"                              // 3
    "elevation = 185\n"                                 // 4
    "variation = 9.5\n"                                 // 5
    "\n"                                                // 6
    "[[airfield.runway]]\n"                             // 7
    "designator = \"06R\"\n"                            // 8
    "heading = 62\n"                                    // 9
    "length = 3500\n"                                   // 10
    "stopway = 150\n"                                   // 11
    "clearway = 300\n"                                  // 12
    "slope = -0.2\n"                                    // 13
    "\n"                                                // 14
    "[[airfield.runway]]\n"                             // 15
    "designator = \"24L\"\n"                            // 16
    "heading = 242\n"                                   // 17
    "length = 3500\n"                                   // 18
    "stopway = 150\n"                                   // 19
    "clearway = 150\n"                                  // 20
    "slope = 0.2\n"                                     // 21
    "obstacle = { height = 60, distance = 7400 }\n";    // 22

// The fixture with line n (1-based) replaced.
std::string WithLine(int n, const std::string& text) {
  std::istringstream in(kTwoRunways);
  std::string line, out;
  for (int i = 1; std::getline(in, line); ++i) out += (i == n ? text : line) + "\n";
  return out;
}

RunwayList Loaded(const RunwayListResult& result) {
  if (const RunwayListError* e = std::get_if<RunwayListError>(&result)) {
    // ADD_FAILURE records the error in words and carries on; the ASSERT macros cannot be used in a
    // function that returns a value. The caller then gets an empty list instead of an exception
    // from std::get.
    ADD_FAILURE() << DescribeRunwayListError(*e);
    return {};
  }
  return std::get<RunwayList>(result);
}

TEST(RunwayList, TheExampleFileLoads) {
  const RunwayList list = Loaded(LoadRunwayList(PERFCALC_EXAMPLE_RUNWAYS));
  ASSERT_EQ(list.runways.size(), 3u);
  const Runway& first = list.runways[0];
  EXPECT_EQ(first.icao, "ZZZZ");
  EXPECT_EQ(first.designator, "06R");
  EXPECT_EQ(first.heading, 62);
  // Variation and elevation are given once per airfield, but each Runway carries them, so a runway
  // found by a lookup can be used without its airfield.
  EXPECT_EQ(first.variation, 9.5);
  EXPECT_EQ(first.elevation, 185);
  EXPECT_EQ(first.length, 3500);
  EXPECT_EQ(first.stopway, 150);
  EXPECT_EQ(first.clearway, 300);
  EXPECT_EQ(first.slope, -0.2);
  EXPECT_FALSE(first.obstacle);
  // The obstacle is optional, and its presence is asserted before the two lines below dereference
  // it.
  ASSERT_TRUE(list.runways[1].obstacle);
  EXPECT_EQ(list.runways[1].obstacle->height, 60);
  EXPECT_EQ(list.runways[1].obstacle->distance, 7400);
  EXPECT_EQ(list.runways[2].airfieldNameUtf8, first.airfieldNameUtf8);
}

TEST(RunwayList, EachErrorNamesTheLineAndTheKey) {
  using K = RunwayListErrorKind;
  // The line counts from 1, and 0 means that the error belongs to no line. The key is the full
  // path with indexes that also count from 1; it is empty where the text is not valid TOML or
  // holds no runway.
  struct Case {
    std::string text;
    int line;
    std::string key;
    RunwayListErrorKind kind;
  };
  const std::string r1 = "airfield[1].runway[1].";
  const std::string r2 = "airfield[1].runway[2].";
  const std::string extraRunway = std::string(kTwoRunways) +
                                  "\n[[airfield.runway]]\ndesignator = \"06R\"\nheading = 62\nlength = 3000\n"
                                  "stopway = 0\nclearway = 0\nslope = 0\n";
  // This airfield also lacks a runway, which is an error by itself. The expected kDuplicate fixes
  // which of the two is reported.
  const std::string extraAirfield = std::string(kTwoRunways) +
                                    "\n[[airfield]]\nicao = \"ZZZZ\"\nname = \"\"\nelevation = 0\nvariation = 0\n";
  const Case cases[] = {
      {WithLine(13, ""), 7, r1 + "slope", K::kMissingKey},
      {WithLine(4, ""), 1, "airfield[1].elevation", K::kMissingKey},
      {"[[airfield]]\nicao = \"ZZZZ\"\nname = \"\"\nelevation = 0\nvariation = 0\n", 1, "airfield[1].runway",
       K::kMissingKey},
      {WithLine(10, "length = 5000"), 10, r1 + "length", K::kOutOfRange},
      {WithLine(10, "length = 1299.5"), 10, r1 + "length", K::kOutOfRange},
      {WithLine(11, "stopway = 1001"), 11, r1 + "stopway", K::kOutOfRange},
      {WithLine(12, "clearway = 100"), 12, r1 + "clearway", K::kOutOfRange},  // shorter than the stopway
      {WithLine(12, "clearway = 1800"), 12, r1 + "clearway", K::kOutOfRange},  // more than half the runway
      {WithLine(13, "slope = 2.5"), 13, r1 + "slope", K::kOutOfRange},
      {WithLine(9, "heading = 361"), 9, r1 + "heading", K::kOutOfRange},
      {WithLine(22, "obstacle = { height = 5, distance = 7400 }"), 22, r2 + "obstacle.height", K::kOutOfRange},
      {WithLine(22, "obstacle = { height = 60, distance = 1999 }"), 22, r2 + "obstacle.distance", K::kOutOfRange},
      {WithLine(22, "obstacle = { height = 60 }"), 22, r2 + "obstacle.distance", K::kMissingKey},
      {WithLine(5, "variation = 200"), 5, "airfield[1].variation", K::kOutOfRange},
      {WithLine(4, "elevation = 6000"), 4, "airfield[1].elevation", K::kOutOfRange},
      {WithLine(10, "length = \"3500\""), 10, r1 + "length", K::kWrongType},
      {WithLine(3, "name = 7"), 3, "airfield[1].name", K::kWrongType},
      {WithLine(22, "obstacle = 60"), 22, r2 + "obstacle", K::kWrongType},
      {WithLine(8, "designator = \"6R\""), 8, r1 + "designator", K::kBadValue},
      {WithLine(8, "designator = \"37\""), 8, r1 + "designator", K::kBadValue},
      {WithLine(8, "designator = \"06X\""), 8, r1 + "designator", K::kBadValue},
      {WithLine(9, "heading = 242"), 9, r1 + "heading", K::kBadValue},  // the other end's heading
      {WithLine(2, "icao = \"zzzz\""), 2, "airfield[1].icao", K::kBadValue},
      {WithLine(14, "obstacel = { height = 60, distance = 7400 }"), 14, r1 + "obstacel", K::kUnknownKey},
      {WithLine(22, "obstacle = { height = 60, distanse = 7400 }"), 22, r2 + "obstacle.distanse", K::kUnknownKey},
      {extraRunway, 25, "airfield[1].runway[3].designator", K::kDuplicate},
      {extraAirfield, 25, "airfield[2].icao", K::kDuplicate},
      {WithLine(11, "stopway = "), 11, "", K::kSyntax},
      {WithLine(14, "length = 3000"), 14, "", K::kSyntax},  // a key given twice
      {WithLine(3, "name = \"\xff\""), 3, "", K::kSyntax},   // not UTF-8
      {"", 0, "", K::kNoRunways},
  };
  for (const Case& c : cases) {
    // The second argument only labels the errors: the text comes from memory and no such file
    // needs to exist.
    const RunwayListResult result = ParseRunwayList(c.text, "runways.toml");
    const RunwayListError* e = std::get_if<RunwayListError>(&result);
    // Fatal, because the checks below dereference e; a text that parses by mistake ends the test
    // here and is printed.
    ASSERT_NE(e, nullptr) << c.text;
    EXPECT_EQ(e->line, c.line) << DescribeRunwayListError(*e);
    EXPECT_EQ(e->key, c.key) << DescribeRunwayListError(*e);
    EXPECT_EQ(e->kind, c.kind) << DescribeRunwayListError(*e);
    EXPECT_EQ(e->file, "runways.toml");
    // Every problem in words in both languages: English for perfcalc_batch
    // (no byte outside ASCII), Russian for the screens.
    const std::string english = DescribeRunwayListError(*e);
    const std::string russian = DescribeRunwayListErrorInRussian(*e);
    EXPECT_TRUE(std::all_of(english.begin(), english.end(), [](char ch) { return (ch & 0x80) == 0; })) << english;
    // In UTF-8 the Russian letters begin with the byte D0 or D1, so finding either shows that the
    // message has Russian words in it.
    EXPECT_NE(russian.find_first_of("\xd0\xd1"), std::string::npos) << russian;
    EXPECT_GT(english.size(), std::string("runways.toml:: ").size() + c.key.size()) << english;
  }
}

// A value out of range is shown as the file writes it, never rounded onto
// the bound; an integer too large for a double is shown in full.
TEST(RunwayList, AValueOutOfRangeIsShownAsWritten) {
  // Each line replaces the stopway. Shown rounded, 1000.0001 would read "1000 is outside 0 to
  // 1000", which contradicts itself. The long number is the largest signed 64-bit integer; the
  // nearest double is one higher and would end in 808, so the message has to be made from the
  // integer.
  const std::pair<std::string, std::string> cases[] = {
      {"stopway = 1000.0001", "1000.0001 is outside 0 to 1000"},
      {"stopway = 1001", "1001 is outside 0 to 1000"},
      {"stopway = 9223372036854775807", "9223372036854775807 is outside 0 to 1000"},
      {"stopway = -0.5", "-0.5 is outside 0 to 1000"},
  };
  for (const auto& [line, detail] : cases) {
    const RunwayListResult result = ParseRunwayList(WithLine(11, line), "runways.toml");
    const RunwayListError* e = std::get_if<RunwayListError>(&result);
    ASSERT_NE(e, nullptr) << line;
    EXPECT_NE(DescribeRunwayListError(*e).find(detail), std::string::npos) << DescribeRunwayListError(*e);
  }
}

// A key of tens of thousands of parts, or values nested as deep, overflowed
// the TOML library's stack: such a file is refused with its line before the
// library sees it. Up to the bounds, and in strings and comments, dots and
// brackets are the library's to judge.
TEST(RunwayList, AKeyTooDeepForTheLibraryIsRefusedWithItsLine) {
  // parts(3) gives "a.a.a": n parts joined by n - 1 dots.
  const auto parts = [](int n) {
    std::string key = "a";
    for (int i = 1; i < n; ++i) key += ".a";
    return key;
  };
  // nested(2, '[', ']') gives "[[]]", a depth of n with nothing inside.
  const auto nested = [](int n, char open, char close) {
    return std::string(static_cast<std::size_t>(n), open) + std::string(static_cast<std::size_t>(n), close);
  };
  // Seventy tables one inside another, each under a key of one part. No key is long here, so the
  // refusal must come from counting the nesting of braces, 70 against a bound of 64.
  std::string inlineTables;
  for (int i = 0; i < 70; ++i) inlineTables += "a = { ";
  inlineTables += "x = 1";
  for (int i = 0; i < 70; ++i) inlineTables += " }";
  // One line with 101 numbers and so 101 dots. They belong to separate values and must not be
  // added up as if they were the parts of one key.
  std::string floats = "x = [0.5";
  for (int i = 0; i < 100; ++i) floats += ", 1.5";
  struct Case {
    std::string text;
    int line;  // 0: not refused as too deep
  };
  const Case cases[] = {
      {parts(50000) + " = 1\n", 1},
      {"# a list\n[" + parts(50000) + "]\n", 2},
      {"[[airfield]]\n" + parts(65) + " = 1\n", 2},
      {"x = " + nested(65, '[', ']') + "\n", 1},
      {"x = " + nested(40000, '[', ']') + "\n", 1},
      {inlineTables + "\n", 1},
      {"x = '''\n\n'''\n" + parts(65) + " = 1\n", 4},  // the lines inside a string counted
      {"x = \"\"\"a\"\"\"\"\" " + parts(65) + " = 1\n", 1},  // a string ending in quotes of its own
      {parts(64) + " = 1\n", 0},
      {"x = " + nested(64, '[', ']') + "\n", 0},
      {"x = \"" + parts(100) + "\"\n", 0},
      {"x = '" + nested(100, '{', '}') + "'\n", 0},
      {"x = \"\\\"" + parts(100) + "\"\n", 0},  // an escaped quote does not end the string
      {"x = \"\"\"\n" + parts(100) + "\\\"\"\"\"\n", 0},
      {"x = 1 # " + parts(100) + "\n", 0},
      {floats + "]\n", 0},
  };
  for (const Case& c : cases) {
    const RunwayListResult result = ParseRunwayList(c.text, "runways.toml");
    const RunwayListError* e = std::get_if<RunwayListError>(&result);
    // Even the texts within the bounds must return an error, since none of them describes a
    // runway; for those just the kind is checked. The message is cut to 80 characters because
    // parts(50000) alone is 99,999 long.
    ASSERT_NE(e, nullptr) << c.text.substr(0, 80);
    if (c.line == 0) {
      EXPECT_NE(e->kind, RunwayListErrorKind::kTooDeep) << DescribeRunwayListError(*e);
      continue;
    }
    EXPECT_EQ(e->kind, RunwayListErrorKind::kTooDeep) << c.text.substr(0, 80);
    EXPECT_EQ(e->line, c.line) << DescribeRunwayListError(*e);
    EXPECT_EQ(e->file, "runways.toml");
  }
  const RunwayListResult deep = ParseRunwayList(parts(50000) + " = 1\n", "runways.toml");
  // The message gives the bound and does not repeat the key.
  EXPECT_EQ(DescribeRunwayListError(std::get<RunwayListError>(deep)), "runways.toml:1: a key of more than 64 parts");
}

TEST(RunwayList, ErrorLineForTheUserInEachLanguage) {
  struct Case {
    std::string text;
    std::string english, russian;  // after "/home/crew/runways.toml:"
  } cases[] = {
      {WithLine(10, "length = 5000"), "10: airfield[1].runway[1].length: 5000 is outside 1300 to 4000",
       "10: airfield[1].runway[1].length: 5000 вне пределов от 1300 до 4000"},
      {WithLine(9, "heading = 242"),
       "9: airfield[1].runway[1].heading: 242 is more than 30 degrees from the heading that runway 06R names",
       "9: airfield[1].runway[1].heading: курс 242 отличается более чем на 30 град. от курса, который называет "
       "ВПП 06R"},
      {WithLine(13, ""), "7: airfield[1].runway[1].slope: missing", "7: airfield[1].runway[1].slope: не задан"},
      {"", " no [[airfield]] in the file", " в файле нет ни одного [[airfield]]"},
  };
  for (const Case& c : cases) {
    // If the text parsed after all, std::get would throw and the test would fail here.
    const RunwayListError error = std::get<RunwayListError>(ParseRunwayList(c.text, "/home/crew/runways.toml"));
    EXPECT_EQ(DescribeRunwayListError(error), "/home/crew/runways.toml:" + c.english);
    EXPECT_EQ(DescribeRunwayListErrorInRussian(error), "/home/crew/runways.toml:" + c.russian);
  }
}

TEST(RunwayList, RunwayByCodeAndDesignator) {
  const std::string text = std::string(kTwoRunways) +
                           "[[airfield]]\nicao = \"XXXX\"\nname = \"Запасный\"\nelevation = 40\nvariation = -3\n"
                           "[[airfield.runway]]\ndesignator = \"06\"\nheading = 58\nlength = 2500\nstopway = 0\n"
                           "clearway = 0\nslope = 0\n";
  const RunwayList list = Loaded(ParseRunwayList(text, "runways.toml"));
  ASSERT_EQ(list.runways.size(), 3u);
  struct Case {
    const char* asked;
    const char* found;  // designator at its airfield, "" for none
  };
  // Case, extra blanks and a missing leading zero are forgiven, so "zzzz 6r" finds 06R. The side
  // letter is not guessed: "ZZZZ 06" finds nothing although 06R exists. A blank between code and
  // designator is required.
  const Case cases[] = {
      {"ZZZZ 06R", "ZZZZ 06R"}, {"zzzz 6r", "ZZZZ 06R"}, {"  ZZZZ   24L ", "ZZZZ 24L"}, {"XXXX 06", "XXXX 06"},
      {"XXXX 6", "XXXX 06"},   {"ZZZZ 06", ""},          {"ZZZZ 24R", ""},            {"ZZZZ", ""},
      {"", ""},                {"YYYY 06", ""},          {"ZZZZ06R", ""},
  };
  for (const Case& c : cases) {
    const Runway* r = FindRunway(list, c.asked);
    EXPECT_EQ(r ? r->icao + " " + r->designator : "", c.found) << c.asked;
  }
  // The second airfield's own values, not the 9.5 and 185 of the first.
  EXPECT_EQ(FindRunway(list, "XXXX 06")->variation, -3);
  EXPECT_EQ(FindRunway(list, "XXXX 06")->elevation, 40);
}

TEST(RunwayList, PickListFilterByCodePrefix) {
  // ZZXA shares two letters with ZZZZ, so "zz" matches both airfields and the third letter tells
  // them apart.
  const std::string text = std::string(kTwoRunways) +
                           "[[airfield]]\nicao = \"ZZXA\"\nname = \"\"\nelevation = 40\nvariation = 0\n"
                           "[[airfield.runway]]\ndesignator = \"06\"\nheading = 58\nlength = 2500\nstopway = 0\n"
                           "clearway = 0\nslope = 0\n";
  const RunwayList list = Loaded(ParseRunwayList(text, "runways.toml"));
  auto codes = [&](const char* prefix) {
    std::string out;
    // Joining the results into one string checks their order as well. It is the order of the file:
    // sorted by code, ZZXA would come before ZZZZ.
    for (const Runway* r : RunwaysWithCodePrefix(list, prefix)) out += r->icao + " " + r->designator + ";";
    return out;
  };
  EXPECT_EQ(codes(""), "ZZZZ 06R;ZZZZ 24L;ZZXA 06;");
  EXPECT_EQ(codes("zz"), "ZZZZ 06R;ZZZZ 24L;ZZXA 06;");
  EXPECT_EQ(codes("ZZX"), "ZZXA 06;");
  EXPECT_EQ(codes("ZZZZ"), "ZZZZ 06R;ZZZZ 24L;");
  EXPECT_EQ(codes("Q"), "");
}

// A directory of its own, made the current one for the test.
struct ScratchDirectory : ::testing::Test {
  std::filesystem::path root, before;
  void SetUp() override {
    // mkdtemp writes the final name over the X's, so this must be an array that can be modified,
    // not a pointer to a literal.
    char pattern[] = "/tmp/runways-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root = pattern;
    before = std::filesystem::current_path();
    std::filesystem::current_path(root);
  }
  void TearDown() override {
    // Back to the old directory before the scratch one is removed; otherwise the process would be
    // left in a directory that no longer exists, and later tests asking for the current path would
    // fail.
    std::filesystem::current_path(before);
    std::filesystem::remove_all(root);
  }
  static void Write(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the code under test opens it.
    std::ofstream(path) << text;
  }
};

// The three values are the configuration directory, the home directory and the current directory,
// each of which may be unknown. The candidates are worked out from these strings, so none of the
// directories has to exist.
TEST(RunwayListPlaces, LookedForHereThenInTheConfigurationDirectory) {
  using V = std::vector<std::string>;
  const std::string here = "/work/run/runways.toml";
  EXPECT_EQ(RunwayListCandidates({"/cfg", "/home/crew", "/work/run"}), (V{here, "/cfg/perfcalc/runways.toml"}));
  // Trailing slashes must not be doubled in the result. With no configuration directory, .config
  // under the home directory takes its place.
  EXPECT_EQ(RunwayListCandidates({std::nullopt, "/home/crew/", "/work/run/"}),
            (V{here, "/home/crew/.config/perfcalc/runways.toml"}));
  // A relative or empty XDG_CONFIG_HOME is not used.
  EXPECT_EQ(RunwayListCandidates({"cfg", "/home/crew", "/work/run"}), (V{here, "/home/crew/.config/perfcalc/runways.toml"}));
  EXPECT_EQ(RunwayListCandidates({"", "/home/crew", "/work/run"}), (V{here, "/home/crew/.config/perfcalc/runways.toml"}));
  // The current directory unknown: the bare name, looked for there all the same.
  EXPECT_EQ(RunwayListCandidates({std::nullopt, std::nullopt, std::nullopt}), (V{"runways.toml"}));
  // With neither a configuration nor a home directory, a single candidate remains.
  EXPECT_EQ(RunwayListCandidates({std::nullopt, std::nullopt, "/"}), (V{"/runways.toml"}));
}

TEST(RunwayListPlaces, TheProcessNamesItsCurrentDirectoryWhole) {
  const ListEnvironment environment = ProcessListEnvironment();
  ASSERT_TRUE(environment.workingDirectory);
  EXPECT_EQ(RunwayListCandidates(environment).front(),
            (std::filesystem::current_path() / "runways.toml").string());
}

TEST_F(ScratchDirectory, TheFirstFileFoundIsTheAnswerEvenWhenItHasAnError) {
  const ListEnvironment environment{(root / "cfg").string(), std::nullopt, root.string()};
  // An empty optional means that no place has the file, which is different from a file that was
  // found and has an error.
  EXPECT_FALSE(FindRunwayList(environment));

  Write(root / "cfg" / "perfcalc" / "runways.toml", kTwoRunways);
  std::optional<RunwayListResult> found = FindRunwayList(environment);
  ASSERT_TRUE(found);
  EXPECT_EQ(Loaded(*found).file, (root / "cfg" / "perfcalc" / "runways.toml").string());

  // The valid file in the configuration directory is still there. The search must stop at this
  // faulty one all the same, so that its error is shown instead of another list being used
  // silently.
  Write(root / "runways.toml", WithLine(10, "length = 5000"));
  found = FindRunwayList(environment);
  ASSERT_TRUE(found);
  // e points into found, so found must not be assigned again while e is in use.
  const RunwayListError* e = std::get_if<RunwayListError>(&*found);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->file, (root / "runways.toml").string());
  EXPECT_EQ(e->line, 10);
}

TEST_F(ScratchDirectory, OnlyARegularFileIsRead) {
  // An ordinary open of a FIFO for reading waits until something opens it for writing. Nothing
  // does here, so a loader that opened it that way would hang the test.
  ASSERT_EQ(mkfifo((root / "fifo.toml").c_str(), 0600), 0);
  std::filesystem::create_directory(root / "dir.toml");
  for (const char* name : {"fifo.toml", "dir.toml", "missing.toml"}) {
    const RunwayListResult result = LoadRunwayList(name);  // the FIFO must not block
    const RunwayListError* e = std::get_if<RunwayListError>(&result);
    ASSERT_NE(e, nullptr) << name;
    EXPECT_EQ(e->kind, RunwayListErrorKind::kCannotRead) << name;
    // No text was read, so there is no line to name.
    EXPECT_EQ(e->line, 0);
  }
  // One byte over the limit. A row of # is a valid TOML comment, so the refusal has to come from
  // the size and not from the syntax.
  Write(root / "huge.toml", std::string(kRunwayListMaxBytes + 1, '#'));
  const RunwayListResult huge = LoadRunwayList("huge.toml");
  ASSERT_TRUE(std::holds_alternative<RunwayListError>(huge));
  EXPECT_EQ(std::get<RunwayListError>(huge).kind, RunwayListErrorKind::kCannotRead);
}

}  // namespace

// A heading typed names the runway of the airfield within 5 degrees of it,
// across north too; the chosen one first.
TEST(RunwayList, TheRunwayOfAHeading) {
  const RunwayList list = Loaded(LoadRunwayList(PERFCALC_EXAMPLE_RUNWAYS));  // ZZZZ 06R 62, 24L 242, 15 148
  struct Case {
    const char* icao;
    double heading;
    const char* designator;  // nullptr: none
  };
  // The limit of 5 degrees is inclusive: 57 is exactly 5 from 62 and finds 06R, while 56.9 is 5.1
  // away and finds nothing. For 100 the closest runway is 38 degrees off, and XXXX is not in the
  // list.
  const Case cases[] = {
      {"ZZZZ", 62, "06R"},  {"ZZZZ", 57, "06R"},   {"ZZZZ", 56.9, nullptr}, {"ZZZZ", 247, "24L"},
      {"ZZZZ", 150, "15"},  {"ZZZZ", 100, nullptr}, {"XXXX", 62, nullptr},
  };
  for (const Case& c : cases) {
    const Runway* r = RunwayNearHeading(list, {.icao = c.icao, .heading = c.heading});
    if (c.designator == nullptr) {
      EXPECT_EQ(r, nullptr) << c.heading;
    } else {
      ASSERT_NE(r, nullptr) << c.heading;
      EXPECT_EQ(r->designator, c.designator) << c.heading;
    }
  }
  // Built by hand, with just the fields this lookup needs, to get two runways on either side of
  // north.
  RunwayList north;
  for (const auto& [designator, heading] : {std::pair{"36", 358.0}, std::pair{"01", 3.0}}) {
    Runway r;
    r.icao = "ZZZZ";
    r.designator = designator;
    r.heading = heading;
    north.runways.push_back(r);
  }
  // From 1 to 358 is 3 degrees across north; plain subtraction would give 357 and rule out 36
  // altogether.
  EXPECT_EQ(RunwayNearHeading(north, {.icao = "ZZZZ", .heading = 1})->designator, "01");  // 2 apart, 36 3 apart
  // Runway 36 is farther than 01 but still within 5 degrees, so being preferred decides. The
  // pointer is taken after the last push_back, since a growing vector may move its elements.
  EXPECT_EQ(RunwayNearHeading(north, {.icao = "ZZZZ", .heading = 1, .preferred = &north.runways[0]})->designator,
            "36");
}
