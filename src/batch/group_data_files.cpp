/*
 * Gives each parsed request of a group its data source, or the message that no usable file was
 * found. A path is looked for in the thread's last source, then in the group's map, then in the
 * handler's cache, so a thread that stays with one file takes no lock.
 */
#include "batch/group_data_files.h"

#include "batch/batch_answer.h"
#include "nomogram/data_file_search.h"

namespace {

// The data file of a request: the one it names, or the first found where the
// programs look for it (empty when none is).
const std::string& DataFilePathOf(const BatchHandler& handler, const BatchRequest& request, const LinesRead& group,
                                  LastSource& last) {
  if (request.dataFileGiven) return request.dataFile;
  // Serials count from 1 and searchGroup starts at 0, so a thread's first request without a file
  // always searches.
  if (last.searchGroup != group.serial) {
    last.searchGroup = group.serial;
    last.searchedPath = FindDataFile(handler.dataFileFolders);
    last.brokenLinkTarget = last.searchedPath.empty() ? std::nullopt : BrokenLinkTarget(last.searchedPath);
  }
  return last.searchedPath;
}

// The group's source of the file, read through the handler's cache the first
// time the group names it.
NomogramSource GroupSourceOf(LineContext& context, const std::string& path) {
  LinesRead& group = context.group;
  {
    const std::lock_guard lock(group.sourcesGuard);
    if (auto found = group.sources.find(path); found != group.sources.end()) return found->second;
  }
  // The group's lock is not held while the file is read, so other threads can still fetch sources
  // already found.
  NomogramSource source;
  {
    const std::lock_guard lock(context.setting.cacheGuard);
    source = DataSourceFor(context.setting.handler.dataFiles, path);
  }
  const std::lock_guard lock(group.sourcesGuard);
  // Two threads may both have missed the path; the first source stored wins and both return it.
  return group.sources.try_emplace(path, std::move(source)).first->second;
}

// The reference is to the thread's own slot, which the next call may overwrite.
const NomogramSource& SourceFor(LineContext& context, const std::string& path) {
  LastSource& last = context.last;
  if (last.group == context.group.serial && last.path == path) return last.own;
  const NomogramSource source = GroupSourceOf(context, path);
  last.group = context.group.serial;
  last.path = path;
  if (!source.preloaded) {
    last.shared = nullptr;
    last.own.preloaded = nullptr;
  } else if (source.preloaded != last.shared) {
    // Holding the shared records keeps their address from being reused, so equal pointers mean the
    // copy is still of the same records.
    last.shared = source.preloaded;
    last.own.preloaded = std::make_shared<const std::vector<double>>(*source.preloaded);
  }
  last.own.path = source.path;
  last.own.sha256 = source.sha256;
  last.own.absolutePath = source.absolutePath;
  return last.own;
}

}  // namespace

void AttachGroupDataFile(LineContext& context, PreparedLine& prepared) {
  if (!prepared.request) return;
  const BatchHandler& handler = context.setting.handler;
  const std::string& path = DataFilePathOf(handler, *prepared.request, context.group, context.last);
  if (path.empty())
    prepared.dataFileMissing = DataFileNotFoundInEnglish(handler.dataFileFolders);
  else if (!prepared.request->dataFileGiven && context.last.brokenLinkTarget)
    prepared.dataFileMissing = BrokenDataFileLinkInEnglish(handler.dataFileFolders, path, *context.last.brokenLinkTarget);
  else
    prepared.data = SourceFor(context, path);
}
