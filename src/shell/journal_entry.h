#pragma once
// The journal line of the calculation a result screen has just shown: one
// call after the result, before the key prompt. A journal that cannot be
// written is said on the bottom frame; the screen goes on.
#include "chains/task_kind.h"
#include "shell/shell_context.h"

void JournalShownCalculation(Shell& shell);

// The chart of a takeoff or a landing written to a picture file: its
// conditions as a request of that task, the file and its SHA-256.
void JournalChartWritten(Shell& shell, TakeoffOrLanding kind, const std::string& path);
