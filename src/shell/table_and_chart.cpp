#include "shell/table_and_chart.h"

#include "shell/chart_screen.h"
#include "shell/screen_message.h"

void RunTableOrChart(Shell& shell, PromptChoice choice) {
  switch (choice) {
    case PromptChoice::kTable: ShowSectionNotReady(shell.ui); return;  // the table is still to come
    case PromptChoice::kChart: RunChartScreen(shell); return;
    default: return;
  }
}
