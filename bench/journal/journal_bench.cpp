// What the journal costs. A takeoff from the menu's keys to the speeds on
// the bundled data file with the real calculations, journalled and not, one
// after the other in every iteration (the ratio is the figure to keep under
// 1.05); and the replay of a journal of takeoffs against the batch program
// answering the same requests, on one thread and on every processor.
#include <benchmark/benchmark.h>

#include "../support/against_baseline.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "batch/batch_options.h"
#include "batch/batch_replay.h"
#include "batch/batch_run.h"
#include "platform/screen/scripted_keys.h"
#include "shell/main_menu.h"

namespace {

std::string ScratchFolder() {
  std::string dir = (std::filesystem::temp_directory_path() / "perfcalc-journal-bench-XXXXXX").string();
  if (mkdtemp(dir.data()) == nullptr) std::abort();
  static const std::string removeAtExit = dir;
  std::atexit([] { std::filesystem::remove_all(removeAtExit); });
  return dir;
}

// Item 1, a takeoff on runway 3000 with clearway 400, everything else as
// offered, the mass offered; Esc, then item 6 ends the menu.
void TakeoffFromTheKeys(const ShellSetup& setup) {
  ScriptedKeys keys;
  keys.Type("1\r" "\r3000\r\r400\r\r\r\r\r" "\r" "\r\r\r\r" "\r" "\x1b" "6\r");
  TextUi ui(keys);
  RunMainMenu(ui, setup);
}

void TakeoffJournalledAgainstNot(benchmark::State& state) {
  const std::string dir = ScratchFolder();
  ShellSetup plain;
  plain.data.path = PERFCALC_DATA_FILE;
  plain.protocolPath = dir + "/text86";
  ShellSetup journalled = plain;
  journalled.journal.path = dir + "/journal.jsonl";
  TimeAgainstBaseline(
      state, "journalled", [&] { TakeoffFromTheKeys(journalled); }, "plain", [&] { TakeoffFromTheKeys(plain); },
      kMicroseconds);
}

// The same takeoffs as a journal of them and as the requests the journal
// holds: what a replay computes again, and what the batch program computes
// when it is given the same calculations.
struct Takeoffs {
  std::string requests;
  std::string journal;
};

Takeoffs MakeTakeoffs(int count) {
  Takeoffs made;
  BatchHandler handler;
  handler.record.journalPath = "unused";  // the lines are taken from the answers
  for (int i = 0; i < count; ++i) {
    const std::string request = R"({"task":"takeoff","protocol":false,"airTemperature":)" +
                                std::to_string(-20 + i % 50) + R"(,"dataFile":")" PERFCALC_DATA_FILE "\"}";
    const std::string line = HandleRequestLine(handler, request, {"", i + 1}).journalLine;
    made.journal += line + "\n";
    made.requests += nlohmann::json::parse(line)["request"].dump() + "\n";
  }
  return made;
}

// The replay of a journal against the batch program answering the requests
// it holds, both on `jobs` threads: one, and one per processor as
// perfcalc_batch runs by default.
void ReplayAgainstBatchOn(benchmark::State& state, int jobs) {
  const Takeoffs takeoffs = MakeTakeoffs(2000);
  TimeAgainstBaseline(
      state, "replay",
      [&] {
        std::istringstream in(takeoffs.journal);
        std::ostringstream out, err;
        BatchHandler handler;
        ReplayJournalStream(handler, in, {"journal", "", "bench", &out, &err, jobs});
      },
      "batch",
      [&] {
        std::istringstream in(takeoffs.requests);
        std::ostringstream out;
        BatchHandler handler;
        BatchRunStatus status;
        RunBatchStream(handler, in, "", out, status, jobs);
      },
      kMilliseconds);
}

void ReplayAgainstBatch(benchmark::State& state) { ReplayAgainstBatchOn(state, 1); }
void ReplayAgainstBatchOnEveryProcessor(benchmark::State& state) { ReplayAgainstBatchOn(state, DefaultJobs()); }

}  // namespace

BENCHMARK(TakeoffJournalledAgainstNot)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(ReplayAgainstBatch)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ReplayAgainstBatchOnEveryProcessor)->UseManualTime()->Unit(benchmark::kMillisecond);
