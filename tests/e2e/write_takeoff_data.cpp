// Writes the small takeoff data file of the takeoff tests to the path given,
// for end-to-end runs where the bundled data file is not there (or where
// the screens' numbers must be known in advance).
#include <cstdio>

#include "takeoff_fixture.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <data file>\n", argv[0]);
    return 1;
  }
  TakeoffFixture().WriteTo(argv[1]);
  return 0;
}
