#pragma once
// The data file of each request of a group, found once for the group and
// computed with records of the thread's own.
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "batch/line_group.h"
#include "batch/request_handler.h"

// What every thread of a run shares: the handler (its data-file cache under
// cacheGuard) and the input's name for error answers (empty for standard
// input alone).
struct LineSetting {
  BatchHandler& handler;
  std::string_view sourceName;
  std::mutex cacheGuard;
};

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

// What a computing thread has at hand for a line of a group.
struct LineContext {
  LineSetting& setting;
  LinesRead& group;
  LastSource& last;
};

// Finds the data of a parsed request, as AttachDataFile does, through the
// group's files and the thread's last one.
void AttachGroupDataFile(LineContext& context, PreparedLine& prepared);
