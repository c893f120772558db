/*
 * Deals with the program's arguments and turns them into an exit status, or into -1 when the
 * program should go on to its screens. AnswerCommandLine parses the arguments first, then prints
 * the help or the version to standard output, or reports a bad argument on standard error. The
 * WindEntry passed through sets the program name and the wording, so both variants share this
 * code.
 */
#include "shell/command_line.h"

#include <cstdio>

#include "nomogram/data_file_search.h"
#include "platform/files/file_error.h"

#ifndef PERFCALC_VERSION
// A build that defines PERFCALC_VERSION must give it as a quoted string, since VersionLine joins
// it to a std::string.
#define PERFCALC_VERSION "0"
#endif

namespace {

const char* ProgramName(WindEntry windEntry) {
  return windEntry == WindEntry::kComponents ? "perfcalc_wc" : "perfcalc";
}

// Writes the whole text to standard output; says on standard error when it
// could not (a full disk, a closed output).
bool WriteOut(const char* program, const std::string& text) {
  // Standard output is buffered, so a full disk may not show until the flush; without fflush here
  // the failure could pass for success.
  const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0;
  if (!written) std::fprintf(stderr, "%s: cannot write to standard output\n", program);
  return written;
}

}  // namespace

std::string VersionLine(WindEntry windEntry) {
  return std::string(ProgramName(windEntry)) + " " + PERFCALC_VERSION + " (" + VersionTextUtf8(windEntry) + ")\n";
}

// The first unknown argument ends the parsing and discards what was asked before it: "--help foo"
// is a bad argument, not a request for help. An empty argument counts as unknown too. No arguments
// at all leave the request as CommandLine sets it by default.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  for (const std::string& argument : arguments) {
    if (argument == "--help" || argument == "-h") {
      line.request = CommandLineRequest::kHelp;
    } else if (argument == "--version") {
      // Help wins over the version in either order: after --help this test keeps it, and after
      // --version a later --help overwrites the request.
      if (line.request != CommandLineRequest::kHelp) line.request = CommandLineRequest::kVersion;
    } else {
      return CommandLine{CommandLineRequest::kBadArgument, argument};
    }
  }
  return line;
}

std::string HelpText(WindEntry windEntry) {
  const std::string program = ProgramName(windEntry);
  const bool components = windEntry == WindEntry::kComponents;
  // File names, chart forms and exit statuses are typed out in this text, so a change to them in
  // the code has to be repeated here. The program name, the version text and the installed data
  // directory are filled in by calls. The parentheses round the choice of the wind sentence are
  // needed, because + binds tighter than ?:.
  return "Usage: " + program + "\n       " + program + " -h | --help | --version\n\n" +
         "Computes Il-86 takeoff, landing and noise performance on a full screen\n"
         "(in Russian; a terminal of at least 80 x 25 characters with UTF-8).\n" +
         (components ? "The wind is entered as head-wind and cross-wind components.\n"
                     : "The wind is entered as runway heading, wind direction and speed.\n") +
         "\nOptions:\n"
         "  -h, --help  this text\n"
         "  --version   the program's version and the screens' (" + VersionTextUtf8(windEntry) + ")\n"
         "\nKeys at any field of an input screen:\n"
         "  F2  the runway list (takeoff and landing): a runway's values filled in\n"
         "  F3  a weather report (every input screen): its values filled in\n"
         "\nFiles:\n"
         "  kf86v.dat    the nomogram data, read from the current directory, else\n"
         "               from $XDG_DATA_HOME/perfcalc (default ~/.local/share/perfcalc),\n"
         "               else from " + InstalledDataDirectory() + "\n"
         "  runways.toml the runway list for F2, read from the current directory, else\n"
         "               from $XDG_CONFIG_HOME/perfcalc (default ~/.config/perfcalc)\n"
         "  text86       the protocol of the last calculation, in the current directory\n"
         "  tab86        a table of characteristics (or the name entered), likewise\n"
         "  chart86.png  the last chart, likewise\n"
         "\nEnvironment:\n"
         "  PERFCALC_CHART  how the chart is shown: window, sixel, kitty, iterm,\n"
         "                  text (drawn in the terminal's character cells), symbols\n"
         "                  or none (chosen by itself when not set)\n"
         "\nExit status:\n"
         "  0    ended from the menu (also after the flap-setting fault)\n"
         "  1    no usable terminal\n"
         "  2    a bad argument, or the data file not found\n"
         "  3, 4, 5, 100, 101  a file operation failed (the run-time input/output\n"
         "       error number: 3 path not found, 4 too many open files, 5 access\n"
         "       denied or not a regular file, 100 read beyond the end, 101 write\n"
         "       error), with a one-line report on standard error\n"
         "  70   an internal error\n";
}

// Returns -1 to carry on, a value no exit status can have; anything else is the status to end
// with.
int AnswerCommandLine(WindEntry windEntry, int argc, char** argv) {
  // Skips the program name: argc 3 gives argv[1] and argv[2]. An argc of 0 is allowed by the
  // system, and both ends are then argv itself, which makes an empty list.
  const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + (argc > 0 ? argc : 0));
  const CommandLine line = ParseCommandLine(arguments);
  const char* program = ProgramName(windEntry);
  switch (line.request) {
    case CommandLineRequest::kRun: return -1;
    case CommandLineRequest::kHelp: return WriteOut(program, HelpText(windEntry)) ? 0 : kIoWriteError;
    case CommandLineRequest::kVersion:
      return WriteOut(program, VersionLine(windEntry)) ? 0 : kIoWriteError;
    case CommandLineRequest::kBadArgument: break;
  }
  // A lone "-" is called an unexpected argument, as "foo" is; "-x" is an unknown option. The size
  // test also keeps an empty argument from being indexed.
  const bool option = line.badArgument.size() > 1 && line.badArgument[0] == '-';
  std::fprintf(stderr, "%s: %s %s (see --help)\n", program, option ? "unknown option" : "unexpected argument",
               line.badArgument.c_str());
  return kExitBadOption;
}
