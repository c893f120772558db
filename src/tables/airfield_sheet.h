#pragma once
// The maximum takeoff mass sheet of an airfield: for each runway, the
// maximum takeoff mass over the air temperature (rows) and the head wind
// (columns), one block per flap setting, each cell with the letter of what
// limits it and the speeds at its mass; and beside it the corrections a
// dispatcher reads off for another pressure or runway state. Every figure
// comes from the takeoff chains of the result screen, cell by cell: the
// sheet is a sheet of result screens, not a calculation of its own.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "nomogram/calc_types.h"
#include "nomogram/nomogram_file.h"
#include "nomogram/protocol.h"
#include "chains/calculations.h"
#include "chains/held_conditions.h"
#include "chains/runway_state.h"

// A runway of the sheet: its name as printed (CP866, "ZZZZ 06R
// Учебный-Северный") and the conditions its cells start from, the runway's
// own values already in them.
struct SheetRunway {
  std::string name;
  HeldConditions conditions;
};

// The rows of temperature: from, to, step (degrees C).
struct SheetTemperatures {
  double from = -40;
  double to = 0;  // the caller's; DefaultSheetTemperatures gives the field's limit
  double step = 2;
};

// A runway state whose change of the maximum mass the sheet gives beside
// the cells; depth in mm for the states that ask one.
struct SheetStateCorrection {
  RunwayState state = RunwayState::kWet;
  double depth = 0;
};

struct SheetRequest {
  SheetTemperatures temperatures;
  std::vector<double> headWinds = {-5, 0, 5, 10, 15, 20};  // m/s, tail wind negative
  std::vector<std::uint8_t> flapAngles = {30, 20};
  bool speedsPage = false;  // the speeds of every cell on a page of their own
  std::vector<double> correctionTemperatures = {-30, -10, 10, 30};  // degrees C
  std::vector<SheetStateCorrection> stateCorrections = {{RunwayState::kWet, 0}, {RunwayState::kSlushOrWetSnow, 3}};
  // What the printed page says it was made from and when (CP866).
  std::string dataFileName;
  std::string dataFileDate;
  std::string madeOn;
};

// The most rows and columns a sheet takes (a step of 0.5 degrees over the
// whole range; every wind of the head wind range).
inline constexpr std::size_t kMostSheetRows = 200;
inline constexpr std::size_t kMostSheetColumns = 12;

// The pressure step the pressure correction is taken over, each side of the
// sheet's pressure: the correction is the slope between P - 10 and P + 10.
inline constexpr double kSheetPressureStep = 10;  // mm Hg

// The rows from -40 to the field's temperature limit at the conditions'
// pressure, in steps of 2.
SheetTemperatures DefaultSheetTemperatures(const HeldConditions& conditions);

// The row values: from, from + step, ... up to to (a step that is not
// positive gives the one row "from").
std::vector<double> SheetRowValues(const SheetTemperatures& temperatures);

// What limits a cell's mass: the four reasons of the takeoff result screen,
// the obstacle, the structural mass, or nothing (a failed cell).
enum class SheetLimit : std::uint8_t {
  kStructural,
  kClimbGradient,
  kGroundSpeed,
  kParameterD,
  kParameterR,
  kObstacle,
  kNone,
};

// The letter a cell prints for its limit: M, G, S, D, R, O; a blank for none.
char SheetLimitLetter(SheetLimit limit);

struct SheetCell {
  double mass = 999.9;          // t, to 0.1 t (the mass the result screen offers)
  SheetLimit limit = SheetLimit::kNone;
  CalcError calcError = kCalcOk;  // the mass's failure (or the envelope's check), else the speeds'
  bool massFailed = false;
  bool speedsFailed = false;
  double speedV1 = 999, speedVR = 999, speedV2 = 999;  // km/h at the cell's mass
};

// A correction for one temperature: the change of the maximum mass per
// 1 mm Hg, and per state asked the change against the sheet's state (t).
struct SheetCorrection {
  double temperature = 0;
  double perMmHg = 0;
  bool perMmHgFailed = false;
  std::vector<double> perState;
  std::vector<bool> perStateFailed;
};

struct SheetBlock {
  std::uint8_t flapAngle = 30;
  std::vector<SheetCell> cells;  // row by row
  std::vector<SheetCorrection> corrections;  // one per correction temperature, at head wind 0
};

struct RunwaySheet {
  SheetRunway runway;  // the conditions the cells started from
  std::vector<double> temperatures;
  std::size_t columnsPerRow = 0;
  std::vector<SheetBlock> blocks;

  const SheetCell& At(std::size_t block, std::size_t row, std::size_t column) const {
    return blocks[block].cells[row * columnsPerRow + column];
  }
};

// Called before each cell and each correction, with how many are done and
// how many there are; answers false to stop (nothing more is computed).
using SheetProgress = std::function<bool(std::size_t done, std::size_t total)>;

// The number of chain runs a sheet of these runways takes, as the progress
// counts them.
std::size_t SheetWorkCount(const SheetRequest& request, std::size_t runways);

// The cell as the result screen would compute it for those conditions (the
// temperature, wind and flaps already in them): the mass chain, then the
// speeds at the offered mass; a cell outside the envelope holds the nines
// and its check's code and is not computed.
SheetCell ComputeSheetCell(const HeldConditions& conditions, const NomogramSource& data, ProtocolSink& protocol,
                           const Calculations& calculations);

struct SheetRun {
  std::vector<RunwaySheet> sheets;
  bool stopped = false;  // the progress said stop: sheets is incomplete and must not be printed
};

// Every runway's sheet. A failure of the data file throws FileIoError.
SheetRun ComputeAirfieldSheets(const SheetRequest& request, const std::vector<SheetRunway>& runways,
                               const NomogramSource& data, const Calculations& calculations,
                               const SheetProgress& progress = {});
