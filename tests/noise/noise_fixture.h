#pragma once
// The noise data file now lives in tests/support; this name stays for the
// programs whose build still names this folder (the shell, batch and
// end-to-end tests and the batch benchmark).
#include "../support/noise_fixture.h"
