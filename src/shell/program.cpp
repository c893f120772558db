#include "shell/program.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>

#include "shell/screen_colours.h"
#include "platform/terminal/curses_terminal.h"
#include "platform/terminal/terminal_restore.h"
#include "platform/screen/text_ui.h"
#include "shell/chart_show.h"
#include "shell/fatal.h"
#include "shell/main_menu.h"
#include "chains/data_check.h"
#include "nomogram/data_file_search.h"

namespace {

[[noreturn]] void RestoreAndAbort() {
  RestoreTerminal();
  std::abort();
}

}  // namespace

int RunProgram(WindEntry windEntry) {
  std::set_terminate(RestoreAndAbort);
  std::unique_ptr<TextDevice> terminal;
  try {
    terminal = OpenTerminal();
  } catch (const TerminalUnavailable& error) {
    std::fprintf(stderr, "perfcalc: %s\n", TextInCharacterSet(error.what()).c_str());
    return 1;
  }
  try {
    return RunGuarded([&] {
      TextUi ui(*terminal);
      ShellSetup setup;
      setup.windEntry = windEntry;
      setup.openChartShow = OpenChartShow;
      setup.data.path = LocateDataFile();  // the current directory first, then the data folders
      CheckDataFile(setup.data);  // a FileIoError ends the run here, before the menu
      // The runway list is read once; a missing or broken one is said when
      // F2 asks for it, and the program goes on without it.
      const ListEnvironment environment = ProcessListEnvironment();
      setup.runwayListPlaces = RunwayListCandidates(environment);
      setup.runwayList = FindRunwayList(environment);
      setup.journal = FindJournalPlace(CurrentJournalEnvironment());
      setup.version = PERFCALC_VERSION;
      try {
        RunMainMenu(ui, setup);
      } catch (const ProgramHalt& halt) {
        return halt.exitCode;
      }
      ui.textAttr = kConsoleAttr;
      ClearScreen(ui);
      UpdateScreen(ui);
      return 0;
    }, TextInCharacterSet);
  } catch (const TerminalSignal& signal) {
    terminal.reset();
    ExitOnSignal(signal.signalNumber);
  }
}
