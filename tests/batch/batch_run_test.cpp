// The reading loop's outcome: which kinds of answer were given, and an
// output that fails.
#include <gtest/gtest.h>

#include <cerrno>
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
    handler.calculations.noiseLimitedTakeoff = [](const NomogramSource&, double, double, double, double, double,
                                                  double, std::uint8_t, double) -> NoiseLimitedResult {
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
