// The journal's file: found where the environment says, appended whole,
// rotated once full, and a failure reported rather than thrown.
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "fixture_file.h"
#include "journal/journal_file.h"

namespace {

std::vector<std::string> Lines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(JournalPlace, FollowsTheEnvironment) {
  struct Case {
    JournalEnvironment environment;
    std::string path;
    bool explained;  // no path, with the reason
  };
  const Case cases[] = {
      {{nullptr, nullptr, "/home/u"}, "/home/u/.local/state/perfcalc/journal.jsonl", false},
      {{nullptr, "/state", "/home/u"}, "/state/perfcalc/journal.jsonl", false},
      {{nullptr, "relative", "/home/u"}, "/home/u/.local/state/perfcalc/journal.jsonl", false},
      {{"/tmp/j.jsonl", "/state", "/home/u"}, "/tmp/j.jsonl", false},
      {{"off", "/state", "/home/u"}, "", false},
      {{"", nullptr, "/home/u"}, "/home/u/.local/state/perfcalc/journal.jsonl", false},
      {{nullptr, nullptr, nullptr}, "", true},
      {{nullptr, nullptr, ""}, "", true},
  };
  for (const Case& c : cases) {
    const JournalPlace place = FindJournalPlace(c.environment);
    EXPECT_EQ(place.path, c.path);
    EXPECT_EQ(!place.why.empty(), c.explained) << place.why;
  }
}

TEST(JournalFile, AppendsWholeLinesMakingTheStateFolder) {
  const std::string path = MakeTempDir() + "/state/perfcalc/journal.jsonl";
  ASSERT_TRUE(AppendJournalLine(path, R"({"a":1})").written);
  ASSERT_TRUE(AppendJournalLine(path, R"({"a":2})").written);
  EXPECT_EQ(Lines(path), (std::vector<std::string>{R"({"a":1})", R"({"a":2})"}));
  struct stat info {};
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(JournalFile, RotatesAtTheSizeKeepingThePreviousFile) {
  const std::string path = MakeTempDir() + "/journal.jsonl";
  const std::string line(40, 'x');  // 41 bytes with its line end
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(AppendJournalLine(path, line, 100).written);
  // Two lines fit in 100 bytes: 2 + 2 rotated into .1 (the first two lost), 1 left.
  EXPECT_EQ(Lines(path).size(), 1u);
  EXPECT_EQ(Lines(path + ".1").size(), 2u);
}

TEST(JournalFile, AFailureIsReportedAndNothingThrown) {
  const std::string folder = MakeTempDir();
  const std::string readOnly = folder + "/ro";
  ASSERT_EQ(mkdir(readOnly.c_str(), 0500), 0);
  ASSERT_EQ(mkdir((folder + "/dir.jsonl").c_str(), 0700), 0);
  ASSERT_EQ(symlink("/dev/null", (folder + "/link.jsonl").c_str()), 0);
  for (const std::string& path : {readOnly + "/perfcalc/journal.jsonl", folder + "/dir.jsonl",
                                  folder + "/link.jsonl", std::string("/dev/full")}) {
    if (path.starts_with(readOnly) && geteuid() == 0) continue;  // root writes anywhere
    const JournalWriteResult result = AppendJournalLine(path, "{}");
    EXPECT_FALSE(result.written) << path;
    EXPECT_NE(result.error.find("journal not written"), std::string::npos) << result.error;
  }
}

// The file stays open between lines; whatever has become of the path
// since, the next line goes where the path says now, and never on into the
// file it named before.
TEST(JournalFile, TheNextLineFollowsThePathNotTheFileHeldOpen) {
  struct Case {
    const char* what;
    void (*change)(const std::string& path);  // done by another program between two lines
    bool written;                             // the second line, to the path
    bool keptAside = true;                    // the first file, renamed to .1
  };
  const Case cases[] = {
      {"rotated", [](const std::string& path) { ASSERT_EQ(rename(path.c_str(), (path + ".1").c_str()), 0); }, true},
      {"removed", [](const std::string& path) { ASSERT_EQ(unlink(path.c_str()), 0); }, true, false},
      {"replaced by a file",
       [](const std::string& path) {
         ASSERT_EQ(rename(path.c_str(), (path + ".1").c_str()), 0);
         std::ofstream(path) << "{\"other\":1}\n";
       },
       true},
      {"replaced by a link to it",
       [](const std::string& path) {
         ASSERT_EQ(rename(path.c_str(), (path + ".1").c_str()), 0);
         ASSERT_EQ(symlink((path + ".1").c_str(), path.c_str()), 0);
       },
       false},
      {"replaced by a directory",
       [](const std::string& path) {
         ASSERT_EQ(rename(path.c_str(), (path + ".1").c_str()), 0);
         ASSERT_EQ(mkdir(path.c_str(), 0700), 0);
       },
       false},
      {"replaced by a FIFO",
       [](const std::string& path) {
         ASSERT_EQ(rename(path.c_str(), (path + ".1").c_str()), 0);
         ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
       },
       false},
  };
  for (const Case& c : cases) {
    const std::string path = MakeTempDir() + "/journal.jsonl";
    ASSERT_TRUE(AppendJournalLine(path, R"({"a":1})").written) << c.what;
    c.change(path);
    const JournalWriteResult second = AppendJournalLine(path, R"({"a":2})");
    EXPECT_EQ(second.written, c.written) << c.what << ": " << second.error;
    // The file held open took nothing more.
    const std::vector<std::string> first{R"({"a":1})"};
    EXPECT_EQ(Lines(path + ".1"), c.keptAside ? first : std::vector<std::string>{}) << c.what;
    if (!c.written) continue;
    const std::vector<std::string> now = Lines(path);
    ASSERT_FALSE(now.empty()) << c.what;
    EXPECT_EQ(now.back(), R"({"a":2})") << c.what;
  }
}

// A path that could not take a line takes the next one once it can.
TEST(JournalFile, AFailedLineDoesNotStopTheNext) {
  const std::string path = MakeTempDir() + "/journal.jsonl";
  ASSERT_TRUE(AppendJournalLine(path, R"({"a":1})").written);
  ASSERT_EQ(rename(path.c_str(), (path + ".1").c_str()), 0);
  ASSERT_EQ(mkdir(path.c_str(), 0700), 0);
  EXPECT_FALSE(AppendJournalLine(path, R"({"a":2})").written);
  ASSERT_EQ(rmdir(path.c_str()), 0);
  EXPECT_TRUE(AppendJournalLine(path, R"({"a":3})").written);
  EXPECT_EQ(Lines(path), std::vector<std::string>{R"({"a":3})"});
  EXPECT_EQ(Lines(path + ".1"), std::vector<std::string>{R"({"a":1})"});
}

// A line cut short (a full disk, another program killed mid-write) spoils
// only itself: the next line is put on a line of its own, whether this
// program holds the file open or opens it afresh.
TEST(JournalFile, ALineCutShortIsEndedBeforeTheNext) {
  const std::string path = MakeTempDir() + "/journal.jsonl";
  ASSERT_TRUE(AppendJournalLine(path, R"({"a":1})").written);
  std::ofstream(path, std::ios::app) << R"({"cut":)";  // another writer's fragment
  ASSERT_TRUE(AppendJournalLine(path, R"({"a":2})").written);
  LetGoOfJournal();
  std::ofstream(path, std::ios::app) << R"({"cut":)";
  ASSERT_TRUE(AppendJournalLine(path, R"({"a":3})").written);
  ASSERT_TRUE(AppendJournalLine(path, R"({"a":4})").written);
  EXPECT_EQ(Lines(path), (std::vector<std::string>{R"({"a":1})", R"({"cut":)", R"({"a":2})", R"({"cut":)",
                                                   R"({"a":3})", R"({"a":4})"}));
}

// A journal its user may write but not read is still written (its last byte
// is then not looked at). Run as nobody when the test runs as root, whom no
// mode stops.
TEST(JournalFile, AJournalThatMayOnlyBeWrittenIsWritten) {
  const std::string dir = MakeTempDir();
  ASSERT_EQ(chmod(dir.c_str(), 0777), 0);  // for the child run as nobody
  const std::string path = dir + "/journal.jsonl";
  const pid_t child = fork();
  if (child == 0) {
    constexpr uid_t kNobody = 65534;
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(2);
    if (!AppendJournalLine(path, R"({"a":1})").written || chmod(path.c_str(), 0200) != 0) _exit(3);
    LetGoOfJournal();
    _exit(AppendJournalLine(path, R"({"a":2})").written ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(Lines(path), (std::vector<std::string>{R"({"a":1})", R"({"a":2})"}));
}

// Another program rotates the journal this one holds open (at 100 bytes;
// this one would not yet): this one's next line goes to the new file.
TEST(JournalFile, AnotherProgramsRotationIsFollowed) {
  const std::string path = MakeTempDir() + "/journal.jsonl";
  const std::string line(40, 'x');  // 41 bytes with its line end; two fit in 100
  ASSERT_TRUE(AppendJournalLine(path, "{\"mine\":1}").written);
  const pid_t other = fork();
  if (other == 0) {
    LetGoOfJournal();  // a program of its own
    for (int i = 0; i < 3; ++i)
      if (!AppendJournalLine(path, line, 100).written) _exit(1);
    _exit(0);
  }
  int status = 0;
  waitpid(other, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  // The other's third line rotated the file: .1 holds this one's first
  // line and the other's first two, and this one's next line goes to the
  // new file after the other's third.
  ASSERT_TRUE(AppendJournalLine(path, "{\"mine\":2}").written);
  EXPECT_EQ(Lines(path + ".1"), (std::vector<std::string>{"{\"mine\":1}", line, line}));
  EXPECT_EQ(Lines(path), (std::vector<std::string>{line, "{\"mine\":2}"}));
}

// Lines to two journals in turn each go to their own.
TEST(JournalFile, TwoPathsInTurnKeepTheirLines) {
  const std::string folder = MakeTempDir();
  const std::string first = folder + "/one.jsonl", second = folder + "/two.jsonl";
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(AppendJournalLine(first, "{\"one\":" + std::to_string(i) + "}").written);
    ASSERT_TRUE(AppendJournalLine(second, "{\"two\":" + std::to_string(i) + "}").written);
  }
  EXPECT_EQ(Lines(first), (std::vector<std::string>{R"({"one":0})", R"({"one":1})", R"({"one":2})"}));
  EXPECT_EQ(Lines(second), (std::vector<std::string>{R"({"two":0})", R"({"two":1})", R"({"two":2})"}));
}

// Many writers at once: every line arrives whole and alone.
TEST(JournalFile, LinesOfWritersAtOnceNeverInterleave) {
  const std::string path = MakeTempDir() + "/journal.jsonl";
  constexpr int kWriters = 4, kLines = 200;
  std::vector<pid_t> children;
  for (int w = 0; w < kWriters; ++w) {
    const pid_t child = fork();
    if (child == 0) {
      const std::string line = "{\"writer\":" + std::to_string(w) + ",\"pad\":\"" + std::string(3000, 'a' + w) + "\"}";
      for (int i = 0; i < kLines; ++i)
        if (!AppendJournalLine(path, line).written) _exit(1);
      _exit(0);
    }
    children.push_back(child);
  }
  for (const pid_t child : children) {
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  // A blank line may stand where a writer found another's line still going
  // in for longer than it waits; nothing else.
  std::vector<std::string> lines = Lines(path);
  std::erase(lines, std::string());
  EXPECT_EQ(lines.size(), static_cast<std::size_t>(kWriters * kLines));
  for (const std::string& line : lines) EXPECT_TRUE(nlohmann::json::accept(line));
}

}  // namespace
