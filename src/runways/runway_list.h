#pragma once
// The runway list: the airfields and runways a crew uses, kept by hand in a
// TOML file (runways.toml). Each runway brings the values the takeoff and
// landing screens ask for, and what the weather report needs (the magnetic
// variation, the airfield elevation). A file with any error is not used:
// the error names the file, the line and the key.
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

inline constexpr const char* kRunwayListFileName = "runways.toml";

struct RunwayObstacle {
  double height = 0;    // m
  double distance = 0;  // m from the start point
};

struct Runway {
  std::string icao;              // "ZZZZ"
  std::string airfieldNameUtf8;  // as written in the file
  std::string designator;        // "06R", "24"
  double heading = 0;            // degrees magnetic, the course the screens' wind direction is measured from
  double variation = 0;          // magnetic variation, degrees, east positive
  double length = 0;             // m
  double stopway = 0;            // m
  double clearway = 0;           // m, the stopway included
  double slope = 0;              // percent, downhill negative
  double elevation = 0;          // m, of the airfield
  std::optional<RunwayObstacle> obstacle;
};

enum class RunwayListErrorKind {
  kCannotRead,    // the file exists but cannot be read (or is not a regular file, or too large)
  kSyntax,        // not TOML
  kTooDeep,       // a key of too many parts, or values nested too deeply, to be parsed safely
  kMissingKey,
  kWrongType,     // a text where a number belongs, or the other way round
  kOutOfRange,
  kBadValue,      // an ICAO code or designator of the wrong form
  kUnknownKey,    // a key the list has no use for (a misspelt one would be lost)
  kDuplicate,     // a runway, or an airfield, given twice
  kNoRunways,
};

// What exactly is wrong, each with the values its message names; rendered
// in Russian for the screens and in English for perfcalc_batch.
enum class RunwayListProblem {
  kOpenFailed,         // errnoValue: the file exists but cannot be opened or read
  kNotARegularFile,
  kTooLarge,           // more than kRunwayListMaxBytes
  kSyntax,             // text: the TOML library's description
  kKeyOfTooManyParts,  // more than kRunwayListMostKeyParts
  kNestedTooDeep,      // more than kRunwayListMostNesting
  kMissingKey,
  kUnknownKey,
  kNotANumber,
  kNotAText,
  kNotTables,          // text: the key whose [[tables]] were expected
  kNotAnObstacleTable,
  kOutOfRange,         // value, lowest, highest
  kNotADesignator,     // text: the designator given
  kHeadingFarFromDesignator,  // value: the heading, highest: the tolerance, text: the designator
  kNotAnIcaoCode,      // text: the code given
  kAirfieldTwice,      // text: the code, firstLine
  kRunwayTwice,        // text: "ZZZZ 06R", firstLine
  kNoAirfield,
};

struct RunwayListError {
  std::string file;
  int line = 0;     // 1-based; 0 when the whole file is meant
  std::string key;  // "airfield[1].runway[2].length"; empty for the whole file
  RunwayListErrorKind kind = RunwayListErrorKind::kSyntax;
  RunwayListProblem problem = RunwayListProblem::kSyntax;
  double value = 0, lowest = 0, highest = 0;
  std::string text;
  int firstLine = 0;
  int errnoValue = 0;
};

struct RunwayList {
  std::string file;  // where it was read from
  std::vector<Runway> runways;  // in the order of the file
};

using RunwayListResult = std::variant<RunwayList, RunwayListError>;

// A runway's heading, lengths, slope and obstacle are checked against the
// takeoff screen's ranges (chains/envelope.h), the clearway's included.
// Not asked on any screen: the variation as an angle either way, the
// elevation from below the lowest airfields to well above the highest the
// nomograms cover (whose pressure the screens then refuse).
inline constexpr double kLowestVariation = -180, kHighestVariation = 180;
inline constexpr double kLowestElevation = -500, kHighestElevation = 5000;

inline constexpr std::size_t kRunwayListMaxBytes = 1 << 20;  // a list of thousands of runways fits

// Reads the list at path (UTF-8 TOML).
RunwayListResult LoadRunwayList(const std::string& path);

// The list from text already read; fileName only names it in errors.
RunwayListResult ParseRunwayList(std::string_view text, const std::string& fileName);

// Where the list is looked for: runways.toml in the current directory, then
// in $XDG_CONFIG_HOME/perfcalc/ ($HOME/.config/perfcalc/ when
// XDG_CONFIG_HOME is unset, empty or not an absolute path). Each place is
// named by its absolute path (the current directory's too, when it is
// known), so that a message says where a file was looked for whatever
// directory the program was started in. The environment is passed in, so
// tests need not change the process's.
struct ListEnvironment {
  std::optional<std::string> xdgConfigHome;
  std::optional<std::string> home;
  std::optional<std::string> workingDirectory;  // absolute; nullopt when it cannot be had
};
ListEnvironment ProcessListEnvironment();
std::vector<std::string> RunwayListCandidates(const ListEnvironment& environment);

// The first candidate that exists is read (an error in it is the answer:
// the next one is not tried); nullopt when there is none.
std::optional<RunwayListResult> FindRunwayList(const ListEnvironment& environment);

// "ZZZZ 06R" (any case, runs of spaces allowed; "ZZZZ 6R" names 06R too).
const Runway* FindRunway(const RunwayList& list, std::string_view icaoAndDesignator);

// The runways whose airfield code starts with prefix (any case), in the
// order of the file; all of them for an empty prefix.
std::vector<const Runway*> RunwaysWithCodePrefix(const RunwayList& list, std::string_view prefix);

// The runway of airfield icao whose heading is nearest to heading
// (degrees magnetic, either way round the circle) and at most within
// degrees from it; nullptr when none is. preferred, when given and within,
// wins over a nearer one (the runway already chosen stays chosen).
struct HeadingMatch {
  std::string_view icao;
  double heading = 0;
  double within = 5;
  const Runway* preferred = nullptr;
};
const Runway* RunwayNearHeading(const RunwayList& list, const HeadingMatch& match);

// The designator of the same strip's other end: 18 apart, L and R
// swapped ("06R" gives "24L", "36" gives "18"); empty for no designator.
std::string ReciprocalDesignator(std::string_view designator);

// One line for perfcalc_batch: "file:line: key: what is wrong" in English
// ("runways.toml:43: airfield[1].runway[3].length: 5600 is outside 1300 to 4000").
std::string DescribeRunwayListError(const RunwayListError& error);
// The same for the screens, in Russian (UTF-8): "runways.toml:43:
// airfield[1].runway[3].length: 5600 вне пределов от 1300 до 4000".
std::string DescribeRunwayListErrorInRussian(const RunwayListError& error);
