#include "batch/line_reader.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::size_t kPiece = 64 * 1024;  // read at once, at most

std::string_view WithoutCr(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

}  // namespace

LineReader::LineReader(std::istream& in) : in_(in), buffer_(kPiece) {}

bool LineReader::Waiting() const { return begin_ < end_ || in_.rdbuf()->in_avail() > 0; }

bool LineReader::Fill() {
  // Keep the unread part, at the front.
  if (begin_ > 0) {
    std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
  }
  if (buffer_.size() - end_ < kPiece) buffer_.resize(std::min(end_ + kPiece, kLongestLine + kPiece));
  const std::size_t room = buffer_.size() - end_;
  // peek waits for the stream's next byte; readsome then takes only what
  // its buffer already holds.
  if (in_.peek() == std::istream::traits_type::eof()) return false;
  const std::streamsize got = in_.readsome(buffer_.data() + end_, static_cast<std::streamsize>(room));
  if (got <= 0) return false;
  end_ += static_cast<std::size_t>(got);
  return true;
}

bool LineReader::SkipRestOfLine() {
  for (;;) {
    if (const void* found = std::memchr(buffer_.data() + begin_, '\n', end_ - begin_)) {
      begin_ = static_cast<std::size_t>(static_cast<const char*>(found) - buffer_.data()) + 1;
      skipping_ = false;
      return true;
    }
    begin_ = end_ = 0;
    if (!Fill()) return false;
  }
}

LineRead LineReader::Next(std::string_view& line) {
  if (cut_) {
    begin_ = resumeAt_;
    cut_ = false;
  }
  if (skipping_ && !SkipRestOfLine()) return LineRead::kEnd;
  std::size_t searched = begin_;  // no line end before here
  for (;;) {
    if (const void* found = std::memchr(buffer_.data() + searched, '\n', end_ - searched)) {
      const std::size_t at = static_cast<std::size_t>(static_cast<const char*>(found) - buffer_.data());
      if (at - begin_ <= kLongestLine) {
        line = WithoutCr(std::string_view(buffer_.data() + begin_, at - begin_));
        begin_ = at + 1;
        return LineRead::kLine;
      }
    }
    if (end_ - begin_ > kLongestLine) {
      // The view stays valid: the rest is dropped on the next call.
      line = std::string_view(buffer_.data() + begin_, kLongestLine);
      const char* rest = buffer_.data() + begin_ + kLongestLine;
      const void* found = std::memchr(rest, '\n', end_ - begin_ - kLongestLine);
      resumeAt_ = found ? static_cast<std::size_t>(static_cast<const char*>(found) - buffer_.data()) + 1 : end_;
      skipping_ = found == nullptr;
      cut_ = true;
      return LineRead::kTooLong;
    }
    searched = end_ - begin_;  // offset from the front, which Fill moves begin_ to
    if (!Fill()) {
      if (begin_ == end_) return LineRead::kEnd;
      line = WithoutCr(std::string_view(buffer_.data() + begin_, end_ - begin_));  // the last line has no line end
      begin_ = end_;
      return LineRead::kLine;
    }
  }
}
