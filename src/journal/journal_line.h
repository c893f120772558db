#pragma once
// One line of the journal: a calculation as it was made, complete enough to
// be made again. The time (UTC), the program and its version, the data file
// and the SHA-256 of the bytes the calculation read, the request as
// perfcalc_batch would take it, where each condition came from, and the
// results as the batch answer gives them (no protocol). A table or a chart
// is one line with its request and the file written.
#include <array>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "chains/condition_field.h"
#include "chains/held_conditions.h"
#include "journal/answer_values.h"
#include "nomogram/nomogram_file.h"
#include "platform/files/absolute_path.h"

// Where a condition's value came from.
enum class ConditionOrigin : std::uint8_t {
  kTyped,          // typed on a screen (or the value the run started with)
  kRunwayList,     // filled from the runway list (F2)
  kWeatherReport,  // filled from a weather report (F3)
  kRequest,        // given by a perfcalc_batch request (or its initial value)
};

// "typed", "runway", "metar", "request".
std::string_view OriginName(ConditionOrigin origin);

// Every condition's origin, with the runway and the report text the filled
// ones came from.
struct ConditionOrigins {
  std::array<ConditionOrigin, kConditionFieldCount> field{};
  std::string runway;  // "ZZZZ 06R" when a field came from the runway list
  std::string metar;   // the report as received when one came from it
};

// Which calculation, on which conditions: what a perfcalc_batch request
// gives.
struct JournalRequest {
  std::string_view task;  // "takeoff", "landing", "noise", "noiseLimit"
  const HeldConditions* conditions = nullptr;
  double precipitationDepth = 0;  // as given (the held depth is whole millimetres)
  bool windAsComponents = false;  // headWind and crossWind rather than the heading form
  std::optional<bool> alternateAirfield = {};  // a landing
  std::optional<double> actualMass = {};  // a takeoff's or a landing's actual mass
};

struct JournalSource {
  std::string_view program;  // "perfcalc", "perfcalc_wc", "perfcalc_batch"
  std::string_view version;
  std::string_view dataFile;
  std::string_view dataFileSha256;
};

// The data file a calculation used: its absolute path (as given when it
// cannot be resolved) and the SHA-256 of the bytes the calculation read,
// both worked out once for the bytes held for it, never from a second read.
struct DataFileUsed {
  std::string path;
  std::string sha256;
};
DataFileUsed DataFileUsedBy(const NomogramSource& data);

// "2026-12-29T20:30:05.123Z".
std::string IsoUtcTime(const timespec& time);

// The request as a perfcalc_batch line would give it: the task, the
// conditions the task reads (the wind in the form the program takes), the
// actual mass and the data file. The derived conditions are left out: a
// replay derives them again.
std::string JournalRequestJson(const JournalRequest& request, std::string_view dataFile);

// Every condition the request gives, by its JSON name, with its origin.
std::string OriginsJson(const JournalRequest& request, const ConditionOrigins& origins);

// The results object: {"calcError", "message"?, "fault"?, values...}.
std::string ResultsJson(const AnswerResults& results);

// The whole calculation line (no line end).
struct CalculationLine {
  timespec time{};
  JournalSource source;
  const JournalRequest* request = nullptr;
  const ConditionOrigins* origins = nullptr;  // null: every condition from the request
  std::string_view resultsJson;               // the results as text, when results is null
  const AnswerResults* results = nullptr;     // the results, written straight into the line
};
std::string CalculationLineJson(const CalculationLine& line);

// A file written (a table, a chart): its request as JSON text and the file
// with its SHA-256.
struct FileWrittenLine {
  timespec time{};
  JournalSource source;
  std::string_view task;  // "table", "chart"
  std::string_view requestJson;
  std::string_view file;
  std::string_view fileSha256;
};
std::string FileWrittenLineJson(const FileWrittenLine& line);
