// kf86gen: builds the nomogram data file "kf86v.dat" from the performance
// model. The same build gives the same bytes on every run: no clock, no
// randomness, one thread.
//   kf86gen OUTPUT
#include <cstdio>
#include <exception>

#include "blocks/blocks.h"
#include "nomogram/real48_file.h"
#include "record_table.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: kf86gen OUTPUT\n");
    return 2;
  }
  try {
    RecordTable table;
    BuildRunwayMassBlocks(table);
    BuildDistanceBlocks(table);
    BuildObstacleBlocks(table);
    BuildTakeoffSpeedBlocks(table);
    BuildLandingBlocks(table);
    BuildNoiseBlocks(table);
    WriteNomogramFile(argv[1], table.values);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kf86gen: %s\n", e.what());
    return 1;
  }
  return 0;
}
