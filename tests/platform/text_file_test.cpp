// A CP866 text file (the protocol file, the table file): lines with CR LF,
// emptied, closed, deleted, and every failure reported as a file error.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "file_error_number.h"
#include "fixture_file.h"
#include "platform/files/file_error.h"
#include "platform/text/cp866.h"
#include "platform/files/text_file.h"

namespace {

// Runs Cp866TextFile on real files in temporary directories and reads them back through a separate
// binary stream, so CR LF reaches the comparison unchanged. The failure tests go through
// FileErrorNumberOf or catch FileIoError, then check the number. The write failure needs a
// process-wide limit, so a forked child sets it and hands its number back as the exit status.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(TextFile, LinesEndInCrLfAndRewriteEmptiesTheFile) {
  const std::string path = MakeTempDir() + "/text86";
  Cp866TextFile protocol(path);
  EXPECT_EQ(ReadAll(path), "");
  protocol.WriteLine(Cp("Масса "));
  protocol.WriteLine("2");
  protocol.Flush();
  EXPECT_EQ(ReadAll(path), Cp("Масса ") + "\r\n2\r\n");  // on disk once flushed
  protocol.Rewrite();
  EXPECT_EQ(ReadAll(path), "");
  protocol.WriteLine("3");
  protocol.Close();
  EXPECT_EQ(ReadAll(path), "3\r\n");
  protocol.Delete();
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(TextFile, FailuresAreFileErrors) {
  const std::string dir = MakeTempDir();
  EXPECT_EQ(FileErrorNumberOf([&] { Cp866TextFile p(dir + "/no/such/dir/text86"); }), IoErrorNumberOfErrno(ENOENT));
  // A write that fails: the file size limit at zero, in a child of its own.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // By default SIGXFSZ ends the process. With it ignored, a write past the limit fails with an
    // errno that the class can turn into a file error.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit none{0, 0};
    setrlimit(RLIMIT_FSIZE, &none);
    // _exit skips the exit handlers and stdio buffers inherited from the parent.
    _exit(FileErrorNumberOf([&] {
      Cp866TextFile p(dir + "/limited");
      p.WriteLine("x");
      p.Flush();
    }));
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), kIoWriteError);
  EXPECT_EQ(FileErrorNumberOf([&] {
              Cp866TextFile p(dir + "/text86");
              // Unlinked behind the open object, so Delete finds no name to remove.
              std::filesystem::remove(dir + "/text86");
              p.Delete();
            }),
            IoErrorNumberOfErrno(ENOENT));
  EXPECT_NE(FileErrorNumberOf([&] {
              Cp866TextFile p(dir + "/text86");
              p.Close();
              p.WriteLine("after the end");
            }),
            0);
}

TEST(TextFile, RewriteFailureIsReported) {
  const std::string dir = MakeTempDir();
  const std::string sub = dir + "/sub";
  std::filesystem::create_directory(sub);
  Cp866TextFile protocol(sub + "/text86");
  // ENOENT here means Rewrite goes back to the path: truncating the still open file would succeed
  // even with its name gone.
  std::filesystem::remove_all(sub);
  try {
    protocol.Rewrite();
    FAIL() << "rewriting a file whose directory is gone succeeded";
  } catch (const FileIoError& error) {
    EXPECT_EQ(error.fileName, sub + "/text86");
    EXPECT_EQ(error.number, IoErrorNumberOfErrno(ENOENT));
  }
}

}  // namespace
