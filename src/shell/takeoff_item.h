#pragma once
// Menu item 1: the takeoff input screen, the calculation and results, the
// result key prompt, round again until the user goes back to the menu.
#include "shell/shell_context.h"

void RunTakeoffItem(Shell& shell);
