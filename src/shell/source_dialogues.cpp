/*
 * Sends the key that interrupted an input screen to its dialogue; other keys do nothing.
 */
#include "shell/source_dialogues.h"

#include "shell/runway_pick.h"
#include "shell/weather_entry.h"

void RunSourceDialogue(Shell& shell, KeyCode key) {
  if (key == kKeyRunwayList) RunRunwayPick(shell);
  if (key == kKeyWeatherReport) RunWeatherEntry(shell);
}
