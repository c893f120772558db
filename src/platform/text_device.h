#pragma once
// Where the virtual screen is shown and where keys come from: the terminal
// in the program, scripted keys in tests.
#include "platform/keys.h"
#include "platform/text_screen.h"

struct TextDevice {
  virtual ~TextDevice() = default;
  // Brings the device up to date with the screen.
  virtual void Show(const TextScreen& screen) = 0;
  // Waits for one key press.
  virtual KeyCode ReadKey() = 0;
  // True when a key press is waiting to be read.
  virtual bool KeyWaiting() = 0;
  virtual void Beep() = 0;
};
