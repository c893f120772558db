// The landing data file now lives in tests/support (library pc_landing_fixture); this
// source stays for the programs whose build still compiles it from here.
#include "../support/landing_fixture.cpp"
