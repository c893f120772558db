#include "shell/table_and_chart.h"

#include "shell/chart_screen.h"
#include "shell/table_dialogue.h"

void RunTableOrChart(Shell& shell, PromptChoice choice) {
  switch (choice) {
    case PromptChoice::kTable:
      RunCharacteristicsTable(shell.ui, shell.held, shell.menuChoice, shell.alternateAirfield, shell.setup.data,
                              shell.protocol, shell.setup.calculations);
      return;
    case PromptChoice::kChart: RunChartScreen(shell); return;
    default: return;
  }
}
