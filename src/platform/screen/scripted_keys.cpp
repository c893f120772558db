/*
 * Plays back queued keys and records the screen at each read, numbering keys from 0 by the count
 * already read.
 */
#include "platform/screen/scripted_keys.h"

ScriptedKeys& ScriptedKeys::Type(std::string_view cp866) {
  for (char c : cp866) keys.push_back(static_cast<unsigned char>(c));
  return *this;
}

ScriptedKeys& ScriptedKeys::Press(KeyCode key) {
  keys.push_back(key);
  return *this;
}

ScriptedKeys& ScriptedKeys::Pause() {
  // The number of the next key to be queued: with 2 read and 3 waiting, the pause stands before
  // key 5.
  pausesBefore.push_back(keysRead + keys.size());
  return *this;
}

bool ScriptedKeys::KeyWaiting() {
  if (keys.empty()) return false;
  for (std::size_t pause : pausesBefore)
    if (pause == keysRead) return false;
  return true;
}

KeyCode ScriptedKeys::ReadKey() {
  if (keys.empty()) throw ScriptExhausted();
  screenAtKey.push_back(shown);
  const KeyCode key = keys.front();
  keys.pop_front();
  ++keysRead;
  return key;
}
