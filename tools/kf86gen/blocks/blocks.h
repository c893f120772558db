#pragma once
// The record blocks of the data file, one builder per calculation. Each
// computes its blocks from the performance model and sets them in the table;
// a builder may read blocks set by an earlier one (the takeoff speeds read
// the distance nomograms).
#include "record_table.h"

// Surface corrections of the available distances, mass by climb gradient,
// mass by tyre ground speed (records 4-31, 46-111).
void BuildRunwayMassBlocks(RecordTable& table);

// The distance corrections and the nomograms of parameters D and R with
// their charts (records 112-288, 291-535, 538-707).
void BuildDistanceBlocks(RecordTable& table);

// Obstacle curves, their wind corrections and the conversion to the actual
// mass (records 736-837).
void BuildObstacleBlocks(RecordTable& table);

// Takeoff speeds (records 708-710, 715-729, 995-1024). Needs the distance
// blocks.
void BuildTakeoffSpeedBlocks(RecordTable& table);

// Maximum landing mass and approach speed (records 32-45, 733-735, 838-841,
// 850-873, 909-994).
void BuildLandingBlocks(RecordTable& table);

// Noise of a takeoff and takeoff at a set noise level (records 1025-1547).
void BuildNoiseBlocks(RecordTable& table);
