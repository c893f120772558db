#pragma once
// The real terminal: the virtual screen drawn with curses (wide-character
// build) in UTF-8, keys read from it. Only one terminal is open at a time.
//
// Opening checks that standard input and output are a terminal, makes the
// character type UTF-8 (the numbers keep the "C" form: only LC_CTYPE is
// set), takes the terminal and registers RestoreTerminal's hook. SIGINT,
// SIGTERM and SIGHUP end the program cleanly: the next key wait throws
// TerminalSignal, which the program's top level turns into a restored
// terminal and the signal's exit status; a second signal before that ends
// the program at once, also with the terminal restored.
//
// Ctrl-L at any key wait draws the whole screen anew from the virtual
// screen and is not handed on as a key.
#include <memory>
#include <stdexcept>

#include "platform/text_device.h"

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

// Ends the program with the status of a signal, after the terminal has been
// given back.
[[noreturn]] void ExitOnSignal(int signalNumber);
