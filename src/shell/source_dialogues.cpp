/*
 * Runs the dialogue behind F2 or F3 and, if it filled the held conditions, notes their source for
 * the journal; another key changes nothing.
 */
#include "shell/source_dialogues.h"

#include "shell/runway_pick.h"
#include "shell/source_keys.h"
#include "shell/weather_entry.h"

namespace {

// "ZZZZ 06R", as a request names the runway.
std::string RunwayName(const Shell& shell) {
  return shell.chosenRunway ? shell.chosenRunway->icao + " " + shell.chosenRunway->designator : std::string();
}

}  // namespace

bool RunSourceDialogue(Shell& shell, KeyCode key) {
  // A copy taken before the dialogue changes shell.held, so NoteFill gets both old and new
  // conditions.
  const HeldConditions before = shell.held;
  bool applied = false;
  if (key == kKeyRunwayList) applied = RunRunwayPick(shell);
  if (key == kKeyWeatherReport) applied = RunWeatherEntry(shell);
  // The journal says which fields the fill gave.
  if (applied) {
    const bool report = key == kKeyWeatherReport;
    // Read after the dialogue, so a newly picked 24L gives "ZZZZ 24L".
    const std::string detail = report ? shell.weatherReport : RunwayName(shell);
    NoteFill(shell.origins, {before, shell.held},
             {report ? ConditionOrigin::kWeatherReport : ConditionOrigin::kRunwayList, detail});
  }
  return applied;
}
