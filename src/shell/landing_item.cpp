/*
 * Each pass of the loop is one landing from an empty screen: an input screen that ends in
 * kStartOver, or Esc at the actual mass, begins another pass before anything is journalled.
 */
#include "shell/landing_item.h"

#include "shell/landing_input.h"
#include "shell/landing_results.h"
#include "shell/journal_entry.h"
#include "shell/result_key_prompt.h"
#include "shell/screen_colours.h"
#include "shell/table_and_chart.h"

void RunLandingItem(Shell& shell) {
  for (;;) {
    shell.ui.textAttr = kNormalAttr;
    ClearScreen(shell.ui);
    const LandingInput input = RunLandingInput(shell);
    if (input.end == LandingInputEnd::kMenu) return;
    if (input.end == LandingInputEnd::kStartOver) continue;
    shell.alternateAirfield = input.alternateAirfield;  // the table and the chart of this landing use it
    if (RunLandingResults(shell, input.alternateAirfield) == LandingResultsEnd::kStartOver) continue;
    JournalShownCalculation(shell);
    // In this switch continue belongs to the surrounding for loop, so starting over begins a new
    // pass, while the table and the chart end the item.
    switch (const PromptChoice choice = RunResultKeyPrompt(shell)) {
      case PromptChoice::kMenu: return;
      case PromptChoice::kTable:
      case PromptChoice::kChart: RunTableOrChart(shell, choice); return;
      case PromptChoice::kStartOver: continue;
    }
  }
}
