#pragma once
// The key prompt that ends every result screen and every failure message.
#include "shell/shell_context.h"

enum class PromptChoice { kMenu, kStartOver, kTable, kChart };

// Esc: the screen is cleared, back to the menu. Tab (the table) and Space
// (the chart) after a takeoff or a landing; any other key, and Tab or Space
// after a noise screen, start the item's screen over.
PromptChoice RunResultKeyPrompt(Shell& shell);
