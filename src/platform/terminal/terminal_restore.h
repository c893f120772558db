#pragma once
// The one place that knows how to give the terminal back to the user. The
// terminal backend registers its restore function when it takes the
// terminal; fatal-error paths (file errors, signals, std::terminate) call
// RestoreTerminal before they report, so the report is readable and the
// shell's terminal is never left raw. Calling it twice is harmless.
using TerminalRestoreFunction = void (*)();

void SetTerminalRestoreHook(TerminalRestoreFunction restore);
void RestoreTerminal();
