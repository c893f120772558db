#pragma once
// Menu item 2: the landing input screen, the calculation and results, the
// result key prompt, round again until the user goes back to the menu.
#include "shell/shell_context.h"

void RunLandingItem(Shell& shell);
