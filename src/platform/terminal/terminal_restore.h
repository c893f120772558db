#pragma once
// The one place that knows how to give the terminal back to the user. The
// terminal backend registers its restore function when it takes the
// terminal; fatal-error paths (file errors, std::terminate) call
// RestoreTerminal before they report, so the report is readable and the
// shell's terminal is never left raw. Calling it twice is harmless.
//
// A signal handler may not call the terminal library, so the backend also
// leaves what a handler needs: the bytes that leave its screen (the
// alternate screen, attributes, the cursor) and the terminal's modes from
// before it was taken. RestoreTerminalFromSignal writes and sets only
// those, with async-signal-safe calls, and does nothing once the terminal
// has been given back.
#include <string_view>

#include <termios.h>

using TerminalRestoreFunction = void (*)();

void SetTerminalRestoreHook(TerminalRestoreFunction restore);
void RestoreTerminal();

// What RestoreTerminalFromSignal gives back: escapes to write on outputFd
// (at most kMostRestoreBytes, longer ones are cut) and the modes to set on
// modesFd.
inline constexpr std::size_t kMostRestoreBytes = 256;
struct SignalRestore {
  std::string_view escapes;
  int outputFd = 1;
  int modesFd = 0;
  termios modes{};
};
void SetSignalRestore(const SignalRestore& restore);

// Async-signal-safe; once per taking of the terminal.
void RestoreTerminalFromSignal();

// SIGSEGV, SIGBUS, SIGFPE, SIGILL and SIGABRT: the terminal is given back
// (RestoreTerminalFromSignal), then the signal takes its default action
// (a core dump where enabled, the signal's status). The handler runs on a
// stack of its own, so a stack overflow reaches it too.
void InstallFatalSignalRestore();

// For a handler of the signals that end the program: the terminal given
// back as above, then the signal re-raised with its default action.
[[noreturn]] void RestoreAndDieOfSignal(int signalNumber);
