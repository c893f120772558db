#pragma once
// The command line of perfcalc and perfcalc_wc. The programs take no
// arguments; --help (-h too) and --version answer on standard output and end
// without touching the terminal, anything else is refused in one line on
// standard error.
#include <string>
#include <vector>

#include "shell/wind_entry.h"

inline constexpr int kExitBadOption = 2;

// What the arguments ask for.
enum class CommandLineRequest { kRun, kHelp, kVersion, kBadArgument };

struct CommandLine {
  CommandLineRequest request = CommandLineRequest::kRun;
  std::string badArgument;  // the first argument not understood
};

// Any argument not understood makes the line bad; otherwise --help wins
// over --version.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The answer to --version: the program's name and version, and the version
// its main menu shows ("perfcalc 0.1.0 (Версия 9.3К)").
std::string VersionLine(WindEntry windEntry);

// The text of --help of the program built with that wind entry.
std::string HelpText(WindEntry windEntry);

// Answers --help, --version or a bad argument and gives the exit code; gives
// -1 when the program is to run.
int AnswerCommandLine(WindEntry windEntry, int argc, char** argv);
