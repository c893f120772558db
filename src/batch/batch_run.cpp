#include "batch/batch_run.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <string>
#include <thread>
#include <vector>

namespace {

bool InputWaiting(std::istream& in) { return in.rdbuf()->in_avail() > 0; }

// Reads the next group: one line (waiting for it if need be), then as many
// more as the input already holds.
void ReadGroup(std::istream& in, std::vector<std::string>& lines) {
  lines.clear();
  std::string line;
  while (static_cast<int>(lines.size()) < kLinesPerGroup && std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();  // CR LF files
    lines.push_back(std::move(line));
    if (!InputWaiting(in)) break;
  }
}

// Runs work(i) for every i below count, shared out among up to `jobs`
// threads (the calculations keep no state, so lines are independent).
template <typename Work>
void ForEachLine(std::size_t count, int jobs, const Work& work) {
  const int threads = std::min<int>(jobs, static_cast<int>(count));
  if (threads <= 1) {
    for (std::size_t i = 0; i < count; ++i) work(i);
    return;
  }
  std::atomic<std::size_t> next{0};
  auto share = [&] {
    for (std::size_t i = next++; i < count; i = next++) work(i);
  };
  std::vector<std::thread> pool;
  for (int t = 1; t < threads; ++t) pool.emplace_back(share);
  share();
  for (std::thread& thread : pool) thread.join();
}

// Whether everything written so far went out; a failure is noted with its
// errno (the caller clears errno before the writes).
bool WentOut(const std::ostream& out, BatchRunStatus& status) {
  if (out) return true;
  status.writeFailed = true;
  if (status.writeErrno == 0) status.writeErrno = errno;
  return false;
}

// Flushes the output and tells whether everything written so far went out.
bool FlushedWell(std::ostream& out, BatchRunStatus& status) {
  if (out) {
    errno = 0;
    out.flush();
  }
  return WentOut(out, status);
}

}  // namespace

void RunBatchStream(BatchHandler& handler, std::istream& in, std::string_view sourceName, std::ostream& out,
                    BatchRunStatus& status, int jobs) {
  std::vector<std::string> lines;
  std::vector<PreparedLine> prepared;
  std::vector<LineAnswer> answers;
  long lineNumber = 0;
  for (;;) {
    if (!InputWaiting(in) && !FlushedWell(out, status)) return;
    ReadGroup(in, lines);
    if (lines.empty()) break;
    const long firstNumber = lineNumber + 1;
    lineNumber += static_cast<long>(lines.size());
    prepared.resize(lines.size());
    answers.resize(lines.size());
    ForEachLine(lines.size(), jobs, [&](std::size_t i) {
      prepared[i] = ParseRequestLine(lines[i], {sourceName, firstNumber + static_cast<long>(i)}, handler.protocol,
                                     &handler.runways);
    });
    for (PreparedLine& line : prepared) AttachDataFile(handler, line);
    ForEachLine(lines.size(), jobs,
                [&](std::size_t i) { answers[i] = AnswerPreparedLine(handler.calculations, prepared[i]); });
    errno = 0;
    for (const LineAnswer& answer : answers) {
      if (answer.error) status.anyLineError = true;
      if (answer.fatal) status.anyFatal = true;
      if (!answer.json.empty()) out << answer.json << '\n';
    }
    // A full buffer is written out while the answers go in; a failure
    // there shows in the stream's state.
    if (!WentOut(out, status)) return;
  }
  if (in.bad()) status.readFailed = true;
  FlushedWell(out, status);
}
