#pragma once
// The noise calculations and their results: for menu item 3 the height over
// the receiver and the noise level there, for item 4 whether the set level
// is kept, with the engine setting, the throttle height and the maximum
// mass for that level. Neither writes to the protocol file.
#include "shell/shell_context.h"

// Shows the results or the failure; the key prompt follows.
void RunNoiseResults(Shell& shell);
