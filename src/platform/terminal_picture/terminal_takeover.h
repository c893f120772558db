#pragma once
// The terminal's screen taken over past the curses library while a picture
// is up: the bytes written straight to the terminal, the picture in all
// rows but the last, the last row holding a one-line note, and the size
// looked at again whenever the caller asks, so that a resized terminal gets
// its picture drawn anew. Curses does not know what is on the screen
// meanwhile: after Close the caller redraws its text screen in full.
#include <string>
#include <string_view>

#include "platform/terminal_picture/terminal_size.h"

// All of bytes to the terminal on fd, past curses, going on after an
// interrupted or partial write; a terminal that is gone loses them (the
// next key wait finds out).
void WriteToTerminal(int fd, std::string_view bytes);

struct TerminalTakeover {
  explicit TerminalTakeover(int fd);

  // Clears the screen (the text screen goes from behind the picture) the
  // first time, then writes bytes at the top left and the note below.
  void ShowPicture(const std::string& bytes);
  // The note in the last row, in the terminal's own bytes; kept for the
  // pictures drawn after it.
  void Note(std::string_view terminalBytes);
  void RewriteNote();
  // True, with the size taken up, when the terminal's size has changed
  // since the last look and a picture is shown.
  bool Resized();
  // The attributes reset, the screen cleared, the cursor shown; extra goes
  // first (e.g. a sequence that deletes pictures the terminal keeps).
  void Close(std::string_view extra = {});

  // Straight to the terminal; a lost write only spoils the picture.
  void Write(std::string_view bytes) const;

  int fd;
  TerminalSize size;
  bool shown = false;
  std::string note;
};
