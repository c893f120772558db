#pragma once
// The table task of the batch program: the table of characteristics of the
// interactive program for the conditions of the request, answered with the
// grid of masses and speeds (a failed cell as null, with its code) and the
// lines of the file the program would print.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "nomogram/nomogram_file.h"
#include "tables/table_compute.h"
#include "tables/table_request.h"
#include "chains/calculations.h"
#include "chains/held_conditions.h"

struct JsonObjectText;

// The table of a request: of a takeoff or a landing, with its three
// parameters (the kinds are checked to be given and different, the counts to
// lie within their bounds).
struct BatchTableSpec {
  TakeoffOrLanding kind = TakeoffOrLanding::kTakeoff;
  TableRequest request;  // the title in CP866; no file name
  bool columnKindGiven = false, rowKindGiven = false, paragraphKindGiven = false;
};

// "temperature", "friction", "wind", "pressure": kinds 1 to 4.
std::optional<TableParameterKind> TableParameterKindNamed(std::string_view name);
std::string_view TableParameterKindName(TableParameterKind kind);

// What is wrong with the table of a parsed request, as the dialogue would
// refuse it: a kind not given or given twice, a count outside its bounds,
// friction on a runway that does not depend on it; with the field at fault
// (of two kinds the same, the later). Empty when it is sound.
struct BatchTableFault {
  std::string message;
  std::string field;
};
BatchTableFault BatchTableProblem(const BatchTableSpec& table, RunwayCategory runwayCategory);

struct BatchTableAnswer {
  TakeoffOrLanding kind = TakeoffOrLanding::kTakeoff;
  TableRequest request;  // the values as computed (friction at most 1.0)
  TableResults results;
  std::vector<std::string> fileLines;  // CP866
};

// Computes the table for the held conditions on the given data; the depth is
// the one the request gave. A failure of the data file throws FileIoError.
BatchTableAnswer RunBatchTable(const BatchTableSpec& table, const HeldConditions& conditions,
                               double precipitationDepth, bool alternateAirfield, const NomogramSource& data,
                               const Calculations& calculations);

// The table's fields of the answer, after "task".
void AddTableAnswer(JsonObjectText& object, const BatchTableAnswer& table);
