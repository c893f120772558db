#pragma once
// The journal line of the calculation a result screen has just shown: one
// call after the result, before the key prompt. A journal that cannot be
// written is said on the bottom frame; the screen goes on.
#include "chains/task_kind.h"
#include "tables/airfield_sheet.h"
#include "tables/table_request.h"
#include "shell/shell_context.h"

void JournalShownCalculation(Shell& shell);

// The chart of a takeoff or a landing written to a picture file: its
// conditions as a request of that task, the file and its SHA-256.
void JournalChartWritten(Shell& shell, TakeoffOrLanding kind, const std::string& path);

// The table of characteristics written: its conditions, title, parameters
// and their values, the file and its SHA-256.
void JournalTableWritten(Shell& shell, TakeoffOrLanding kind, const TableRequest& table);

// The maximum takeoff mass sheet written: each runway's name and the
// conditions on it as a takeoff request, the file (its CP866 name) and its
// SHA-256.
void JournalSheetWritten(Shell& shell, const std::vector<SheetRunway>& runways, const std::string& fileName);
