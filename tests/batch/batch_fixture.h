#pragma once
// One data file on which takeoffs and landings both compute: the takeoff and
// the landing tests' hand-computable files use different records, so they
// are laid side by side.
#include "fixture_file.h"

NomogramFixture TakeoffAndLandingFixture();
