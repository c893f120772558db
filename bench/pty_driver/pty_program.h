#pragma once
// A program started in its own pseudo-terminal of 80 x 25, TERM=xterm-256color,
// whose output is collected as it comes and whose keys are typed by the
// caller. For the figures that need the real binary: the time to its first
// screen and its peak memory through a scripted session.
#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

#include "screen_model.h"

struct PtyProgram {
  pid_t pid = -1;
  int master = -1;
  std::string output;     // everything the program has written, as written
  std::size_t seen = 0;   // where the last text waited for ended
  ScreenModel screen;     // what the terminal shows
  std::size_t sinceKeys = 0;  // bytes written since the last keys were typed
};

// Forks, and in the child enters dir, adds the NAME=value settings and runs
// program with no arguments. Aborts when the terminal cannot be made.
PtyProgram StartInPty(const std::string& program, const std::string& dir,
                      const std::vector<std::string>& environment = {});

// Reads the output until utf8 appears after the text last waited for; false
// when the program ends or timeoutSeconds pass first.
bool WaitForText(PtyProgram& p, std::string_view utf8, double timeoutSeconds = 10);

// Reads the output until the screen shows utf8 on one row, after at least
// some output has come since the last keys; false when the program ends or
// timeoutSeconds pass first. Curses sends only the cells that change, so a
// prompt partly on the screen already is found only this way.
bool WaitForScreen(PtyProgram& p, std::string_view utf8, double timeoutSeconds = 10);

// Types bytes as keys (one write).
void TypeKeys(PtyProgram& p, std::string_view bytes);

// The program's peak resident size so far (VmHWM), in kilobytes; 0 when
// it cannot be read.
long PeakResidentKb(pid_t pid);

struct ProgramEnd {
  int status = 0;      // as waitpid gives it
  long maxRssKb = 0;   // the rusage's peak resident size
  bool ended = false;  // false when it had to be killed
};

// Waits up to timeoutSeconds for the program to end (reading its output
// meanwhile), then kills it; closes the terminal.
ProgramEnd AwaitEnd(PtyProgram& p, double timeoutSeconds);

// Kills the program at once and reaps it; closes the terminal.
ProgramEnd KillProgram(PtyProgram& p);
