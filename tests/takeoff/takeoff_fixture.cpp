// The takeoff data file now lives in tests/support (library pc_takeoff_fixture); this
// source stays for the programs whose build still compiles it from here.
#include "../support/takeoff_fixture.cpp"
