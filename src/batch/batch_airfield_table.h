#pragma once
// The airfield table task of the batch program: the maximum takeoff mass
// sheet of one runway of the list ("runway") or of every runway of an
// airfield ("airfield"), for the request's conditions; answered with every
// cell (mass, limit letter, code, speeds), the corrections, and the lines of
// the printed file.
#include <optional>
#include <string>
#include <vector>

#include "nomogram/nomogram_file.h"
#include "tables/airfield_sheet.h"
#include "chains/calculations.h"

struct JsonObjectText;
struct BatchRunways;

struct BatchAirfieldTableSpec {
  SheetRequest request;
  std::optional<std::string> airfield;  // the ICAO code; else the request's "runway"
  bool temperatureToGiven = false;      // without it the rows end at the field's limit
  std::vector<SheetRunway> runways;     // found when the request is parsed
  // The states of the corrections as given, and their depths (mm), one a state.
  bool correctionStatesGiven = false, correctionDepthsGiven = false;
  std::vector<double> correctionDepths;
};

// Finds the runways of the sheet in the list and puts each one's values into
// the request's conditions; the rows end at the first runway's temperature
// limit unless the request says. Empty when it can be computed, else what
// is wrong, with the field at fault.
struct AirfieldTableFault {
  std::string message;
  std::string field;
};
AirfieldTableFault PrepareAirfieldTable(BatchAirfieldTableSpec& spec, const std::optional<std::string>& runway,
                                        const HeldConditions& conditions, const BatchRunways& runways);

struct BatchAirfieldTableAnswer {
  SheetRequest request;
  std::vector<RunwaySheet> sheets;
  std::vector<std::string> fileLines;  // CP866
};

// A failure of the data file throws FileIoError.
BatchAirfieldTableAnswer RunBatchAirfieldTable(const BatchAirfieldTableSpec& spec, const std::string& dataFile,
                                               const NomogramSource& data, const Calculations& calculations);

// The sheet's fields of the answer, after "task".
void AddAirfieldTableAnswer(JsonObjectText& object, const BatchAirfieldTableAnswer& answer);
