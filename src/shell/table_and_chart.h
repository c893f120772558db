#pragma once
// What Tab and Space lead to on the takeoff and landing result screens: the
// table of characteristics and the chart of mass against temperature. Both
// return to the menu.
#include "shell/result_key_prompt.h"
#include "shell/shell_context.h"

// choice is kTable or kChart; shell.menuChoice says whether the takeoff (1)
// or the landing (2) is tabulated or charted.
void RunTableOrChart(Shell& shell, PromptChoice choice);
