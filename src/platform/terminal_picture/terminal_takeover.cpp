/*
 * Holds the terminal's screen while a picture covers the text, with a note in the last row. The
 * shown flag governs the output: until ShowPicture sets it, a note is only stored and Close writes
 * nothing.
 */
#include "platform/terminal_picture/terminal_takeover.h"

#include <unistd.h>

#include <cerrno>

namespace {

constexpr char kResetAttributes[] = "\x1b[0m";
constexpr char kClearScreen[] = "\x1b[2J";
constexpr char kCursorHome[] = "\x1b[H";
constexpr char kShowCursor[] = "\x1b[?25h";
constexpr char kClearLine[] = "\x1b[2K";

}  // namespace

TerminalTakeover::TerminalTakeover(int fd) : fd(fd), size(CurrentTerminalSize(fd)) {}

void TerminalTakeover::ShowPicture(const std::string& bytes) {
  std::string all;
  if (!shown) all = std::string(kResetAttributes) + kClearScreen;
  all += bytes;
  Write(all);
  shown = true;
  RewriteNote();
}

void TerminalTakeover::Note(std::string_view terminalBytes) {
  note = terminalBytes;
  RewriteNote();
}

void TerminalTakeover::RewriteNote() {
  if (!shown || note.empty()) return;
  // Rows count from 1 in this sequence, so size.rows is itself the last row.
  Write("\x1b[" + std::to_string(size.rows) + ";1H" + kResetAttributes + kClearLine + note);
}

bool TerminalTakeover::Resized() {
  const TerminalSize now = CurrentTerminalSize(fd);
  if (now == size) return false;
  // Stored even when nothing is shown, so that a later note lands on the right row.
  size = now;
  return shown;
}

void TerminalTakeover::Close(std::string_view extra) {
  if (!shown) return;
  // The extra bytes go out ahead of the clearing.
  std::string bytes(extra);
  bytes += std::string(kResetAttributes) + kClearScreen + kCursorHome + kShowCursor;
  Write(bytes);
  shown = false;
}

void TerminalTakeover::Write(std::string_view bytes) const { WriteToTerminal(fd, bytes); }

void WriteToTerminal(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      return;  // a terminal that is gone: the key wait will find out
    }
    // A write may take only part: after 400 of 1000 bytes, the next starts at 400.
    done += static_cast<std::size_t>(n);
  }
}
