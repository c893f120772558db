#pragma once
// One data file on which every task computes: the takeoff, landing and noise
// tests' hand-computable files use different records, so they are laid side
// by side.
#include "fixture_file.h"

NomogramFixture AllTasksFixture();
