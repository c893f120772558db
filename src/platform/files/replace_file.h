#pragma once
// Writing a file that the user names, so that it is either the complete new
// text or what it was before: the lines go to a temporary file beside it,
// which is renamed over the name only when fully written. A symbolic link
// of that name stays a link: the file it points to is replaced, or created
// when it does not exist yet (a dangling link). The signals that end the
// program are held back while the temporary exists, so none leaves one;
// one left by a killed program (unlocked, a few seconds old) is removed the
// next time the file is written.
//
// Failures throw FileIoError (number as the run-time library gives it for
// the errno value) whose text says in Russian what is wrong, for one line
// on the screen.
#include <functional>
#include <string>
#include <vector>

// Whether a file of that name could be written now: a name is given, it is
// not a directory or a device, the directory exists and takes a new file,
// and an existing file may be written. Creates nothing that stays.
void CheckFileCanBeReplaced(const std::string& path);

// Puts a file at path (its symbolic links followed) through a temporary
// beside it (path + ".~XXXXXX", on
// the same file system): write fills the temporary through its descriptor
// and answers 0 or an errno; the temporary is then flushed to disk, given
// the file's permissions (an existing file keeps its own, a new one gets
// the usual ones) and renamed over path. Answers 0, or the errno of the
// first failed step; the temporary never stays.
int WriteThroughTemporary(const std::string& path, const std::function<int(int fd)>& write);

// Writes the lines (CP866) with CR LF line ends and puts the file in place.
// A new file gets the usual permissions; an existing file keeps its own.
void ReplaceFileWithLines(const std::string& path, const std::vector<std::string>& lines);
