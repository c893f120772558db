#pragma once
// The landing data file now lives in tests/support; this name stays for the
// programs whose build still names this folder (the shell, batch and
// end-to-end tests and the batch benchmark).
#include "../support/landing_fixture.h"
