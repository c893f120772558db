#pragma once
// One request of the batch program: the task and the conditions it is
// computed for. Conditions carry the names and the initial values of the
// interactive program's held conditions; a field the request leaves out
// keeps its initial value. The values the input screens derive (pressure
// altitude, runway category, depth code) are derived here the same way
// unless the request gives them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "nomogram/calc_types.h"
#include "nomogram/nomogram_file.h"
#include "batch/batch_airfield_table.h"
#include "batch/batch_table.h"
#include "batch/batch_sources.h"
#include "chains/envelope.h"
#include "chains/held_conditions.h"
#include "chains/task_kind.h"

// A takeoff or a landing (the numbers of TakeoffOrLanding), a noise task or
// a table.
enum class BatchTask : std::uint8_t { kTakeoff, kLanding, kNoise, kNoiseLimit, kTable, kAirfieldTable };
constexpr BatchTask BatchTaskOf(TakeoffOrLanding task) { return static_cast<BatchTask>(task); }
static_assert(BatchTaskOf(TakeoffOrLanding::kLanding) == BatchTask::kLanding);

// "takeoff", "landing", "noise", "noiseLimit", "table", "airfieldTable".
std::string_view TaskName(BatchTask task);

struct BatchRequest {
  BatchTask task = BatchTask::kTakeoff;

  // The interactive program's held conditions, with its initial values; the
  // derived ones (pressure altitude, runway category, depth code) are
  // derived from the others unless the request gives them.
  HeldConditions conditions;
  // The depth as given: the category compares the real value, the depth
  // code takes its whole millimetres.
  double precipitationDepth = conditions.precipitationDepth;
  bool alternateAirfield = false;  // entered anew on every landing screen

  // The mass the result screen would take from the user; when absent, the
  // mass it offers (the maximum to 0.1 t).
  std::optional<double> actualTakeoffMass;
  std::optional<double> actualLandingMass;

  std::string dataFile = kNomogramFileName;
  bool dataFileGiven = false;  // without it the data file is searched for as the programs do
  bool protocol = true;  // the intermediate-result lines go into the answer
  bool identity = false;  // the program, its version and the data file's SHA-256 go into the answer
  bool windAsHeading = false;  // the wind was given as the runway heading, direction and speed

  // The runway of the runway list ("ZZZZ 06R") and the weather report the
  // conditions are taken from (batch/batch_sources.h), and what was decoded
  // of them for the answer (a JSON object; empty when neither is given).
  std::optional<std::string> runway;
  std::optional<std::string> metar;
  std::string decodedJson;
  // Where the conditions came from, for the journal: the fields the request
  // typed itself (before the runway and the report added theirs), and of the
  // others what the runway and the report filled.
  std::uint64_t typedFields = 0;
  RequestFieldSources sourcedFrom{};
  std::string runwayName;  // the runway as the list names it ("ZZZZ 24L")

  // The table task (batch/batch_table.h).
  using Table = BatchTableSpec;
  Table table;
  // The airfield table task (batch/batch_airfield_table.h).
  BatchAirfieldTableSpec airfieldTable;
};

// Where the request's condition came from: typed in it, filled from its
// runway or its report, or its initial value; a wind component the request
// did not type comes from what it was derived from.
RequestFieldSource SourceOfField(const BatchRequest& request, ConditionField field);

// Either a request or what is wrong with the line, naming the field.
struct ParsedRequest {
  std::optional<BatchRequest> request;
  std::string error;
  std::string field;  // the field at fault, when one is (not for a line that is not JSON)
  // The text of the request's "id" exactly as the line gives it, to be put
  // back into the answer; empty when there is none, or when the line broke
  // off before its value ended.
  std::string id;
};

// The line without the UTF-8 byte-order marks it may start with (one or
// more).
std::string_view WithoutByteOrderMark(std::string_view line);

// Parses one line of JSON text into a request. The error, when there is one,
// names the first bad field of the line (a syntax error anywhere wins); it
// does not carry the line number (the caller adds it).
// protocolByDefault is what a request that does not say "protocol" gets;
// runways the list a "runway" is looked up in (none when null).
ParsedRequest ParseBatchRequest(std::string_view line, bool protocolByDefault = true,
                                const BatchRunways* runways = nullptr);

// The checks of the envelope as --help and docs/batch.md list them: a
// heading line, then one line per field or check.
std::string EnvelopeHelpText();

// What a refusal by the envelope says: the field, the value and what the
// input screen accepts.
std::string EnvelopeRefusalText(const EnvelopeViolation& violation);

// The same for a wind component the request did not give but that was
// derived from what it gave (givenField: "metar", "windDirection", ...):
// the field named is that one, the component and its value follow.
std::string DerivedRefusalText(const EnvelopeViolation& violation, std::string_view givenField);
