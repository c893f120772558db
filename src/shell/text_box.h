#pragma once
// A framed box of text lines over the screen, for the dialogues of the
// runway list and the weather report: drawn, then a key is awaited; the
// screen below is put back when the box closes.
#include <string>
#include <vector>

#include "platform/screen/text_ui.h"

struct TextBox {
  int left = 3, top = 4, right = 78, bottom = 22;  // the frame included
  std::string header;              // CP866, centred in the top border
  std::vector<std::string> lines;  // CP866, from the row under the top border; cut at the frame
  std::string footer;              // CP866, the last row inside the frame
};

// The lines of text (CP866) cut into pieces of at most width characters,
// at a blank where there is one.
std::vector<std::string> WrappedLines(const std::string& text, int width);

// Draws the box and returns the key pressed (whole); the screen is put back.
KeyCode ShowTextBox(TextUi& ui, const TextBox& box);
