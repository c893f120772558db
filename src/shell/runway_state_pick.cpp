/*
 * Offers the runway states by name in a small list and hands back the picked number and its name.
 * Names are added in order from 1, so a list position is also the state number.
 */
#include "shell/runway_state_pick.h"

#include <vector>

#include "shell/screen_colours.h"
#include "platform/text/cp866.h"
#include "platform/screen/pick_list.h"
#include "chains/runway_rules.h"
#include "shell/source_keys.h"

std::string PickRunwayState(TextUi& ui, int& runwayState) {
  std::vector<std::string> names;
  for (int s = 1; s <= kRunwayStateCount; ++s) names.push_back(RunwayStateName(s));
  PickListWindow window;
  window.left = 4;
  window.top = 10;
  window.right = 24;
  window.bottom = 18;
  window.header = Cp(" Состояние ВПП ");
  window.colours = kRunwayStatePickColours;
  const PickOutcome outcome = ShowPickList(ui, window, names, runwayState);
  // Must come before the assignment: leaving with F2 or F3 then throws with the held state
  // unchanged.
  ThrowIfLeftWithSourceKey(ui);
  runwayState = outcome.choice;
  return RunwayStateName(runwayState);
}
