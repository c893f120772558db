#include "batch/batch_run.h"

#include <string>

void RunBatchStream(BatchHandler& handler, std::istream& in, std::string_view sourceName, std::ostream& out,
                    BatchRunStatus& status) {
  std::string line;
  std::string where;
  for (long lineNumber = 1;; ++lineNumber) {
    if (in.rdbuf()->in_avail() <= 0) out.flush();
    if (!std::getline(in, line)) break;
    if (!line.empty() && line.back() == '\r') line.pop_back();  // CR LF files
    where = sourceName.empty() ? "line " : std::string(sourceName) + " line ";
    where += std::to_string(lineNumber);
    const LineAnswer answer = HandleRequestLine(handler, line, where);
    if (answer.error) status.anyLineError = true;
    if (!answer.json.empty()) out << answer.json << '\n';
  }
  if (in.bad()) status.readFailed = true;
  out.flush();
}
