#include "shell/takeoff_item.h"

#include "shell/result_key_prompt.h"
#include "shell/screen_attributes.h"
#include "shell/screen_message.h"
#include "shell/takeoff_input.h"
#include "shell/takeoff_results.h"

void RunTakeoffItem(Shell& shell) {
  for (;;) {
    shell.ui.textAttr = kNormalAttr;
    ClearScreen(shell.ui);
    const TakeoffInputEnd input = RunTakeoffInput(shell);
    if (input == TakeoffInputEnd::kMenu) return;
    if (input == TakeoffInputEnd::kStartOver) continue;
    if (input == TakeoffInputEnd::kCalculate && RunTakeoffResults(shell) == TakeoffResultsEnd::kStartOver) continue;
    switch (RunResultKeyPrompt(shell)) {
      case PromptChoice::kMenu: return;
      case PromptChoice::kTable:  // the table and the chart are still to come
      case PromptChoice::kChart: ShowSectionNotReady(shell.ui); return;
      case PromptChoice::kStartOver: continue;
    }
  }
}
