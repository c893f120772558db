#pragma once
// The runway-condition categories as the takeoff sees them: whether a takeoff
// is permitted, the protocol line of each category, and the available
// distances corrected for the surface.
#include <string_view>

#include "nomogram/calc_types.h"
#include "nomogram/nomogram_file.h"

// Water patches, flooded, deep slush and deep dry snow forbid a takeoff, and
// so does any number that is not a category (above 11).
bool TakeoffProhibitedOn(RunwayCategory category);

// The protocol line of a permitted or prohibited category 0..11 (UTF-8).
std::string_view RunwaySurfaceLine(RunwayCategory category);

struct AvailableDistances {
  double tora = 0.0;
  double toda = 0.0;
  double asda = 0.0;
};

// TORA', TODA', ASDA' on a runway of a permitted category, its friction
// coefficient already limited to 1; depth is the precipitation depth in mm.
AvailableDistances CorrectForSurface(const NomogramFile& file, const RunwayCondition& runway,
                                     const AvailableDistances& available, double depth);
