#pragma once
// The conditions a chosen runway and a decoded weather report give, as the
// input screens' fields would hold them: each value rounded to what its
// field shows and accepts, so that what the screen offers is what is held.
// A value the sources leave to the crew is absent, with a note saying why.
// Nothing here draws; the screens and perfcalc_batch apply what it gives.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "chains/field_catalogue.h"
#include "chains/held_conditions.h"
#include "chains/wind_components.h"
#include "runways/runway_list.h"
#include "weather/weather_report.h"

// Why a value the report gave was not filled in.
// What the decoder leaves to the crew it notes itself (a variable wind, a
// QNH without an elevation, a deposit the state list lacks, ...); these are
// the fill's own.
enum class FillNoteKind {
  kComponentsToCrew,  // no runway chosen: the wind cannot be put on a runway (nor turned to magnetic)
  kDepthBeyondField,  // a depth deeper than the depth field takes (99 mm)
};

struct FillNote {
  std::string group;  // the report's group the note is about
  FillNoteKind kind;
};

struct FilledConditions {
  // From the runway.
  std::optional<double> runwayHeading;   // degrees magnetic
  std::optional<double> runwayLength, stopwayLength, clearwayLength;  // m
  std::optional<double> runwaySlope;     // percent
  std::optional<int> obstaclePresent;    // 0 or 1: a runway without an obstacle has none
  std::optional<double> obstacleHeight, obstacleDistance;  // m
  // From the report.
  std::optional<double> windDirection;   // degrees magnetic, where the wind blows from
  std::optional<double> windSpeed;       // m/s
  // The components as perfcalc_wc's fields take them, from the direction
  // and speed above on the runway's heading; absent without a runway.
  std::optional<double> headWind, crossWind;  // m/s
  // The components before the fields' rounding (perfcalc's, from the
  // direction and speed filled); absent where the two above are.
  std::optional<WindComponents> exactComponents;
  std::optional<double> airTemperature;       // degrees C
  std::optional<double> airfieldPressure;     // mm Hg
  std::optional<int> runwayState;             // 1..7
  std::optional<double> precipitationDepth;   // mm
  std::optional<double> frictionCoefficient;
  std::vector<FillNote> notes;
};

// The runway's own values; its elevation and variation are not conditions
// of any screen (they serve the weather report).
FilledConditions ConditionsFromRunway(const Runway& runway);

// The report's values on the runway chosen (nullptr: none chosen, the wind
// then has no components and its direction stays true, so neither is filled).
FilledConditions ConditionsFromReport(const DecodedReport& report, const Runway* runway);

// The context a report is decoded in: the runway's designator and the
// airfield's elevation; empty without a runway.
ReportContext ReportContextOf(const Runway* runway);

// A value as the field shows it, rounded as the catalogue says (the field's
// decimals, half to even; the friction coefficient down).
double ValueInField(ConditionField field, double value);

// The value filled for a catalogued field; absent when the sources left it.
std::optional<double> FilledValueOf(const FilledConditions& filled, ConditionField field);

// Each value present, with its field, in the catalogue's order.
void ForEachFilledValue(const FilledConditions& filled,
                        const std::function<void(const CatalogueField&, double)>& visit);

// The runway's values and the report's together (they fill different
// fields), with the report's notes.
struct FillSources {
  const FilledConditions& fromRunway;
  const FilledConditions& fromReport;
};
FilledConditions CombinedFill(const FillSources& sources);

// Puts every value present into the held conditions; the pressure altitude
// follows the pressure. windAsComponents: perfcalc_wc, whose wind is the
// head and cross components; otherwise the direction and the speed are put
// in and the components derived from them as perfcalc's screen derives them.
void ApplyFilledConditions(const FilledConditions& filled, bool windAsComponents, HeldConditions& held);

// Why a fill note was made, in a few words: Russian (UTF-8) for the
// screens, English for perfcalc_batch.
const char* FillNoteReasonUtf8(FillNoteKind kind);
const char* FillNoteReasonEnglish(FillNoteKind kind);

// The rounding to a field's decimals: half to even, as the fields' own
// offers round.
double RoundToDecimals(double value, int decimals);
