/*
 * JournalShownCalculation runs after a failed calculation too, since RunNoiseResults returns
 * nothing and the outcome is left in shell.calcError.
 */
#include "shell/noise_item.h"

#include "shell/noise_input.h"
#include "shell/noise_results.h"
#include "shell/journal_entry.h"
#include "shell/result_key_prompt.h"
#include "shell/screen_colours.h"

void RunNoiseItem(Shell& shell) {
  for (;;) {
    shell.ui.textAttr = kNormalAttr;
    ClearScreen(shell.ui);
    const NoiseInputEnd input = RunNoiseInput(shell);
    if (input == NoiseInputEnd::kMenu) return;
    if (input == NoiseInputEnd::kStartOver) continue;
    RunNoiseResults(shell);
    JournalShownCalculation(shell);
    if (RunResultKeyPrompt(shell) == PromptChoice::kMenu) return;
  }
}
