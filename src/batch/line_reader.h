#pragma once
// The lines of an input stream, each at most kLongestLine bytes: a longer
// line is cut there and the rest of it skipped unread into memory, so that
// no line, however long, makes the program hold more than that.
//
// The stream is read through its own buffer in pieces of what is already
// there (waiting only when nothing is), so a program that writes one line
// and waits for its answer gets it.
#include <cstddef>
#include <istream>
#include <string_view>
#include <vector>

inline constexpr std::size_t kLongestLine = std::size_t{1} << 20;  // 1 MiB

enum class LineRead { kLine, kTooLong, kEnd };

class LineReader {
 public:
  explicit LineReader(std::istream& in);

  // The next line, without its line end (nor a CR before it). On kTooLong
  // `line` holds the line's first kLongestLine bytes. The view stays valid
  // until the next call.
  LineRead Next(std::string_view& line);

  // Whether more input is there without waiting for it.
  bool Waiting() const;

 private:
  // Reads what the stream holds, waiting for at least a byte when it holds
  // nothing; false at the end of the input (or a read error: see the
  // stream's state).
  bool Fill();
  // Drops the rest of a line that was too long, up to its line end.
  bool SkipRestOfLine();

  std::istream& in_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0;  // the unread part is [begin_, end_)
  std::size_t end_ = 0;
  bool cut_ = false;         // the last line given was cut: go on at resumeAt_
  std::size_t resumeAt_ = 0;
  bool skipping_ = false;    // the rest of the cut line is still to be dropped
};
