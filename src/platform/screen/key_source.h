#pragma once
// Where key presses come from: the terminal, a chart window, or a script in
// tests. Screens and the chart read keys through this alone, so a window and
// the terminal can both feed the same dialogue.
#include "platform/screen/keys.h"

struct KeySource {
  virtual ~KeySource() = default;
  // Waits for one key press.
  virtual KeyCode ReadKey() = 0;
  // True when a key press is waiting to be read.
  virtual bool KeyWaiting() = 0;
};
