#include "batch/batch_run.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "batch/batch_answer.h"
#include "batch/line_reader.h"

namespace {

// What a line's answer may take, for the group's budget: the line itself
// (an error answer quotes at most its id and a field name), and room for
// the results; a table's answer holds a whole printable table.
constexpr std::size_t kAnswerRoom = 4 * 1024;
constexpr std::size_t kTableAnswerRoom = 64 * 1024;

std::size_t BudgetOf(std::string_view line) {
  const bool mayBeTable = line.find("\"table\"") != std::string_view::npos;
  return 3 * line.size() + (mayBeTable ? kTableAnswerRoom : kAnswerRoom);
}

// The lines read at once, kept end to end in one text, and their answers.
struct LineGroup {
  struct Span {
    std::size_t offset = 0;
    std::size_t size = 0;
    bool cut = false;  // only the start of a line too long
  };
  std::string text;
  std::vector<Span> lines;
  std::vector<LineAnswer> answers;
  long firstNumber = 0;
  bool flushAfter = false;  // the input had nothing more waiting

  // The data of each file the group's requests name, looked at once for the
  // whole group: its lines were waiting at the same time.
  std::mutex sourcesGuard;
  std::unordered_map<std::string, NomogramSource> sources;

  std::uint64_t serial = 0;  // tells the groups of a run apart
  // Shared out among the threads.
  std::atomic<std::size_t> nextToTake{0};
  std::atomic<std::size_t> unfinished{0};

  std::string_view Line(std::size_t i) const { return std::string_view(text).substr(lines[i].offset, lines[i].size); }
};

// Reads the next group: one line (waiting for it if need be), then as many
// more as the input already holds, up to kLinesPerGroup lines and
// kGroupBudget bytes. Empty at the end of the input.
void ReadGroup(LineReader& reader, long& lineNumber, LineGroup& group) {
  group.firstNumber = lineNumber + 1;
  std::size_t budget = 0;
  std::string_view line;
  while (group.lines.size() < kLinesPerGroup && budget < kGroupBudget) {
    const LineRead read = reader.Next(line);
    if (read == LineRead::kEnd) break;
    ++lineNumber;
    group.lines.push_back({group.text.size(), line.size(), read == LineRead::kTooLong});
    group.text.append(line);
    budget += BudgetOf(line);
    if (!reader.Waiting()) {
      group.flushAfter = true;
      break;
    }
  }
  group.answers.resize(group.lines.size());
}

// The data file a thread used last, and in which group: most runs name one.
// The thread computes with records of its own, a copy of the shared ones:
// every calculation takes a reference to its records, and a count of
// references shared by all the threads would be written by all of them.
struct LastSource {
  std::uint64_t group = 0;
  std::string path;
  std::shared_ptr<const std::vector<double>> shared;  // the records the copy is of
  NomogramSource own;
  // Where the data file was found for requests that name none, searched
  // once a group: a file put in place meanwhile is found by the next group.
  std::uint64_t searchGroup = 0;  // groups count from 1
  std::string searchedPath;
  std::optional<std::string> brokenLinkTarget;  // the searched path is a link to nothing
};

// The data file of a request: the one it names, or the first found where the
// programs look for it (empty when none is).
const std::string& DataFilePathOf(const BatchHandler& handler, const BatchRequest& request, const LineGroup& group,
                                  LastSource& last) {
  if (request.dataFileGiven) return request.dataFile;
  if (last.searchGroup != group.serial) {
    last.searchGroup = group.serial;
    last.searchedPath = FindDataFile(handler.dataFileFolders);
    last.brokenLinkTarget = last.searchedPath.empty() ? std::nullopt : BrokenLinkTarget(last.searchedPath);
  }
  return last.searchedPath;
}

const NomogramSource& SourceFor(BatchHandler& handler, std::mutex& cacheGuard, LineGroup& group,
                                const std::string& path, LastSource& last) {
  if (last.group == group.serial && last.path == path) return last.own;
  NomogramSource source;
  bool known = false;
  {
    const std::lock_guard lock(group.sourcesGuard);
    if (auto found = group.sources.find(path); found != group.sources.end()) {
      source = found->second;
      known = true;
    }
  }
  if (!known) {
    {
      const std::lock_guard lock(cacheGuard);
      source = DataSourceFor(handler.dataFiles, path);
    }
    const std::lock_guard lock(group.sourcesGuard);
    source = group.sources.try_emplace(path, std::move(source)).first->second;
  }
  last.group = group.serial;
  last.path = path;
  if (!source.preloaded) {
    last.shared = nullptr;
    last.own.preloaded = nullptr;
  } else if (source.preloaded != last.shared) {
    last.shared = source.preloaded;
    last.own.preloaded = std::make_shared<const std::vector<double>>(*source.preloaded);
  }
  last.own.path = source.path;
  last.own.sha256 = source.sha256;
  last.own.absolutePath = source.absolutePath;
  return last.own;
}

// Parses, computes and formats line i of the group; its answer ends with
// the line end, ready to be written.
void AnswerLine(BatchHandler& handler, std::mutex& cacheGuard, LineGroup& group, std::size_t i,
                std::string_view sourceName, LastSource& last) {
  const LinePlace place{sourceName, group.firstNumber + static_cast<long>(i)};
  LineAnswer answer = AnswerWithoutEndingTheRun(place, [&] {
    PreparedLine prepared = group.lines[i].cut ? ParseLongLine(group.Line(i), place)
                                               : ParseRequestLine(group.Line(i), place, handler.protocol,
                                                                  &handler.runways);
    if (prepared.request) {
      const std::string& path = DataFilePathOf(handler, *prepared.request, group, last);
      if (path.empty())
        prepared.dataFileMissing = DataFileNotFoundInEnglish(handler.dataFileFolders);
      else if (!prepared.request->dataFileGiven && last.brokenLinkTarget)
        prepared.dataFileMissing = BrokenDataFileLinkInEnglish(handler.dataFileFolders, path, *last.brokenLinkTarget);
      else
        prepared.data = SourceFor(handler, cacheGuard, group, path, last);
    }
    return AnswerPreparedLine(handler.calculations, prepared, &handler.record);
  });
  if (!answer.json.empty()) answer.json += '\n';
  group.answers[i] = std::move(answer);
}

// Whether everything written so far went out; a failure is noted with its
// errno (the caller clears errno before the writes).
bool WentOut(const std::ostream& out, BatchRunStatus& status) {
  if (out) return true;
  status.writeFailed = true;
  if (status.writeErrno == 0) status.writeErrno = errno;
  return false;
}

// Writes the group's answers in order, and flushes when the input had
// nothing more waiting; false once the output has failed.
bool WriteGroup(const LineGroup& group, const std::string& journalPath, std::ostream& out, BatchRunStatus& status) {
  for (const LineAnswer& answer : group.answers) {
    if (answer.journalLine.empty() || status.journalFailed) continue;
    // A journal that cannot be written is said once; the answers go on.
    if (const JournalWriteResult journal = AppendJournalLine(journalPath, answer.journalLine); !journal.written) {
      status.journalFailed = true;
      status.journalError = journal.error;
    }
  }
  errno = 0;
  for (const LineAnswer& answer : group.answers) {
    if (answer.error) status.anyLineError = true;
    if (answer.fatal) status.anyFatal = true;
    out.write(answer.json.data(), static_cast<std::streamsize>(answer.json.size()));
  }
  // A full buffer is written out while the answers go in; a failure there
  // shows in the stream's state.
  if (!WentOut(out, status)) return false;
  if (group.flushAfter) {
    errno = 0;
    out.flush();
  }
  return WentOut(out, status);
}

// One thread: read a group, answer it, write it.
void RunOnOneThread(BatchHandler& handler, LineReader& reader, std::string_view sourceName, std::ostream& out,
                    BatchRunStatus& status) {
  std::mutex cacheGuard;
  LastSource last;
  long lineNumber = 0;
  for (std::uint64_t serial = 1;; ++serial) {
    LineGroup group;
    group.serial = serial;
    ReadGroup(reader, lineNumber, group);
    if (group.lines.empty()) return;
    for (std::size_t i = 0; i < group.lines.size(); ++i) AnswerLine(handler, cacheGuard, group, i, sourceName, last);
    if (!WriteGroup(group, handler.record.journalPath, out, status)) return;
  }
}

// Many threads: this one reads the groups, `jobs` threads answer their lines
// and one more writes the answers, group after group in input order, so
// that reading and writing go on while the lines are computed. At most
// kGroupsAtOnce groups wait to be answered or written at a time.
class Pipeline {
 public:
  Pipeline(BatchHandler& handler, std::string_view sourceName, std::ostream& out, BatchRunStatus& status)
      : handler_(handler), sourceName_(sourceName), out_(out), status_(status) {}

  void Run(LineReader& reader, int jobs) {
    std::vector<std::thread> threads;
    threads.reserve(static_cast<std::size_t>(jobs) + 1);
    for (int t = 0; t < jobs; ++t) threads.emplace_back([this] { Answer(); });
    threads.emplace_back([this] { Write(); });
    long lineNumber = 0;
    for (std::uint64_t serial = 1;; ++serial) {
      auto group = std::make_shared<LineGroup>();
      group->serial = serial;
      ReadGroup(reader, lineNumber, *group);
      if (group->lines.empty()) break;
      group->unfinished = group->lines.size();
      std::unique_lock lock(guard_);
      roomFree_.wait(lock, [this] { return groups_.size() < kGroupsAtOnce || stopped_; });
      if (stopped_) break;
      groups_.push_back(std::move(group));
      groupsPushed_.fetch_add(1);
      lock.unlock();
      workWaiting_.notify_all();
    }
    {
      const std::lock_guard lock(guard_);
      inputEnded_ = true;
    }
    workWaiting_.notify_all();
    groupDone_.notify_all();
    for (std::thread& thread : threads) thread.join();
  }

 private:
  // Lines taken at once by a thread: few enough that the threads end a
  // group together.
  static constexpr std::size_t kLinesTaken = 4;
  // How often a thread without work looks for the next group before it
  // sleeps (each look gives the processor away once).
  static constexpr int kLooksBeforeSleeping = 2000;

  // The first group with lines not yet taken; null once the run is over.
  std::shared_ptr<LineGroup> GroupToAnswer() {
    std::unique_lock lock(guard_);
    for (;;) {
      for (const auto& group : groups_)
        if (group->nextToTake.load() < group->lines.size()) return group;
      if (inputEnded_ || stopped_) return nullptr;
      // The next group usually comes within a fraction of a millisecond:
      // look for it a little while before sleeping, so that the reading
      // thread does not spend its time waking every thread for every group.
      const std::uint64_t seen = groupsPushed_.load();
      lock.unlock();
      for (int look = 0;
           look < kLooksBeforeSleeping && groupsPushed_.load() == seen && !inputEnded_ && !stopped_; ++look)
        std::this_thread::yield();
      lock.lock();
      workWaiting_.wait(lock, [&] { return groupsPushed_.load() != seen || inputEnded_ || stopped_; });
    }
  }

  void Answer() {
    LastSource last;
    while (const std::shared_ptr<LineGroup> group = GroupToAnswer()) {
      const std::size_t count = group->lines.size();
      for (;;) {
        const std::size_t first = group->nextToTake.fetch_add(kLinesTaken);
        if (first >= count) break;
        const std::size_t end = std::min(first + kLinesTaken, count);
        for (std::size_t i = first; i < end; ++i) AnswerLine(handler_, cacheGuard_, *group, i, sourceName_, last);
        if (group->unfinished.fetch_sub(end - first) == end - first) {
          const std::lock_guard lock(guard_);  // the writer is waiting or about to look
          groupDone_.notify_all();
        }
      }
    }
  }

  void Write() {
    std::unique_lock lock(guard_);
    for (;;) {
      groupDone_.wait(lock, [this] {
        return (!groups_.empty() && groups_.front()->unfinished.load() == 0) || (inputEnded_ && groups_.empty());
      });
      if (groups_.empty()) return;
      const std::shared_ptr<LineGroup> group = std::move(groups_.front());
      groups_.pop_front();
      lock.unlock();
      roomFree_.notify_all();
      const bool written = WriteGroup(*group, handler_.record.journalPath, out_, status_);
      lock.lock();
      if (!written) {
        stopped_ = true;
        roomFree_.notify_all();
        workWaiting_.notify_all();
        return;
      }
    }
  }

  BatchHandler& handler_;
  std::string_view sourceName_;
  std::ostream& out_;
  BatchRunStatus& status_;  // the writing thread's until the end

  std::mutex cacheGuard_;  // the handler's data-file cache
  std::mutex guard_;       // everything below
  std::condition_variable workWaiting_, groupDone_, roomFree_;
  std::deque<std::shared_ptr<LineGroup>> groups_;  // read and not yet written, in input order
  // Changed under guard_; atomic because a thread looking for work reads
  // them without it too.
  std::atomic<bool> inputEnded_{false};
  std::atomic<bool> stopped_{false};  // the output failed
  std::atomic<std::uint64_t> groupsPushed_{0};
};

}  // namespace

void RunBatchStream(BatchHandler& handler, std::istream& in, std::string_view sourceName, std::ostream& out,
                    BatchRunStatus& status, int jobs) {
  LineReader reader(in);
  if (jobs <= 1)
    RunOnOneThread(handler, reader, sourceName, out, status);
  else
    Pipeline(handler, sourceName, out, status).Run(reader, jobs);
  if (status.writeFailed) return;
  if (in.bad()) status.readFailed = true;
  errno = 0;
  out.flush();
  WentOut(out, status);
}
