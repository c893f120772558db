#pragma once
// The aerodrome weather report (METAR or SPECI) as received, decoded into
// the conditions the calculations take: the wind, the air temperature, the
// airfield pressure and the state of the runway in use. Each value keeps the
// group it came from; every group that was not taken is listed with the
// reason. Any bytes are accepted: what cannot be read is noted, never
// guessed, and decoding always ends.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::size_t kWeatherReportMaxLength = 256;  // characters of one report line

inline constexpr double kMetresPerSecondPerKnot = 0.514444;
inline constexpr double kMetresPerSecondPerKmh = 1.0 / 3.6;
inline constexpr double kMmHgPerHpa = 0.750062;
inline constexpr double kMmHgPerInHg = 25.4;

// What the decoder knows of the runway in use.
struct ReportContext {
  std::string runwayDesignator;     // "06R", "24", ... ; empty: no runway chosen
  std::string otherEndDesignator;   // the same strip's other end ("24L" for "06R"); empty: unknown
  std::optional<double> elevation;  // airfield elevation, m; needed to reduce a QNH
  // The line is UTF-8 (perfcalc_batch): its length is counted in
  // characters, not bytes (the screens' CP866 has one byte a character).
  bool utf8 = false;
};

struct ReportWind {
  std::string group;                    // "24008G14MPS", "VRB02KT", "00000MPS"
  std::optional<double> directionTrue;  // degrees from true north; unset when variable or calm
  double speed = 0;                     // m/s, the mean wind
  std::optional<double> gust;           // m/s
  bool variable = false;                // VRB
  bool calm = false;                    // 00000
  std::string sectorGroup;              // "210V270" when the direction varies; else empty
  std::optional<int> sectorFrom, sectorTo;  // degrees true, from the sector group
};

struct ReportTemperature {
  std::string group;  // "M05/M08"
  double celsius = 0;
};

enum class PressureSource {
  kQfeRemark,  // the airfield pressure itself, mm Hg
  kQnhHpa,     // Qxxxx, reduced to the airfield
  kQnhInHg,    // Axxxx, reduced to the airfield
};

struct ReportPressure {
  std::string group;  // "QFE744/0992", "Q1013", "A2992"
  PressureSource source = PressureSource::kQfeRemark;
  double mmHg = 0;                 // at the airfield
  std::optional<double> qnhHpa;    // the sea-level pressure the value was reduced from
  std::optional<double> elevation; // m, the elevation used for the reduction
  std::optional<double> qfeHpa;    // QFE744/0992: the second form, hPa
};

// A deposit code the program's state list has no entry for leaves the state
// unset; the deposit code stays for the note.
struct ReportRunwayState {
  std::string group;    // "R24/290250", "88290250", "R24/CLRD62"
  std::string runway;   // the runway the group names: "24", "06R", "88" (all), "99" (repetition)
  bool allRunways = false;  // designator 88
  bool repetition = false;  // designator 99: the previous report's values, repeated
  bool cleared = false;     // CLRD: the deposits have ceased to exist
  std::optional<int> deposit;   // 0..9 as coded; unset for "/" and CLRD
  std::optional<int> extent;    // percent of the runway covered, upper bound: 10, 25, 50, 100
  std::optional<double> depth;  // mm; unset when not reported or not operational
  bool notOperational = false;  // depth code 99
  std::optional<double> frictionCoefficient;  // measured, 0.01..0.90
  std::optional<int> brakingAction;           // 1 poor, 2 medium to poor, 3 medium, 4 medium to good, 5 good
  bool frictionUnreliable = false;            // friction code 99
  std::optional<int> runwayState;             // 1..7 of the program's list; unset: left to the crew
};

// Why a group or a value was not taken.
enum class ReportNoteKind {
  kCannotDecode,         // a group that follows no known form
  kTooLong,              // the line is longer than kWeatherReportMaxLength
  kNil,                  // NIL: the report is missing
  kNotUsed,              // a group the calculations take nothing from (time, visibility, cloud, ...)
  kNotReported,          // a group of slashes: the value was not observed
  kTrend,                // a forecast group after NOSIG, BECMG or TEMPO: not the present conditions
  kRemark,               // a remark other than the QFE
  kRepeated,             // a second group of a kind already taken
  kGustNotUsed,          // the gust is noted; the mean wind is taken
  kDirectionToCrew,      // variable or calm wind: the direction is the crew's
  kVariableSector,       // the direction varies within the sector noted
  kQnhWithoutElevation,  // no elevation known: a QNH cannot be reduced to the airfield
  kQnhNotUsed,           // the QFE remark was taken instead
  kOtherRunway,          // a runway-state group of another runway
  kNoRunwayChosen,       // a runway-state group that cannot be matched without a runway
  kDepositToCrew,        // frost, ice, compacted snow, frozen ruts, or not reported: the state is the crew's
  kWetOrWaterPatches,    // deposit 2 without a depth: wet or water patches, the crew tells which
  kClearedStateToCrew,   // CLRD: dry, damp or wet is not reported
  kDepthNotReported,     // the state is taken, its depth is the crew's
  kNotOperational,       // depth code 99: the runway is not operational
  kBrakingAction,        // braking action reported instead of a coefficient: the coefficient is the crew's
  kFrictionUnreliable,   // friction code 99
  kFrictionNotReported,  // friction "//"
  kRepetition,           // runway designator 99: the previous report repeated
  kAirfieldClosed,       // SNOCLO: the airfield is closed by snow
  kRunwayClosed,         // R24/SNOCLO: the runway is closed by snow
  kRunwayStateToCrew,    // no group for the runway in use (nor for all runways): its state is the crew's
};

// The three conditions a report exists to give.
enum class ReportCondition { kWind, kTemperature, kPressure };

// Why one of them is not taken from the report.
enum class AbsenceKind {
  kNotInReport,  // no group of the kind (a report cut short)
  kNotObserved,  // a group of slashes: /////MPS, /////
  kNotUsable,    // a QNH without the airfield's elevation
};

struct ReportAbsence {
  ReportCondition condition;
  AbsenceKind kind;
  std::string group;  // the group of slashes or the QNH; empty when not in the report
};

struct ReportNote {
  std::string group;  // the group (or the line's start for kTooLong)
  ReportNoteKind kind;
};

enum class ReportType { kUnknown, kMetar, kSpeci };

struct DecodedReport {
  ReportType type = ReportType::kUnknown;
  std::string station;  // ICAO code, when given
  bool nil = false;
  bool automatic = false;  // AUTO
  bool corrected = false;  // COR
  bool cavok = false;
  bool airfieldClosed = false;  // SNOCLO
  // The SNOCLO group that closes the airfield or the runway in use (either
  // end); empty when neither is closed.
  std::string closedGroup;
  std::optional<ReportWind> wind;
  std::optional<ReportTemperature> temperature;
  std::optional<ReportPressure> pressure;
  std::optional<ReportRunwayState> runwayState;
  // A QNH given beside the QFE taken: it is not used, but it must agree.
  std::optional<ReportPressure> unusedQnh;
  // Two groups for the runway in use (its two ends, or twice) that say
  // different things: neither is taken.
  std::vector<std::string> contradictoryRunwayGroups;
  // Wind, temperature or pressure the report does not give, and why.
  std::vector<ReportAbsence> absences;
  // The groups passed over, in their order, then the notes on the values
  // taken (gust, QNH, the runway-state groups).
  std::vector<ReportNote> notes;
};

DecodedReport DecodeWeatherReport(std::string_view line, const ReportContext& context);

// The first group that could not be decoded (or the line, when too long);
// nullptr when every group was read.
const ReportNote* FirstUndecodedGroup(const DecodedReport& report);

// Why a note was made, in a few words: Russian (UTF-8) for the screens,
// English for perfcalc_batch.
const char* ReportNoteReasonUtf8(ReportNoteKind kind);
const char* ReportNoteReasonEnglish(ReportNoteKind kind);

// The condition and why it is absent, in a few words.
const char* ReportConditionNameUtf8(ReportCondition condition);
const char* ReportConditionNameEnglish(ReportCondition condition);
const char* AbsenceReasonUtf8(AbsenceKind kind);
const char* AbsenceReasonEnglish(AbsenceKind kind);

// A QNH (hPa) and the elevation (m) of the airfield it was reported for,
// named at the call.
struct QnhAtAirfield {
  double qnhHpa;
  double elevation;
};

// The airfield pressure, mm Hg, of a QNH at its airfield, through the
// standard atmosphere.
double AirfieldPressureFromQnh(const QnhAtAirfield& qnh);

// The program's runway state 1..7 for a deposit code and the depth (mm,
// unset when not reported) and extent (percent, unset when not reported);
// unset when the list has no entry for the deposit.
std::optional<int> RunwayStateOfDeposit(int deposit, std::optional<double> depth, std::optional<int> extent);

// Whether a runway-state group's designator (as ReportRunwayState.runway
// holds it: "24", "24R") names the runway designator given ("24R", "6l").
// In the older form without the R (twoDigitForm) "24" also names 24L.
bool RunwayGroupNames(std::string_view groupDesignator, bool twoDigitForm, std::string_view runwayDesignator);
