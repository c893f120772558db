/*
 * Repeats input, calculation and key prompt until Esc in the first field or at the prompt ends the
 * loop. Any other outcome begins a new pass on a cleared screen, and the held conditions outlast
 * the passes because they live in the shell.
 */
#include "shell/noise_item.h"

#include "shell/noise_input.h"
#include "shell/noise_results.h"
#include "shell/result_key_prompt.h"
#include "shell/screen_colours.h"
#include "shell/source_dialogues.h"

void RunNoiseItem(Shell& shell) {
  for (;;) {
    shell.ui.textAttr = kNormalAttr;
    ClearScreen(shell.ui);
    // F2 and F3 fill the held conditions and start the screen over.
    const std::optional<NoiseInputEnd> sourced =
        RunWithSourceKeys(shell, SourceKeys::kReportOnly, [&] { return RunNoiseInput(shell); });
    if (!sourced) continue;
    const NoiseInputEnd input = *sourced;
    if (input == NoiseInputEnd::kMenu) return;
    if (input == NoiseInputEnd::kStartOver) continue;
    RunNoiseResults(shell);
    if (RunResultKeyPrompt(shell) == PromptChoice::kMenu) return;
  }
}
