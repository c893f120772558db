#pragma once
// How every input screen asks a field: a prompt at column 4 of its row in
// kPromptAttr, the edit field after it in kFieldAttr, the value checked
// against its range by the line editor; and the notes written beside the
// fields in the normal attribute.
#include "chains/envelope.h"
#include "shell/shell_context.h"

inline constexpr int kFieldColumn = 4;

// Asks one real; true when it was left with Esc (the value then unchanged).
// The range is the field's in the envelope (chains/envelope.h).
bool AskReal(Shell& shell, const char* promptUtf8, int row, int width, int decimals, const FieldRange& range,
             double& value);

bool AskInteger(Shell& shell, const char* promptUtf8, int row, int width, const FieldRange& range, long& value);

// Text in the normal attribute at a place, the cursor left after it.
void WriteNote(Shell& shell, int column, int row, const char* utf8);
