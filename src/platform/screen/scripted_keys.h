#pragma once
// A device for tests: keys come from a script, and what the program showed
// is kept so that a test can read the screen back as the user would have
// seen it when each key was asked for. When the script runs out the next
// read throws ScriptExhausted, so a dialogue under test never hangs.
#include <cstddef>
#include <deque>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/screen/text_device.h"

struct ScriptExhausted : std::runtime_error {
  ScriptExhausted() : std::runtime_error("the key script has run out") {}
};

struct ScriptedKeys final : TextDevice {
  std::deque<KeyCode> keys;
  TextScreen shown;                          // the screen as last shown
  std::vector<TextScreen> screenAtKey;       // the screen shown when key i was read
  std::vector<std::size_t> beepsAfterKeys;   // for each beep, how many keys had been read
  std::size_t keysRead = 0;
  std::vector<std::size_t> pausesBefore;     // key numbers (counted from 0) the user stops before

  // Each byte of cp866 is one key: '\r' is Enter, '\x1b' Esc, '\t' Tab.
  ScriptedKeys& Type(std::string_view cp866);
  ScriptedKeys& Press(KeyCode key);
  // The user stops before the next key: until it is read, no key is
  // waiting (as after a look at the screen, where a pasted text would
  // already be there).
  ScriptedKeys& Pause();

  std::size_t Beeps() const { return beepsAfterKeys.size(); }

  void Show(const TextScreen& screen) override { shown = screen; }
  KeyCode ReadKey() override;
  bool KeyWaiting() override;
  void Beep() override { beepsAfterKeys.push_back(keysRead); }
};
