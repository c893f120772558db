#include "shell/source_dialogues.h"

#include "shell/runway_pick.h"
#include "shell/source_keys.h"
#include "shell/weather_entry.h"

bool RunSourceDialogue(Shell& shell, KeyCode key) {
  if (key == kKeyRunwayList) return RunRunwayPick(shell);
  if (key == kKeyWeatherReport) return RunWeatherEntry(shell);
  return false;
}
