#pragma once
// Whether a decoded weather report may fill the conditions of the runway
// chosen at all: a report of another airfield, a closed airfield or runway,
// pressures that disagree or runway-state groups that contradict each
// other give no condition, and the whole report is refused, naming the
// groups. Nothing here draws; the weather box and perfcalc_batch say it.
#include <optional>
#include <string>

#include <vector>

#include "chains/held_conditions.h"
#include "runways/runway_list.h"
#include "sources/conditions_fill.h"
#include "weather/weather_report.h"

enum class ReportRefusalKind {
  kOtherAirfield,        // the station is not the chosen runway's airfield
  kNoStation,            // a runway is chosen and the report names no airfield
  kClosed,               // SNOCLO for the airfield or for the runway in use
  kQfeFormsDisagree,     // QFE744/0999: the millimetres and the hectopascals differ
  kQfeAndQnhDisagree,    // the QFE and the QNH reduced to the airfield differ
  kContradictoryGroups,  // two runway-state groups for the runway in use say different things
};

struct ReportRefusal {
  ReportRefusalKind kind;
  std::string first;   // the group (or station) refused
  std::string second;  // the other group (or the runway's airfield); may be empty
};

// The groups' rounding (whole millimetres and hectopascals) allows half a
// hectopascal between the two forms of a QFE; the QNH's rounding and the
// threshold's height above the airfield's reference point allow about
// 3 hPa between a QFE and the QNH carried up to the airfield.
inline constexpr double kQfeFormsToleranceHpa = 1;
inline constexpr double kQfeQnhToleranceHpa = 3;

// Why the report must not fill anything; nullopt when it may. runway:
// the runway chosen, nullptr when none is.
std::optional<ReportRefusal> ReportRefusalOf(const DecodedReport& report, const Runway* runway);

// What the refusal says, naming the groups: Russian (UTF-8) for the box,
// English for perfcalc_batch.
std::string ReportRefusalTextUtf8(const ReportRefusal& refusal);
std::string ReportRefusalTextEnglish(const ReportRefusal& refusal);

// A decoded value the screens will refuse, or beyond a limit the
// calculation applies, shown before the crew takes the report.
enum class ReportWarningKind {
  kTailWind,      // beyond the strongest tail wind admitted
  kHeadWind,      // beyond the head wind field's range (the takeoff's, the narrower)
  kCrossWind,     // over the limit of the runway state and friction
  kOutsideField,  // a value the field does not take (its range)
};

struct ReportWarning {
  ReportWarningKind kind;
  ConditionField field;  // the field the value goes to
  double value;          // as decoded (m/s for the winds)
  double limit;          // the bound crossed
  bool atGust = false;   // the wind at the gust, not the mean
};

// What the warnings are worked out from: the report, what it fills, the
// runway chosen (nullptr: none) and the conditions held before it.
struct WarningInput {
  const DecodedReport& report;
  const FilledConditions& filled;
  const Runway* runway;
  const HeldConditions& held;
};

std::vector<ReportWarning> ReportWarningsOf(const WarningInput& input);

std::string ReportWarningTextUtf8(const ReportWarning& warning);
std::string ReportWarningTextEnglish(const ReportWarning& warning);
