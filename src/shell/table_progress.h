#pragma once
// What the screen shows while a table is computed and when it is done.
#include <string>

#include "platform/screen/text_ui.h"
#include "tables/table_request.h"
#include "chains/held_conditions.h"

// The progress label of the kind and the value of its condition, at the
// cursor, without a line end.
void ShowParameterValue(TextUi& ui, TableParameterKind kind, const HeldConditions& conditions);

// The heading and the three current values (paragraph, row, column), written
// over the previous ones; shown at once.
void ShowTableProgress(TextUi& ui, const TableRequest& request, const HeldConditions& conditions);

// The end screen, naming the file the table is in.
void ShowTableEnd(TextUi& ui, const std::string& cp866FileName);
