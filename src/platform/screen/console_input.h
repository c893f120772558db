#pragma once
// Reading a line at the cursor, as a console does: the typed characters are
// echoed in the text attribute, Backspace takes the last one back, Enter
// ends the line and moves the cursor to the start of the next. Used by
// dialogues that ask in running text rather than in fields.
#include <string>

#include "platform/screen/text_ui.h"

std::string ReadLine(TextUi& ui, int maxLength = 79);
