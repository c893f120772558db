#pragma once
// The computation of a table: for every paragraph, row and column value the
// three values are written into a copy of the held conditions and the
// takeoff or the landing is computed as the result screens compute it; each
// cell keeps the maximum mass and one speed, or the failure marks. The held
// conditions themselves are not changed, so the next input screen offers
// what the user entered.
#include <cstddef>
#include <functional>
#include <vector>

#include "nomogram/calc_types.h"
#include "nomogram/nomogram_file.h"
#include "nomogram/protocol.h"
#include "tables/table_request.h"
#include "chains/calculations.h"
#include "chains/held_conditions.h"

// What a failed cell shows: the mass and the speed as nines.
inline constexpr double kFailedMass = 999.9;
inline constexpr double kFailedSpeed = 999.0;

struct TableCell {
  double mass = kFailedMass;    // t
  double speed = kFailedSpeed;  // km/h: V1, or the highest speed at the start of braking
  CalcError calcError = kCalcOk;  // the first failure of the cell's calculations
  bool massFailed = false;        // the mass shows the nines (the speed then does too)
  bool speedFailed = false;       // the speed shows the nines
};

struct TableResults {
  int paragraphs = 0, rows = 0, columns = 0;
  std::vector<TableCell> cells;  // paragraph by paragraph, row by row

  TableCell& At(int paragraph, int row, int column) {  // counted from 0
    return cells[(static_cast<std::size_t>(paragraph) * rows + row) * columns + column];
  }
  const TableCell& At(int paragraph, int row, int column) const {
    return cells[(static_cast<std::size_t>(paragraph) * rows + row) * columns + column];
  }
};

// Called before each cell is computed, with the cell's conditions (the held
// ones with the cell's three values; indices counted from 0).
using TableProgress = std::function<void(const TableRequest& request, const HeldConditions& conditions,
                                         int paragraph, int row, int column)>;

// Computes every cell. A friction value above 1.0 is replaced by 1.0 in the
// request itself, so that the progress and the file show what was computed.
// alternateAirfield is the landing's own condition (not a held one).
// Every calculation appends its lines to the protocol, in computing order.
// A failure of the data file throws FileIoError.
TableResults ComputeTable(TableRequest& request, const HeldConditions& conditions, TakeoffOrLanding kind,
                          bool alternateAirfield, const NomogramSource& data, ProtocolSink& protocol, const Calculations& calculations,
                          const TableProgress& progress = {});

// The computation of one cell with the conditions as they are.
TableCell ComputeTakeoffCell(const HeldConditions& conditions, const NomogramSource& data, ProtocolSink& protocol,
                             const Calculations& calculations);
TableCell ComputeLandingCell(const HeldConditions& conditions, bool alternateAirfield, const NomogramSource& data,
                             ProtocolSink& protocol, const Calculations& calculations);
