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

struct RunwayListError {
  std::string file;
  int line = 0;     // 1-based; 0 when the whole file is meant
  std::string key;  // "airfield[1].runway[2].length"; empty for the whole file
  RunwayListErrorKind kind = RunwayListErrorKind::kSyntax;
  std::string detail;  // English: what was found and what was expected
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
// XDG_CONFIG_HOME is unset, empty or not an absolute path). The
// environment is passed in, so tests need not change the process's.
struct ListEnvironment {
  std::optional<std::string> xdgConfigHome;
  std::optional<std::string> home;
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

// One line for the user: "file:line: key: detail" in English.
std::string DescribeRunwayListError(const RunwayListError& error);
