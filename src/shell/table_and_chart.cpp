#include "shell/table_and_chart.h"

#include "shell/screen_message.h"
#include "tables/table_dialogue.h"

void RunTableOrChart(Shell& shell, PromptChoice choice) {
  switch (choice) {
    case PromptChoice::kTable:
      // The alternate-airfield answer of the landing screen is not held yet:
      // a landing table is computed for the destination airfield.
      RunCharacteristicsTable(shell.ui, shell.held, shell.menuChoice, false, shell.setup.data, shell.protocol,
                              shell.setup.calculations);
      return;
    case PromptChoice::kChart: ShowSectionNotReady(shell.ui); return;  // the chart is still to come
    default: return;
  }
}
