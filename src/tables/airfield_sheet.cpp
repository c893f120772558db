/*
 * Fills takeoff mass tables by running the takeoff chains again for each combination of runway,
 * flap setting, temperature and head wind. ComputeAirfieldSheets builds one sheet per runway and
 * hands each flap block to ComputeBlock, which computes the cells first and then the corrections
 * at zero wind. One SheetWork passes through the whole run, carrying the progress count and the
 * stop flag. A calculation outside its limits is kept as a code or a flag in its cell or
 * correction, so the rest of the table goes on.
 */
#include "tables/airfield_sheet.h"

#include <cmath>

#include "nomogram/atmosphere.h"
#include "chains/chains.h"
#include "chains/derived_conditions.h"
#include "chains/envelope.h"

namespace {

// A reason without a case of its own ends as structural too, through the return after the switch.
SheetLimit LimitOfReason(MassLimitReason reason) {
  switch (reason) {
    case kLimitClimbGradient: return SheetLimit::kClimbGradient;
    case kLimitTyreSpeed: return SheetLimit::kGroundSpeed;
    case kLimitParameterD: return SheetLimit::kParameterD;
    case kLimitParameterR: return SheetLimit::kParameterR;
    case kLimitStructural: break;
  }
  return SheetLimit::kStructural;
}

// The pressure, and the altitude that follows it, as the input screen derives it.
void SetPressure(HeldConditions& c, double pressure) {
  c.airfieldPressure = pressure;
  // The new pressure must already be in c when the derivation reads it. Only the altitude is taken
  // over; category and depth code keep their values.
  c.pressureAltitude = DeriveConditions(c, TakeoffOrLanding::kTakeoff, c.precipitationDepth).pressureAltitude;
}

// The state and depth, with the category and the depth code derived from them.
void SetState(HeldConditions& c, const SheetStateCorrection& state) {
  c.runwayState = state.state;
  // The held depth is whole millimetres, but the derivation below gets the depth as asked: 3.7 is
  // held as 3 and derived from 3.7.
  c.precipitationDepth = static_cast<std::uint8_t>(std::trunc(state.depth));
  const DerivedConditions derived = DeriveConditions(c, TakeoffOrLanding::kTakeoff, state.depth);
  c.runwayCategory = derived.runwayCategory;
  c.depthCode = static_cast<std::uint8_t>(derived.depthCode);
}

// The start-limited mass of the conditions, when the result screen would
// show one: inside the envelope and computed without a failure.
struct CorrectionMass {
  double mass = 0;
  bool ok = false;
};

// Gives ok = false for conditions outside the envelope, a forbidden state or a failed chain, so
// callers must test ok before using mass.
CorrectionMass MassFor(const HeldConditions& c, const NomogramSource& data, const Calculations& calc) {
  if (TableCellEnvelopeCode(c, TakeoffOrLanding::kTakeoff) != kCalcOk || ObstacleEnvelopeCode(c) != kCalcOk ||
      TakeoffStateForbidden(c.runwayState))
    return {};
  NullProtocol protocol;
  const TakeoffMassChain mass = RunTakeoffMassChain(c, data, protocol, calc);
  if (mass.calcError != kCalcOk) return {};
  return {mass.startLimitedMass, true};
}

SheetCorrection ComputeCorrection(const HeldConditions& atZeroWind, double temperature, const SheetRequest& request,
                                  const NomogramSource& data, const Calculations& calc) {
  SheetCorrection correction;
  correction.temperature = temperature;
  HeldConditions c = atZeroWind;
  c.airTemperature = temperature;
  HeldConditions higher = c, lower = c;
  SetPressure(higher, c.airfieldPressure + kSheetPressureStep);
  SetPressure(lower, c.airfieldPressure - kSheetPressureStep);
  const CorrectionMass above = MassFor(higher, data, calc);
  const CorrectionMass below = MassFor(lower, data, calc);
  correction.perMmHgFailed = !above.ok || !below.ok;
  // A central difference: at 760 mm Hg, masses of 184 t at 770 and 180 t at 750 give 4 / 20 = 0.2
  // t per mm Hg. One failed side leaves no slope.
  if (!correction.perMmHgFailed) correction.perMmHg = (above.mass - below.mass) / (2 * kSheetPressureStep);
  const CorrectionMass base = MassFor(c, data, calc);
  for (const SheetStateCorrection& state : request.stateCorrections) {
    // Each state starts again from c, so one state's depth and category do not carry into the
    // next.
    HeldConditions changed = c;
    SetState(changed, state);
    const CorrectionMass other = MassFor(changed, data, calc);
    const bool failed = !base.ok || !other.ok;
    // A failed state still pushes a 0, which keeps perState and perStateFailed in step with
    // request.stateCorrections; readers index them by the same number.
    correction.perState.push_back(failed ? 0 : other.mass - base.mass);
    correction.perStateFailed.push_back(failed);
  }
  return correction;
}

// Holds the progress callback by reference, so it must not outlive the caller's function object.
struct SheetWork {
  const SheetProgress& progress;
  std::size_t done = 0;
  std::size_t total = 0;
  bool stopped = false;

  // False once the progress has said stop.
  bool Next() {
    if (stopped) return false;
    // The count goes out before it is raised: the first call reports 0 and the last total - 1. An
    // empty callback never stops the run.
    if (progress && !progress(done, total)) stopped = true;
    ++done;
    return !stopped;
  }
};

bool ComputeBlock(const SheetRequest& request, const RunwaySheet& sheet, SheetBlock& block, SheetWork& work,
                  const NomogramSource& data, const Calculations& calc) {
  HeldConditions c = sheet.runway.conditions;
  c.flapAngle = block.flapAngle;
  NullProtocol protocol;  // a sheet's thousand cells would bury the last result's protocol
  for (const double temperature : sheet.temperatures) {
    c.airTemperature = temperature;
    for (const double wind : request.headWinds) {
      if (!work.Next()) return false;
      c.headWind = wind;
      // Wind is the inner loop because RunwaySheet::At expects it: with six winds, row 2 column 3
      // is cell 15.
      block.cells.push_back(ComputeSheetCell(c, data, protocol, calc));
    }
  }
  // Without this the corrections would be taken at the last wind of the loop, 20 m/s with the
  // default list.
  c.headWind = 0;
  for (const double temperature : request.correctionTemperatures) {
    if (!work.Next()) return false;
    block.corrections.push_back(ComputeCorrection(c, temperature, request, data, calc));
  }
  return true;
}

}  // namespace

SheetTemperatures DefaultSheetTemperatures(const HeldConditions& conditions) {
  const double limit = MaxAirTemperature(conditions.pressureAltitude, kTakeoffTemperatureBase);
  return {.from = -40, .to = limit, .step = 2};
}

std::vector<double> SheetRowValues(const SheetTemperatures& t) {
  std::vector<double> rows;
  // Written as a negation so that a NaN step also ends here instead of looping without end.
  if (!(t.step > 0)) return {t.from};
  // Counted, not summed, so that no rounding of the step piles up.
  for (int i = 0;; ++i) {
    const double value = t.from + i * t.step;
    // The margin keeps a last row that rounding pushes just past the end: from 0 to 0.3 by 0.1, 3
    // * 0.1 comes out slightly above 0.3. An end below the start gives no rows.
    if (value > t.to + 1e-9) break;
    rows.push_back(value);
  }
  return rows;
}

char SheetLimitLetter(SheetLimit limit) {
  switch (limit) {
    case SheetLimit::kStructural: return 'M';
    case SheetLimit::kClimbGradient: return 'G';
    case SheetLimit::kGroundSpeed: return 'S';
    case SheetLimit::kParameterD: return 'D';
    case SheetLimit::kParameterR: return 'R';
    case SheetLimit::kObstacle: return 'O';
    case SheetLimit::kNone: break;
  }
  return ' ';
}

// Must agree with the calls of Next in ComputeBlock. Rows from -40 to 40 by 2 are 41; with six
// winds and four correction temperatures a block counts 41 * 6 + 4 = 250.
std::size_t SheetWorkCount(const SheetRequest& request, std::size_t runways) {
  const std::size_t perBlock =
      SheetRowValues(request.temperatures).size() * request.headWinds.size() + request.correctionTemperatures.size();
  return runways * request.flapAngles.size() * perBlock;
}

SheetCell ComputeSheetCell(const HeldConditions& c, const NomogramSource& data, ProtocolSink& protocol,
                           const Calculations& calc) {
  SheetCell cell;
  CalcError outside = TableCellEnvelopeCode(c, TakeoffOrLanding::kTakeoff);
  if (outside == kCalcOk) outside = ObstacleEnvelopeCode(c);
  if (outside != kCalcOk) {
    cell.calcError = outside;
    cell.massFailed = cell.speedsFailed = true;
    return cell;
  }
  const TakeoffMassChain mass = RunTakeoffMassChain(c, data, protocol, calc);
  if (mass.calcError != kCalcOk) {
    cell.calcError = mass.calcError;
    cell.massFailed = cell.speedsFailed = true;
    return cell;
  }
  cell.mass = mass.offeredMass;
  // The obstacle limits the cell when the chain took its mass (a tie keeps the runway's).
  cell.limit = mass.startLimitedMass < mass.runway.maxMass ? SheetLimit::kObstacle
                                                           : LimitOfReason(mass.runway.massLimitReason);
  // The speeds are taken at the offered mass the cell prints. If they fail, the mass and its limit
  // stay valid and only speedsFailed is set.
  const TakeoffSpeedsResult speeds = RunTakeoffSpeedsChain(c, mass, cell.mass, data, protocol, calc);
  if (speeds.calcError != kCalcOk) {
    cell.calcError = speeds.calcError;
    cell.speedsFailed = true;
    return cell;
  }
  cell.speedV1 = speeds.speedV1;
  cell.speedVR = speeds.speedVR;
  cell.speedV2 = speeds.speedV2;
  return cell;
}

SheetRun ComputeAirfieldSheets(const SheetRequest& request, const std::vector<SheetRunway>& runways,
                               const NomogramSource& data, const Calculations& calc, const SheetProgress& progress) {
  SheetRun run;
  SheetWork work{progress, 0, SheetWorkCount(request, runways.size())};
  for (const SheetRunway& runway : runways) {
    RunwaySheet sheet{runway, SheetRowValues(request.temperatures), request.headWinds.size(), {}};
    for (const std::uint8_t flaps : request.flapAngles) {
      sheet.blocks.push_back({flaps, {}, {}});
      if (!ComputeBlock(request, sheet, sheet.blocks.back(), work, data, calc)) {
        // The runway under way is dropped with its partly filled block; sheets finished earlier
        // stay in run.sheets.
        run.stopped = true;
        return run;
      }
    }
    run.sheets.push_back(std::move(sheet));
  }
  return run;
}
