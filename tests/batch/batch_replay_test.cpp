// The journal of the batch program and its replay: a journal made on the
// bundled data replays as the same on it, and on a data file with one record
// changed exactly the calculations that read that record change.
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "batch/batch_record.h"
#include "batch/batch_replay.h"
#include "batch/line_reader.h"
#include "batch/request_handler.h"
#include "fixture_file.h"
#include "nomogram/data_layout.h"
#include "nomogram/real48.h"
#include "platform/files/sha256.h"

namespace {

using nlohmann::json;

const std::string kData = PERFCALC_BUNDLED_DATA;

// Takeoffs, landings (one at an alternate airfield, the one task that reads
// the alternate airfield's distance) and both noise tasks.
const std::vector<std::string> kRequests = {
    R"({"task":"takeoff","runwayHeading":60,"windDirection":90,"windSpeed":5})",
    R"({"task":"takeoff","headWind":-3,"crossWind":4,"airTemperature":25,"obstaclePresent":1})",
    R"({"task":"landing","runwayState":4,"frictionCoefficient":0.5})",
    R"({"task":"landing","alternateAirfield":1,"runwayLength":2000,"airTemperature":30})",
    R"({"task":"noise","noiseTakeoffMass":200})",
    R"({"task":"noiseLimit","setNoiseLevel":95})",
};

// The journal the batch program writes for the requests.
std::string JournalOf(const std::vector<std::string>& requests) {
  BatchHandler handler;
  handler.record.journalPath = "unused";  // the lines are taken from the answers
  handler.record.version = "test";
  std::string journal;
  for (const std::string& request : requests) {
    std::string line = request;
    line.insert(line.size() - 1, ",\"dataFile\":\"" + kData + "\"");
    const LineAnswer answer = HandleRequestLine(handler, line, {"", 1});
    EXPECT_FALSE(answer.journalLine.empty()) << answer.json;
    journal += answer.journalLine + "\n";
  }
  return journal;
}

// The bundled file with one record scaled.
std::string DataWithRecordScaled(int record, double factor) {
  std::ifstream in(kData, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Real48Bytes old{};
  std::copy_n(bytes.begin() + (record - 1) * 6, 6, old.begin());
  const Real48Bytes changed = *EncodeReal48(DecodeReal48(old) * factor);
  std::copy(changed.begin(), changed.end(), bytes.begin() + (record - 1) * 6);
  const std::string path = MakeTempDir() + "/changed.dat";
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

struct Replayed {
  int status = 0;
  std::vector<json> lines;  // the summary last
};

Replayed Replay(const std::string& journal, const std::string& dataFile, int jobs = 1, std::string* text = nullptr) {
  std::istringstream in(journal);
  std::ostringstream out, err;
  BatchHandler handler;
  Replayed replayed;
  replayed.status = ReplayJournalStream(handler, in, {"journal", dataFile, "test", &out, &err, jobs});
  if (text != nullptr) *text = out.str();
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) replayed.lines.push_back(json::parse(line));
  return replayed;
}

TEST(Replay, TheSameDataGivesTheSameResults) {
  const Replayed replayed = Replay(JournalOf(kRequests), "");
  ASSERT_EQ(replayed.lines.size(), kRequests.size() + 1);
  for (std::size_t i = 0; i < kRequests.size(); ++i) EXPECT_EQ(replayed.lines[i]["status"], "same") << i;
  EXPECT_EQ(replayed.lines.back()["summary"]["same"], kRequests.size());
  EXPECT_EQ(replayed.status, kExitOk);
}

TEST(Replay, ARecordChangedChangesExactlyTheCalculationsThatReadIt) {
  // The slope of the alternate airfield's distance line (its first record is 0).
  const std::string changed = DataWithRecordScaled(kAlternateDistanceRecords + 1, 1.05);
  const Replayed replayed = Replay(JournalOf(kRequests), changed);
  ASSERT_EQ(replayed.lines.size(), kRequests.size() + 1);
  for (std::size_t i = 0; i < kRequests.size(); ++i)
    EXPECT_EQ(replayed.lines[i]["status"], i == 3 ? "changed" : "same") << i << replayed.lines[i];
  const json& changes = replayed.lines[3]["changes"];
  ASSERT_TRUE(changes.contains("maxLandingMass")) << changes;
  const json& mass = changes["maxLandingMass"];
  EXPECT_DOUBLE_EQ(mass["absolute"].get<double>(), mass["now"].get<double>() - mass["was"].get<double>());
  EXPECT_DOUBLE_EQ(mass["relative"].get<double>(), mass["absolute"].get<double>() / mass["was"].get<double>());
  const json& summary = replayed.lines.back()["summary"];
  EXPECT_EQ(summary["changed"], 1);
  EXPECT_EQ(summary["same"], kRequests.size() - 1);
  EXPECT_EQ(summary["largest"]["maxLandingMass"]["line"], 4);
  EXPECT_EQ(replayed.status, kExitReplayChanged);
}

TEST(Replay, LinesThatCannotBeComputedAgainAreFailedNotSame) {
  const std::string journal = JournalOf({kRequests[0]}) + "not json\n{\"results\":{}}\n" +
                              R"({"task":"table","written":{"path":"t.txt","sha256":""}})" + "\n\n";
  const Replayed missingData = Replay(journal, MakeTempDir() + "/none.dat");
  ASSERT_EQ(missingData.lines.size(), 5u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(missingData.lines[i]["status"], "failed") << missingData.lines[i];
  EXPECT_EQ(missingData.lines[3]["status"], "skipped");
  EXPECT_EQ(missingData.lines.back()["summary"],
            json::parse(R"({"lines":3,"same":0,"changed":0,"failed":3,"skipped":1,"largest":{}})"));
  EXPECT_EQ(missingData.status, kExitReplayChanged);
}

// Lines over several groups, computed on many threads, answer as on one:
// in journal order, the same counts, and of equal changes the first line's
// kept as the largest.
TEST(Replay, ManyThreadsAnswerAsOneInJournalOrder) {
  const std::string once = JournalOf(kRequests) + "not json\n\n";
  std::string journal;
  for (int i = 0; i < 400; ++i) journal += once;  // about 3,000 lines
  const std::string changed = DataWithRecordScaled(kAlternateDistanceRecords + 1, 1.05);
  std::string oneThread, fourThreads;
  const Replayed one = Replay(journal, changed, 1, &oneThread);
  const Replayed four = Replay(journal, changed, 4, &fourThreads);
  EXPECT_EQ(fourThreads, oneThread);
  const json& summary = four.lines.back()["summary"];
  EXPECT_EQ(summary["lines"], 400 * 7);
  EXPECT_EQ(summary["changed"], 400);
  EXPECT_EQ(summary["failed"], 400);
  EXPECT_EQ(summary["largest"]["maxLandingMass"]["line"], 4);
  EXPECT_EQ(four.lines[8]["line"], 10);  // the blank line 9 has no answer
  EXPECT_EQ(four.status, kExitReplayChanged);
  EXPECT_EQ(one.status, four.status);
}

// A line longer than the longest line read fails alone; the next is replayed.
TEST(Replay, ALineTooLongFailsAlone) {
  const std::string tooLong = "{\"note\":\"" + std::string(kLongestLine, 'x') + "\"}\n";
  const Replayed replayed = Replay(tooLong + JournalOf({kRequests[0]}), "");
  ASSERT_EQ(replayed.lines.size(), 3u);
  EXPECT_EQ(replayed.lines[0]["status"], "failed");
  EXPECT_EQ(replayed.lines[0]["reason"], "the line is longer than 1 MiB");
  EXPECT_EQ(replayed.lines[1]["status"], "same") << replayed.lines[1];
  EXPECT_EQ(replayed.lines[1]["line"], 2);
}

TEST(Replay, StringsWithEscapedQuotesAndBackslashesAreSkippedWhole) {
  // A field before the request whose text holds a quote, a brace and a
  // comma escaped, and ends with an escaped backslash.
  std::string line = JournalOf({kRequests[0]});
  line.insert(1, R"("note":"a\"},\\\\","more":"\\\"",)");
  const Replayed replayed = Replay(line, "");
  ASSERT_EQ(replayed.lines.size(), 2u);
  EXPECT_EQ(replayed.lines[0]["status"], "same") << replayed.lines[0];
}

TEST(BatchJournal, TablesAndSheetsAnsweredWriteNoLine) {
  for (const BatchTask task : {BatchTask::kTable, BatchTask::kAirfieldTable}) {
    BatchRequest request;
    request.task = task;
    EXPECT_TRUE(BatchJournalLine({}, request, BatchAnswer{}, {}).empty()) << TaskName(task);
  }
}

TEST(BatchIdentity, NamesTheProgramVersionAndTheDataFileRead) {
  std::ifstream in(kData, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  BatchHandler handler;
  handler.record.version = "9.9";
  const std::string request = R"({"task":"noise","dataFile":")" + kData + "\"";
  const json asked = json::parse(HandleRequestLine(handler, request + R"(,"identity":true})", {"", 1}).json);
  EXPECT_EQ(asked["identity"]["program"], "perfcalc_batch");
  EXPECT_EQ(asked["identity"]["version"], "9.9");
  EXPECT_EQ(asked["identity"]["sha256"], Sha256Hex(bytes));
  EXPECT_FALSE(json::parse(HandleRequestLine(handler, request + "}", {"", 1}).json).contains("identity"));
  handler.record.identity = true;  // --identity
  EXPECT_TRUE(json::parse(HandleRequestLine(handler, request + "}", {"", 1}).json).contains("identity"));
}

}  // namespace
