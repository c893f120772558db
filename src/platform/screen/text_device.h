#pragma once
// Where the virtual screen is shown and where keys come from: the terminal
// in the program, scripted keys in tests.
#include "platform/screen/key_source.h"
#include "platform/screen/text_screen.h"

struct TextDevice : KeySource {
  // Brings the device up to date with the screen.
  virtual void Show(const TextScreen& screen) = 0;
  virtual void Beep() = 0;
  // Draws the whole screen anew (after something else wrote to the
  // terminal); nothing to do on a device that keeps no picture of its own.
  virtual void Redraw() {}
};
