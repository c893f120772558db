/*
 * Loops over three phases, input screen, results and key prompt, where the end value of each phase
 * picks between another round, the next phase and the return to the menu.
 */
#include "shell/takeoff_item.h"

#include "shell/journal_entry.h"
#include "shell/result_key_prompt.h"
#include "shell/screen_colours.h"
#include "shell/screen_message.h"
#include "shell/table_and_chart.h"
#include "shell/takeoff_input.h"
#include "shell/takeoff_results.h"

void RunTakeoffItem(Shell& shell) {
  for (;;) {
    shell.ui.textAttr = kNormalAttr;
    ClearScreen(shell.ui);
    const TakeoffInputEnd input = RunTakeoffInput(shell);
    if (input == TakeoffInputEnd::kMenu) return;
    if (input == TakeoffInputEnd::kStartOver) continue;
    // An obstacle that is too close skips this block and goes straight to the key prompt, with no
    // calculation or journal entry.
    if (input == TakeoffInputEnd::kCalculate) {
      if (RunTakeoffResults(shell) == TakeoffResultsEnd::kStartOver) continue;
      JournalShownCalculation(shell);
    }
    switch (const PromptChoice choice = RunResultKeyPrompt(shell)) {
      case PromptChoice::kMenu: return;
      case PromptChoice::kTable:
      case PromptChoice::kChart: RunTableOrChart(shell, choice); return;
      case PromptChoice::kStartOver: continue;
    }
  }
}
