// The reading loop's outcome: which kinds of answer were given, and an
// output that fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "batch/batch_run.h"
#include "batch/line_reader.h"
#include "batch_fixture.h"

namespace {

// An output that takes `room` bytes and then fails, as a full disk does.
struct FullDevice : std::streambuf {
  std::size_t room;
  std::string taken;
  explicit FullDevice(std::size_t bytes) : room(bytes) {}
  int_type overflow(int_type c) override {
    if (taken.size() >= room) {
      errno = ENOSPC;
      return traits_type::eof();
    }
    taken += traits_type::to_char_type(c);
    return c;
  }
};

TEST(BatchRun, TheStatusTellsErrorsAndFatalAnswersApart) {
  struct Case {
    const char* input;
    bool error, fatal;
  };
  const Case cases[] = {
      {"\n\n", false, false},
      {"{\"task\":\"glide\"}\n", true, false},
      {"{\"task\":\"noise\",\"dataFile\":\"/nonexistent/kf86v.dat\"}\n", false, true},
      {"{\"task\":\"noise\",\"dataFile\":\"/nonexistent/kf86v.dat\"}\nnot json\n", true, true},
  };
  for (const Case& c : cases) {
    BatchHandler handler;
    BatchRunStatus status;
    std::istringstream in(c.input);
    std::ostringstream out;
    RunBatchStream(handler, in, "", out, status);
    EXPECT_EQ(status.anyLineError, c.error) << c.input;
    EXPECT_EQ(status.anyFatal, c.fatal) << c.input;
    EXPECT_FALSE(status.writeFailed) << c.input;
  }
}

// Whatever a line's handling throws answers that line with an error; the
// lines after it are answered, on one thread and on many.
TEST(BatchRun, ALineThatThrowsFailsAloneAndTheRunGoesOn) {
  const std::string path = AllTasksFixture().Source().path;
  const std::string data = R"(,"dataFile":)" + nlohmann::json(path).dump() + "}";
  const std::string input = R"({"task":"noise","id":1)" + data + "\n" + R"({"task":"noiseLimit","id":2)" + data +
                            "\n" + R"({"task":"noise","id":3)" + data + "\n";
  for (const int jobs : {1, 4}) {
    BatchHandler handler;
    handler.calculations.noiseLimitedTakeoff = [](const NomogramSource&, const NoiseTakeoffInputs&,
                                                  double) -> NoiseLimitedResult {
      throw 12;  // not a std::exception
    };
    BatchRunStatus status;
    std::istringstream in(input);
    std::ostringstream out;
    RunBatchStream(handler, in, "", out, status, jobs);
    std::istringstream answers(out.str());
    std::string line;
    std::vector<std::string> lines;
    while (std::getline(answers, line)) lines.push_back(line);
    ASSERT_EQ(lines.size(), 3u) << out.str();
    EXPECT_TRUE(lines[0].starts_with(R"({"id":1,"task":"noise","calcError":0,)")) << lines[0];
    EXPECT_EQ(lines[1], R"({"error":"line 2: the line could not be answered: an exception of an unknown kind","line":2})");
    EXPECT_TRUE(lines[2].starts_with(R"({"id":3,"task":"noise","calcError":0,)")) << lines[2];
    EXPECT_TRUE(status.anyLineError);
  }
}

// An input that hands out its lines a group at a time: each group only once
// the output holds the answers of those before it and the step that goes
// before it has run, and nothing more waiting after it.
struct GroupedInput : std::streambuf {
  std::vector<std::string> groups;
  std::function<void(std::size_t)> beforeGroup;
  std::size_t next = 0;
  std::string current;
  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (next == groups.size()) return traits_type::eof();
    beforeGroup(next);
    current = groups[next++];
    setg(current.data(), current.data(), current.data() + current.size());
    return traits_type::to_int_type(*gptr());
  }
};

// An output whose lines another thread can wait for.
struct WatchedOutput : std::streambuf {
  std::mutex guard;
  std::condition_variable grew;
  std::string text;
  std::size_t lines = 0;
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    const std::lock_guard lock(guard);
    text.append(s, static_cast<std::size_t>(n));
    lines += static_cast<std::size_t>(std::count(s, s + n, '\n'));
    grew.notify_all();
    return n;
  }
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return c;
    const char one = traits_type::to_char_type(c);
    xsputn(&one, 1);
    return c;
  }
  bool WaitForLines(std::size_t count) {
    std::unique_lock lock(guard);
    return grew.wait_for(lock, std::chrono::seconds(20), [&] { return lines >= count; });
  }
};

// A request that names no data file finds it where it is when its group
// is read: a file put in the first folder after one group is the one the
// next group uses, on every thread that answered the first group too.
TEST(BatchRun, TheDataFileIsSearchedForAgainForEveryGroup) {
  constexpr std::size_t kLines = 200;  // enough for every thread to answer some
  std::string group;
  for (std::size_t i = 0; i < kLines; ++i) group += "{\"task\":\"noise\"}\n";
  for (const int jobs : {1, 4}) {
    SCOPED_TRACE(jobs);
    const std::string first = MakeTempDir();
    const std::string second = MakeTempDir();
    AllTasksFixture().WriteTo(second + "/kf86v.dat");
    BatchHandler handler;
    handler.dataFileFolders = {first, second};
    WatchedOutput output;
    std::ostream out(&output);
    GroupedInput input;
    input.groups = {group, group};
    input.beforeGroup = [&](std::size_t g) {
      if (g == 0) return;
      ASSERT_TRUE(output.WaitForLines(kLines));
      AllTasksFixture().FirstRecords(10).WriteTo(first + "/kf86v.dat");  // found first, refused with 100
    };
    std::istream in(&input);
    BatchRunStatus status;
    RunBatchStream(handler, in, "", out, status, jobs);
    std::istringstream answers(output.text);
    std::string line;
    std::size_t n = 0;
    for (; std::getline(answers, line); ++n) {
      const nlohmann::json answer = nlohmann::json::parse(line);
      if (n < kLines) {
        EXPECT_EQ(answer.value("calcError", -1), 0) << "line " << n + 1 << ": " << line;
      } else {
        EXPECT_EQ(answer.value("fatal", -1), 100) << "line " << n + 1 << ": " << line;
      }
    }
    EXPECT_EQ(n, 2 * kLines);
  }
}

TEST(BatchRun, AnOutputThatFailsStopsTheRun) {
  // More than the few groups and the piece of input read ahead.
  std::string input;
  for (int i = 0; i < 30000; ++i) input += "{\"task\":\"glide\"}\n";
  for (const int jobs : {1, 4}) {
    for (const std::size_t room : {std::size_t{0}, std::size_t{5000}}) {
      FullDevice device(room);
      std::ostream out(&device);
      BatchHandler handler;
      BatchRunStatus status;
      std::istringstream in(input);
      RunBatchStream(handler, in, "", out, status, jobs);
      EXPECT_TRUE(status.writeFailed) << room;
      EXPECT_EQ(status.writeErrno, ENOSPC) << room;
      EXPECT_EQ(device.taken.size(), room);
      // Stopped soon after the first group that could not be written, not
      // at the end.
      EXPECT_GT(in.rdbuf()->in_avail(), 0) << room << " on " << jobs;
    }
  }
}

}  // namespace

namespace {

// The lines as the reader gives them: CR LF and a last line without its
// end, a line of exactly the limit, and longer ones cut at it and skipped to
// their end (also at the end of the input).
TEST(LineReader, LinesAreCutAtTheLimitAndTheRestSkipped) {
  const std::string limit(kLongestLine, 'a');
  const std::string longer = std::string(kLongestLine, 'b') + "tail";
  const std::string input = "one\r\ntwo\n\n" + limit + "\n" + longer + "\nthree\n" + longer + "x" + longer;
  std::istringstream in(input);
  LineReader reader(in);
  const std::pair<LineRead, std::string> expected[] = {
      {LineRead::kLine, "one"},
      {LineRead::kLine, "two"},
      {LineRead::kLine, ""},
      {LineRead::kLine, limit},
      {LineRead::kTooLong, std::string(kLongestLine, 'b')},
      {LineRead::kLine, "three"},
      {LineRead::kTooLong, std::string(kLongestLine, 'b')},
      {LineRead::kEnd, ""},
  };
  for (const auto& [kind, text] : expected) {
    std::string_view line;
    const LineRead read = reader.Next(line);
    ASSERT_EQ(read, kind) << text.substr(0, 10);
    if (kind != LineRead::kEnd) {
      EXPECT_EQ(line, text);
    }
  }
}

}  // namespace
