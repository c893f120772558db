#include "shell/table_and_chart.h"

#include "shell/screen_message.h"

void RunTableOrChart(Shell& shell, PromptChoice choice) {
  switch (choice) {
    case PromptChoice::kTable:  // the table and the chart are still to come
    case PromptChoice::kChart: ShowSectionNotReady(shell.ui); return;
    default: return;
  }
}
