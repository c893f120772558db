#include "batch/batch_run.h"

#include <cerrno>
#include <vector>

#include "batch/batch_answer.h"
#include "batch/line_pipeline.h"

namespace {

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
bool WriteAnswers(const LinesRead& group, const std::vector<LineAnswer>& answers, const std::string& journalPath,
                  std::ostream& out, BatchRunStatus& status) {
  for (const LineAnswer& answer : answers) {
    if (answer.journalLine.empty() || status.journalFailed) continue;
    // A journal that cannot be written is said once; the answers go on.
    if (const JournalWriteResult journal = AppendJournalLine(journalPath, answer.journalLine); !journal.written) {
      status.journalFailed = true;
      status.journalError = journal.error;
    }
  }
  errno = 0;
  for (const LineAnswer& answer : answers) {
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

// The batch program's lines: each a request, answered with its results.
struct RequestWork {
  using Answer = LineAnswer;
  // A table's answer holds a whole printable table.
  static constexpr std::size_t kTableAnswerRoom = 64 * 1024;
  std::ostream& out;
  BatchRunStatus& status;  // the writing thread's until the end
  std::string journalPath;

  static std::size_t BudgetOf(std::string_view line) {
    const bool mayBeTable = line.find("\"table\"") != std::string_view::npos;
    return 3 * line.size() + (mayBeTable ? kTableAnswerRoom : kAnswerRoom);
  }

  // Parses, computes and formats the line; its answer ends with the line
  // end, ready to be written.
  LineAnswer AnswerLine(const GroupLine& line, LineContext& context) const {
    BatchHandler& handler = context.setting.handler;
    LineAnswer answer = AnswerWithoutEndingTheRun(line.place, [&] {
      PreparedLine prepared = line.cut ? ParseLongLine(line.text, line.place)
                                       : ParseRequestLine(line.text, line.place, handler.protocol, &handler.runways);
      AttachGroupDataFile(context, prepared);
      return AnswerPreparedLine(handler.calculations, prepared, &handler.record);
    });
    if (!answer.json.empty()) answer.json += '\n';
    return answer;
  }

  bool WriteGroup(const LinesRead& group, const std::vector<LineAnswer>& answers) {
    return WriteAnswers(group, answers, journalPath, out, status);
  }
};

}  // namespace

void RunBatchStream(BatchHandler& handler, std::istream& in, std::string_view sourceName, std::ostream& out,
                    BatchRunStatus& status, int jobs) {
  LineReader reader(in);
  LineSetting setting{handler, sourceName, {}};
  RequestWork work{out, status, handler.record.journalPath};
  RunLines(reader, work, setting, jobs);
  if (status.writeFailed) return;
  if (in.bad()) status.readFailed = true;
  errno = 0;
  out.flush();
  WentOut(out, status);
}
