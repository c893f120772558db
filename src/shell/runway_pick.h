#pragma once
// F2 on the takeoff and landing screens: the runway list. The crew types
// the start of an airfield code (or nothing for every runway) and picks a
// runway; its values become the held conditions and the runway is held as
// the chosen one. Esc anywhere leaves everything as it was. Without a list
// a box says where it was looked for, or what is wrong with the file.
#include "shell/shell_context.h"

// True when a runway was chosen.
bool RunRunwayPick(Shell& shell);

// The chosen runway in the bottom border of an input screen's frame
// ("ZZZZ 24L Учебный-Северный"); nothing when none is chosen.
void DrawChosenRunway(Shell& shell);

// After a heading is typed with a runway chosen: a heading within 5 degrees
// of a runway of the same airfield in the list chooses that runway (the
// chosen one first) and its values are offered, the heading as typed; any
// other heading ends the choice, and the bottom line names no runway.
// True when a runway is chosen: its lengths stay as the list gives them,
// and the screens' presets by heading are not applied over them.
bool FollowTypedHeading(Shell& shell);
