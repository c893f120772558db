#pragma once
// Menu items 3 and 4: the noise input screen, the calculation and results,
// the result key prompt (Esc to the menu; any other key, Tab and Space
// too, starts the noise screen over).
#include "shell/shell_context.h"

void RunNoiseItem(Shell& shell);
