#pragma once
// The real terminal: the virtual screen drawn with curses (wide-character
// build) in the locale's character set, keys read from it. Only one
// terminal is open at a time.
//
// Opening takes the character type from the environment when its character
// set has the Cyrillic letters (UTF-8, KOI8-R, CP1251, CP866...), UTF-8 for
// C and POSIX, and refuses any other (only LC_CTYPE is set: the numbers
// keep the "C" form). It then checks that standard input and output are a
// terminal whose type is known and can place the cursor (TERM unset or
// "dumb" is refused), takes the terminal and registers RestoreTerminal's
// hook. Frame characters the character set lacks (CP1251 has none) are
// drawn with curses' line drawing. SIGINT, SIGTERM, SIGHUP and SIGQUIT end
// the program cleanly: the next key wait throws TerminalSignal, which the
// program's top level turns into a restored terminal and the signal's exit
// status; a second signal before that ends the program at once, also with
// the terminal restored. A crash (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT)
// gives the terminal back before the signal's default action.
//
// Ctrl-L at any key wait draws the whole screen anew from the virtual
// screen and is not handed on as a key.
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/screen/text_device.h"

// The terminal cannot be used (not a terminal, unknown terminal type).
struct TerminalUnavailable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A termination signal arrived; thrown from the device's key wait. Not a
// std::exception, so that it passes the handlers of file errors.
struct TerminalSignal {
  int signalNumber;
};

// Takes the terminal; the device gives it back when destroyed.
std::unique_ptr<TextDevice> OpenTerminal();

// The colours the terminal's terminfo entry declares ("colors"), once the
// terminal is open; 0 before, or when the entry names none.
int TerminalDeclaredColours();

// A message (UTF-8) in the character set the terminal was opened with, for
// the one-line reports on standard error; what the set lacks becomes '?'.
std::string TextInCharacterSet(const std::string& utf8);

// Ends the program with the status of a signal, after the terminal has been
// given back.
[[noreturn]] void ExitOnSignal(int signalNumber);
