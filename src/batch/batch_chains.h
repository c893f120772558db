#pragma once
// The four tasks run through the chains the result screens run (the chain
// layer), taking the offered mass when the request gives none and stopping
// at the first failure. What a step computed goes into the answer
// under the result's name; a failed step adds nothing but its code.
#include <string>
#include <string_view>
#include <vector>

#include "batch/batch_request.h"
#include "batch/batch_table.h"
#include "journal/answer_values.h"
#include "nomogram/calc_types.h"
#include "nomogram/nomogram_file.h"
#include "chains/calculations.h"
#include "chains/envelope.h"

struct BatchAnswer {
  BatchTask task = BatchTask::kTakeoff;
  CalcError calcError = kCalcOk;
  std::string_view fault;  // UTF-8 text of an internal flap fault, else empty
  std::vector<AnswerValue> results;
  std::vector<std::string> protocol;  // CP866 lines, as the calculations wrote them
  bool withProtocol = true;           // false: the request asked for no protocol
  std::optional<BatchTableAnswer> table;  // the table task's answer
  std::optional<BatchAirfieldTableAnswer> airfieldTable;
  // A given actual mass outside what the result screen accepts: the request
  // is answered as a bad line naming the field.
  std::optional<EnvelopeViolation> refused;
};

// Runs the request's task on the given data (dataFile as the request names it). A failure of the data file
// throws FileIoError.
BatchAnswer RunBatchTask(const BatchRequest& request, const NomogramSource& data,
                         const Calculations& calculations);
