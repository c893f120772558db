#pragma once
// The dialogues of F2 (the runway list) and F3 (the weather report), run
// from the field where the key was pressed (field_ask.h).
#include "platform/screen/keys.h"
#include "shell/shell_context.h"

// Runs the dialogue of the key pressed; true when it filled the held
// conditions (a runway picked, a report taken), false after Esc.
bool RunSourceDialogue(Shell& shell, KeyCode key);
