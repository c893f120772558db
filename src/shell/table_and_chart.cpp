#include "shell/table_and_chart.h"

#include "shell/chart_screen.h"
#include "shell/journal_entry.h"
#include "shell/table_dialogue.h"

void RunTableOrChart(Shell& shell, PromptChoice choice) {
  // Menu items 1 and 2 are the takeoff and the landing; no other has them.
  if (shell.menuChoice != 1 && shell.menuChoice != 2) return;
  const TakeoffOrLanding kind = shell.menuChoice == 1 ? TakeoffOrLanding::kTakeoff : TakeoffOrLanding::kLanding;
  switch (choice) {
    case PromptChoice::kTable:
      if (const std::optional<TableRequest> written =
              RunCharacteristicsTable(shell.ui, shell.held, kind, shell.alternateAirfield, shell.setup.data,
                                      shell.protocol, shell.setup.calculations))
        JournalTableWritten(shell, kind, *written);
      return;
    case PromptChoice::kChart: RunChartScreen(shell, kind); return;
    default: return;
  }
}
