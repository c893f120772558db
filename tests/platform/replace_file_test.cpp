// Files put in place through a temporary: symbolic links, what may be
// written under a name, signals during the write, and a temporary left by a
// program that was killed.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>

#include "fixture_file.h"
#include "platform/files/file_error.h"
#include "platform/files/replace_file.h"
#include "platform/files/text_file.h"

namespace {

namespace fs = std::filesystem;

std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

int WriteText(int fd, const std::string& text) {
  return write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) ? 0 : errno;
}

// The names left beside the file: temporaries are named file + ".~XXXXXX".
int TemporariesIn(const std::string& dir) {
  int count = 0;
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.path().filename().string().find(".~") != std::string::npos) ++count;
  return count;
}

// The three files the program writes under a name the user may have made a
// symbolic link: the table (through a temporary), the chart's PNG (through
// a temporary written by descriptor) and the protocol file (written in
// place). For each, a link is followed and its target written; a dangling
// link's target is created; the link stays a link.
TEST(ReplaceFile, SymbolicLinksAreFollowedAlikeByEveryWriter) {
  const std::function<void(const std::string&)> writers[] = {
      [](const std::string& name) { ReplaceFileWithLines(name, {"tab"}); },
      [](const std::string& name) {
        ASSERT_EQ(WriteThroughTemporary(name, [](int fd) { return WriteText(fd, "tab\r\n"); }), 0);
      },
      [](const std::string& name) {
        Cp866TextFile text(name);
        text.WriteLine("tab");
        text.Close();
      },
  };
  for (const auto& write : writers) {
    const std::string dir = MakeTempDir();
    fs::create_directory(dir + "/real");
    {
      std::ofstream(dir + "/real/old") << "old";
    }
    fs::create_symlink("real/old", dir + "/existing");
    fs::create_symlink("real/new", dir + "/dangling");
    fs::create_symlink(dir + "/existing", dir + "/twice");  // a link to a link
    for (const char* name : {"/existing", "/dangling", "/twice"}) {
      write(dir + name);
      EXPECT_TRUE(fs::is_symlink(dir + name)) << name;
      EXPECT_EQ(Contents(dir + name), "tab\r\n") << name;
    }
    EXPECT_EQ(Contents(dir + "/real/old"), "tab\r\n");
    EXPECT_EQ(Contents(dir + "/real/new"), "tab\r\n");
    EXPECT_EQ(TemporariesIn(dir) + TemporariesIn(dir + "/real"), 0);
  }
}

// What a writer says when it does not write: the text of its error, empty
// when it wrote the file.
using Writer = std::function<std::string(const std::string& name)>;

std::string ReasonOf(const std::function<void()>& write) {
  try {
    write();
  } catch (const FileIoError& error) {
    return error.what();
  }
  return {};
}

// Runs the writer in a child, as nobody when the test runs as root: a
// writer that broke the rule could otherwise rename over a device outside
// the scratch directory. A writer that blocks is ended by the alarm.
// True when it refused the name as not a regular file.
bool RefusedInChild(const Writer& write, const std::string& name) {
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    alarm(10);
    constexpr uid_t kNobody = 65534;
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(2);
    _exit(write(name).find("это не обычный файл") != std::string::npos ? 0 : 1);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Every writer under one rule: a FIFO, a link to one and a link to a
// device are refused as not regular files, and stay what they were; none
// blocks on the FIFO, none leaves a temporary.
TEST(ReplaceFile, OnlyARegularFileIsWrittenByEveryWriter) {
  const std::pair<const char*, Writer> writers[] = {
      {"table", [](const std::string& name) { return ReasonOf([&] { ReplaceFileWithLines(name, {"tab"}); }); }},
      {"table check", [](const std::string& name) { return ReasonOf([&] { CheckFileCanBeReplaced(name); }); }},
      {"picture",
       [](const std::string& name) {
         return WriteFailureReason(WriteThroughTemporary(name, [](int fd) { return WriteText(fd, "png"); }));
       }},
      {"protocol",
       [](const std::string& name) {
         return ReasonOf([&] {
           Cp866TextFile text(name);
           text.WriteLine("tab");
           text.Close();
         });
       }},
  };
  for (const auto& [writer, write] : writers) {
    const std::string dir = MakeTempDir();
    ASSERT_EQ(chmod(dir.c_str(), 0755), 0);  // for the child run as nobody
    ASSERT_EQ(mkfifo((dir + "/fifo").c_str(), 0666), 0);
    fs::create_symlink("fifo", dir + "/to-fifo");
    fs::create_symlink("/dev/null", dir + "/to-device");
    for (const char* name : {"/fifo", "/to-fifo", "/to-device"})
      EXPECT_TRUE(RefusedInChild(write, dir + name)) << writer << ": " << name;
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(dir + "/fifo"))) << writer;
    EXPECT_TRUE(fs::is_symlink(dir + "/to-fifo")) << writer;
    EXPECT_TRUE(fs::is_symlink(dir + "/to-device")) << writer;
    EXPECT_TRUE(fs::is_character_file(fs::symlink_status("/dev/null"))) << writer;
    EXPECT_EQ(TemporariesIn(dir), 0) << writer;
  }
}

volatile std::sig_atomic_t g_firstSignal = 0;

// As the terminal programs take a signal: the first is noted, a second ends
// the program at once.
void LikeTheProgram(int signalNumber) {
  if (g_firstSignal != 0) _exit(128 + signalNumber);
  g_firstSignal = signalNumber;
}

// A second signal while the table is written ends the program, but only
// once the file is in place: no temporary stays beside it.
TEST(ReplaceFile, TwoSignalsDuringAWriteLeaveNoTemporary) {
  const std::string dir = MakeTempDir();
  const std::string path = dir + "/tab86";
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::signal(SIGTERM, LikeTheProgram);
    std::signal(SIGINT, LikeTheProgram);
    WriteThroughTemporary(path, [](int fd) {
      raise(SIGTERM);
      raise(SIGINT);
      return WriteText(fd, "complete\r\n");
    });
    _exit(0);  // not reached: the second signal ends it
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_NE(WEXITSTATUS(status), 0);  // ended by the signals
  EXPECT_EQ(Contents(path), "complete\r\n");
  EXPECT_EQ(TemporariesIn(dir), 0);
}

// A temporary of ours left by a killed program goes the next time the file
// is written; a fresh one (a write in progress) and names not of that form
// stay.
TEST(ReplaceFile, ATemporaryLeftByAKilledProgramIsRemovedOnTheNextWrite) {
  const std::string dir = MakeTempDir();
  const std::string path = dir + "/tab86";
  const auto make = [&](const std::string& name, bool old) {
    std::ofstream(dir + "/" + name) << "half";
    if (old) {
      const timespec times[2] = {{time(nullptr) - 60, 0}, {time(nullptr) - 60, 0}};
      utimensat(AT_FDCWD, (dir + "/" + name).c_str(), times, 0);
    }
  };
  make("tab86.~Ab12Cd", true);
  make("tab86.~Xy34Zw", false);
  make("tab86.~short", true);
  make("other.~Ab12Cd", true);
  ReplaceFileWithLines(path, {"new"});
  EXPECT_FALSE(fs::exists(dir + "/tab86.~Ab12Cd"));
  EXPECT_TRUE(fs::exists(dir + "/tab86.~Xy34Zw"));
  EXPECT_TRUE(fs::exists(dir + "/tab86.~short"));
  EXPECT_TRUE(fs::exists(dir + "/other.~Ab12Cd"));
  EXPECT_EQ(Contents(path), "new\r\n");
}

}  // namespace
