// The noise data file now lives in tests/support (library pc_noise_fixture); this
// source stays for the programs whose build still compiles it from here.
#include "../support/noise_fixture.cpp"
