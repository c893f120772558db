/*
 * Shows the runway states as a pick list opened on the held one, and stores the highlighted state
 * once the list itself, not a source key, settles the answer.
 */
#include "shell/runway_state_pick.h"

#include <string>
#include <vector>

#include "shell/screen_colours.h"
#include "platform/text/cp866.h"
#include "platform/screen/pick_list.h"
#include "chains/runway_rules.h"

FieldAnswer PickRunwayState(const InputScreen& screen, RunwayState& runwayState) {
  std::vector<std::string> names;
  for (int s = 1; s <= kRunwayStateCount; ++s) names.push_back(RunwayStateName(static_cast<RunwayState>(s)));
  PickListWindow window;
  window.left = 4;
  window.top = 10;
  window.right = 24;
  window.bottom = 18;
  window.header = Cp(" Состояние ВПП ");
  window.colours = kRunwayStatePickColours;
  // The list counts its lines 1 to 7, as the manual numbers the states.
  const int held = NumberOf(runwayState);
  int choice = held;
  const FieldAnswer answer = AskWithSourceKeys(screen, [&](LeavingKeys keys) {
    window.leavingKeys = keys;
    const PickOutcome pick = ShowPickList(screen.shell.ui, window, names, held);
    // Carried out by reference, because the lambda returns just the outcome.
    choice = pick.choice;
    // Esc takes the state highlighted, as Enter does.
    return pick.outcome.end == FieldEnd::kEscaped ? FieldOutcome{} : pick.outcome;
  });
  // After kFilled the held conditions are already the dialogue's, and storing the highlighted line
  // could overwrite a state it brought.
  if (answer == FieldAnswer::kAccepted) runwayState = static_cast<RunwayState>(choice);
  return answer;
}
