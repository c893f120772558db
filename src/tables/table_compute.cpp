#include "tables/table_compute.h"

#include <optional>

#include "chains/chains.h"
#include "chains/derived_conditions.h"
#include "chains/envelope.h"

namespace {

void SetCondition(HeldConditions& c, TakeoffOrLanding task, TableParameterKind kind, double& value) {
  switch (kind) {
    case TableParameterKind::kTemperature: c.airTemperature = value; return;
    case TableParameterKind::kFriction:
      if (value > 1.0) value = 1.0;
      c.frictionCoefficient = value;
      return;
    case TableParameterKind::kWind: c.headWind = value; return;  // the cross wind stays as entered
    case TableParameterKind::kPressure:
      // The obstacle-limited mass takes the altitude, so it follows each
      // pressure of the table rather than the one last entered.
      c.airfieldPressure = value;
      c.pressureAltitude = DeriveConditions(c, task, c.precipitationDepth).pressureAltitude;
      return;
  }
}

// A cell whose varied conditions lie outside what the input screen accepts
// holds no result: the nines, with the code of the check.
std::optional<TableCell> EnvelopeCell(const HeldConditions& c, TakeoffOrLanding kind) {
  const CalcError code = TableCellEnvelopeCode(c, kind);
  if (code == kCalcOk) return std::nullopt;
  TableCell cell;
  cell.calcError = code;
  cell.massFailed = cell.speedFailed = true;
  return cell;
}

void FirstFailure(CalcError& calcError, CalcError code) {
  if (calcError == kCalcOk) calcError = code;
}

}  // namespace

TableCell ComputeTakeoffCell(const HeldConditions& c, const NomogramSource& data, ProtocolSink& protocol,
                             const Calculations& calc) {
  TableCell cell;
  // The mass chain of the result screen stops at a failed runway-limited
  // mass; a table cell still runs the obstacle and the speeds after it, so
  // that the protocol shows every calculation of every cell.
  TakeoffMassChain mass;
  mass.runway = RunRunwayLimitedMassStep(c, data, protocol, calc);
  cell.calcError = mass.runway.calcError;
  double m = mass.runway.maxMass;
  mass.obstacleLimitedMass = kNoObstacleMass;
  if (c.obstaclePresent > 0) {
    const ObstacleResult obstacle = RunObstacleLimitedMassStep(c, data, protocol, calc);
    mass.obstacleComputed = true;
    if (obstacle.outcome != ObstacleOutcome::kOk) {
      // No obstacle-limited mass could be found: the cell has none either.
      mass.obstacleFlapFault = obstacle.outcome == ObstacleOutcome::kImpossibleFlaps;
      FirstFailure(cell.calcError, kCalcOutsideNomogram);
    } else {
      mass.obstacleLimitedMass = obstacle.obstacleLimitedMass;
      m = StartLimitedMass(m, mass.obstacleLimitedMass);
    }
  }
  if (cell.calcError != kCalcOk) {
    m = kFailedMass;
    cell.massFailed = true;
  }
  const TakeoffSpeedsResult speeds = RunTakeoffSpeedsChain(c, mass, m, data, protocol, calc);
  if (speeds.calcError != kCalcOk) FirstFailure(cell.calcError, speeds.calcError);
  cell.mass = m;
  cell.speedFailed = cell.calcError != kCalcOk || cell.massFailed;
  cell.speed = cell.speedFailed ? kFailedSpeed : speeds.speedV1;
  return cell;
}

TableCell ComputeLandingCell(const HeldConditions& c, bool alternateAirfield, const NomogramSource& data,
                             ProtocolSink& protocol, const Calculations& calc) {
  TableCell cell;
  const LandingMassChain mass = RunLandingMassChain(c, alternateAirfield, data, protocol, calc);
  cell.calcError = mass.calcError;
  double m = mass.maxLandingMass;
  if (mass.calcError != kCalcOk) {
    m = kFailedMass;
    cell.massFailed = true;
  }
  const LandingSpeedsResult speeds = RunLandingSpeedsChain(c, m, data, protocol, calc);
  if (speeds.calcError != kCalcOk) {
    // Unlike a takeoff cell, a landing cell whose speed failed loses its mass too.
    FirstFailure(cell.calcError, speeds.calcError);
    m = kFailedMass;
    cell.massFailed = true;
  }
  cell.mass = m;
  cell.speedFailed = cell.massFailed;
  cell.speed = cell.speedFailed ? kFailedSpeed : speeds.maxBrakingSpeed;
  return cell;
}

TableResults ComputeTable(TableRequest& request, const HeldConditions& conditions, TakeoffOrLanding kind,
                          bool alternateAirfield, const NomogramSource& data, ProtocolSink& protocol, const Calculations& calc,
                          const TableProgress& progress) {
  TableParameter& column = request.columnParameter;
  TableParameter& row = request.rowParameter;
  TableParameter& paragraph = request.paragraphParameter;
  // The cells vary a copy: the user's conditions stay as entered.
  HeldConditions c = conditions;
  TableResults results;
  results.paragraphs = static_cast<int>(paragraph.values.size());
  results.rows = static_cast<int>(row.values.size());
  results.columns = static_cast<int>(column.values.size());
  results.cells.resize(static_cast<std::size_t>(results.paragraphs) * results.rows * results.columns);
  for (int k = 0; k < results.paragraphs; ++k) {
    SetCondition(c, kind, paragraph.kind, paragraph.values[k]);
    for (int j = 0; j < results.rows; ++j) {
      SetCondition(c, kind, row.kind, row.values[j]);
      for (int i = 0; i < results.columns; ++i) {
        SetCondition(c, kind, column.kind, column.values[i]);
        if (progress) progress(request, c, k, j, i);
        results.At(k, j, i) = kind == TakeoffOrLanding::kTakeoff
                                  ? ComputeTakeoffCell(c, data, protocol, calc)
                                  : ComputeLandingCell(c, alternateAirfield, data, protocol, calc);
        // Computed all the same, so that the protocol holds every cell.
        if (const std::optional<TableCell> outside = EnvelopeCell(c, kind)) results.At(k, j, i) = *outside;
      }
    }
  }
  return results;
}
