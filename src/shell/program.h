#pragma once
// The program's top level: takes the terminal, runs the menu and gives the
// terminal back on every way out. Returns the exit code: 0 after the menu's
// end items, 1 when there is no usable terminal, the input/output error
// number when a file operation fails.
#include "shell/wind_entry.h"

int RunProgram(WindEntry windEntry);
