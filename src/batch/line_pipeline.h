#pragma once
// The reading loop the batch program's requests and the replay of a journal
// share: lines already waiting in the input are taken in groups of up to
// kLinesPerGroup lines and kGroupBudget bytes (each line counting what the
// work says it and its answer may take), and computed on `jobs` threads;
// answers still go out in input order. At most kGroupsAtOnce groups are
// held at a time, so the lines and answers in memory stay under about
// (kGroupsAtOnce + 2) x (kGroupBudget + 3 x kLongestLine) whatever the input:
// the groups waiting, the one being read and the one being written.
//
// What a line's answer is and where the answers go is the work's own: a
// type with an `Answer`, a `BudgetOf` a line, an `AnswerLine` that any
// computing thread may call at once, and a `WriteGroup` that the writing
// thread calls group after group in input order.
#include <algorithm>
#include <atomic>
#include <concepts>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "batch/group_data_files.h"
#include "batch/line_group.h"
#include "batch/line_reader.h"

template <typename Work>
concept LineWork = requires(const Work& work, Work& writer, const GroupLine& line, LineContext& context,
                            const std::vector<typename Work::Answer>& answers, const LinesRead& group) {
  { Work::BudgetOf(line.text) } -> std::same_as<std::size_t>;
  { work.AnswerLine(line, context) } -> std::same_as<typename Work::Answer>;
  { writer.WriteGroup(group, answers) } -> std::same_as<bool>;  // false: the output failed, the run stops
};

template <LineWork Work>
struct LineGroup {
  LinesRead read;
  std::vector<typename Work::Answer> answers;
  // Shared out among the threads.
  std::atomic<std::size_t> nextToTake{0};
  std::atomic<std::size_t> unfinished{0};
};

template <LineWork Work>
void AnswerGroupLine(const Work& work, LineGroup<Work>& group, std::size_t i, LineContext& context) {
  const GroupLine line{group.read.Line(i), {context.setting.sourceName, group.read.firstNumber + static_cast<long>(i)},
                       group.read.lines[i].cut};
  group.answers[i] = work.AnswerLine(line, context);
}

// One thread: read a group, answer it, write it.
template <LineWork Work>
void RunLinesOnOneThread(LineReader& reader, Work& work, LineSetting& setting) {
  LastSource last;
  long lineNumber = 0;
  LineGroup<Work> group;
  for (std::uint64_t serial = 1;; ++serial) {
    group.read.Clear();
    group.read.serial = serial;
    ReadGroup(reader, lineNumber, group.read, &Work::BudgetOf);
    if (group.read.lines.empty()) return;
    group.answers.resize(group.read.lines.size());
    LineContext context{setting, group.read, last};
    for (std::size_t i = 0; i < group.read.lines.size(); ++i) AnswerGroupLine(work, group, i, context);
    if (!work.WriteGroup(group.read, group.answers)) return;
  }
}

// Many threads: this one reads the groups, `jobs` threads answer their lines
// and one more writes the answers, group after group in input order, so
// that reading and writing go on while the lines are computed.
template <LineWork Work>
class LinePipeline {
 public:
  LinePipeline(Work& work, LineSetting& setting) : work_(work), setting_(setting) {}

  void Run(LineReader& reader, int jobs) {
    std::vector<std::thread> threads;
    threads.reserve(static_cast<std::size_t>(jobs) + 1);
    for (int t = 0; t < jobs; ++t) threads.emplace_back([this] { Answer(); });
    threads.emplace_back([this] { Write(); });
    long lineNumber = 0;
    for (std::uint64_t serial = 1;; ++serial) {
      std::shared_ptr<Group> group = SpareGroup();
      group->read.serial = serial;
      ReadGroup(reader, lineNumber, group->read, &Work::BudgetOf);
      if (group->read.lines.empty()) break;
      group->answers.resize(group->read.lines.size());
      group->unfinished = group->read.lines.size();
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
  using Group = LineGroup<Work>;
  // Lines taken at once by a thread: few enough that the threads end a
  // group together.
  static constexpr std::size_t kLinesTaken = 4;
  // How often a thread without work looks for the next group before it
  // sleeps (each look gives the processor away once).
  static constexpr int kLooksBeforeSleeping = 2000;

  // A new group, its text in the memory of one written already: a text
  // grown line by line would be copied as it grew, into fresh pages each
  // time. (Only the text is taken over: a thread may still hold the group
  // written, to find it has no lines left.)
  std::shared_ptr<Group> SpareGroup() {
    auto group = std::make_shared<Group>();
    const std::lock_guard lock(guard_);
    if (!spareTexts_.empty()) {
      group->read.text = std::move(spareTexts_.back());
      spareTexts_.pop_back();
      group->read.text.clear();
    }
    return group;
  }

  // The first group with lines not yet taken; null once the run is over.
  std::shared_ptr<Group> GroupToAnswer() {
    std::unique_lock lock(guard_);
    for (;;) {
      for (const auto& group : groups_)
        if (group->nextToTake.load() < group->read.lines.size()) return group;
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
    while (const std::shared_ptr<Group> group = GroupToAnswer()) {
      LineContext context{setting_, group->read, last};
      const std::size_t count = group->read.lines.size();
      for (;;) {
        const std::size_t first = group->nextToTake.fetch_add(kLinesTaken);
        if (first >= count) break;
        const std::size_t end = std::min(first + kLinesTaken, count);
        for (std::size_t i = first; i < end; ++i) AnswerGroupLine(std::as_const(work_), *group, i, context);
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
      const std::shared_ptr<Group> group = std::move(groups_.front());
      groups_.pop_front();
      lock.unlock();
      roomFree_.notify_all();
      const bool written = work_.WriteGroup(group->read, group->answers);
      lock.lock();
      spareTexts_.push_back(std::move(group->read.text));
      if (!written) {
        stopped_ = true;
        roomFree_.notify_all();
        workWaiting_.notify_all();
        return;
      }
    }
  }

  Work& work_;  // its WriteGroup the writing thread's alone
  LineSetting& setting_;

  std::mutex guard_;  // everything below
  std::condition_variable workWaiting_, groupDone_, roomFree_;
  std::deque<std::shared_ptr<Group>> groups_;  // read and not yet written, in input order
  std::vector<std::string> spareTexts_;  // of groups written, to be read into again
  // Changed under guard_; atomic because a thread looking for work reads
  // them without it too.
  std::atomic<bool> inputEnded_{false};
  std::atomic<bool> stopped_{false};  // the output failed
  std::atomic<std::uint64_t> groupsPushed_{0};
};

// Every line of the reader through the work, on `jobs` threads.
template <LineWork Work>
void RunLines(LineReader& reader, Work& work, LineSetting& setting, int jobs) {
  if (jobs <= 1)
    RunLinesOnOneThread(reader, work, setting);
  else
    LinePipeline<Work>(work, setting).Run(reader, jobs);
}
