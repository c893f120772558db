/*
 * Turns the runway list's TOML text into a flat RunwayList, or into one RunwayListError for the
 * fault that ended the reading, and answers lookups in a list. Text passes the nesting check, then
 * the TOML parser, then ReadList, where TableReader checks the keys; a failed check throws
 * ListFault, which ParseRunwayList catches and returns as a value. Each airfield's data are copied
 * into its runways, so a lookup needs one vector only. Pointers to runways found in a list point
 * into that vector and hold only while it is neither changed nor destroyed.
 */
#include "runways/runway_list.h"

#include "runways/bounded_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

#include <toml++/toml.h>

#include "chains/envelope.h"
#include "runways/nesting_check.h"

namespace {

// An error found while the document is walked; it ends the walk.
struct ListFault {
  RunwayListError error;
};

using P = RunwayListProblem;

// toml++ counts lines from 1, which leaves 0 for errors that concern the file as a whole.
int LineOf(const toml::node& node) { return static_cast<int>(node.source().begin.line); }

RunwayListErrorKind KindOf(RunwayListProblem problem) {
  using K = RunwayListErrorKind;
  // There is no default case, so a compiler that warns of unhandled enumerators points out a new
  // problem without a kind.
  switch (problem) {
    case P::kOpenFailed: case P::kNotARegularFile: case P::kTooLarge: return K::kCannotRead;
    case P::kSyntax: return K::kSyntax;
    case P::kKeyOfTooManyParts: case P::kNestedTooDeep: return K::kTooDeep;
    case P::kMissingKey: return K::kMissingKey;
    case P::kUnknownKey: return K::kUnknownKey;
    case P::kNotANumber: case P::kNotAText: case P::kNotTables: case P::kNotAnObstacleTable: return K::kWrongType;
    case P::kOutOfRange: return K::kOutOfRange;
    case P::kNotADesignator: case P::kHeadingFarFromDesignator: case P::kNotAnIcaoCode: return K::kBadValue;
    case P::kAirfieldTwice: case P::kRunwayTwice: return K::kDuplicate;
    case P::kNoAirfield: return K::kNoRunways;
  }
  return K::kSyntax;
}

// A number of the file as it writes it, when it is an integer: in full (one
// too large for a double is not "nan"); empty for a real, which the message
// shows in its shortest exact form.
std::string IntegerAsWritten(const toml::node& node) {
  if (const auto* integer = node.as_integer()) return std::to_string(integer->get());
  return "";
}

// What was found, with the values its message names.
struct Found {
  RunwayListProblem problem;
  // For kOutOfRange these are the number and its bounds; for kHeadingFarFromDesignator value is
  // the heading and highest the tolerance.
  double value = 0, lowest = 0, highest = 0;
  std::string text{};
  // Where a repeated airfield or runway first stood; 0 for the other problems.
  int firstLine = 0;
  int errnoValue = 0;
};

RunwayListError ErrorAt(const std::string& file, int line, std::string key, const Found& found) {
  // Designated initialisers have to follow the order in which RunwayListError declares its
  // members.
  return {.file = file, .line = line, .key = std::move(key), .kind = KindOf(found.problem),
          .problem = found.problem, .value = found.value, .lowest = found.lowest, .highest = found.highest,
          .text = found.text, .firstLine = found.firstLine, .errnoValue = found.errnoValue};
}

// Never returns, and the checks count on that: Required dereferences its node right after the null
// test that calls this.
[[noreturn]] void Fail(const std::string& file, int line, std::string key, const Found& found) {
  throw ListFault{ErrorAt(file, line, std::move(key), found)};
}

// One table of the file with the path of its keys, so that every check
// names the line and the key.
struct TableReader {
  // Held by reference, as is the file name: the parsed document must outlive its readers.
  const toml::table& table;
  std::string path;  // "airfield[1].runway[2]"
  const std::string& file;

  // The top table has an empty path, so its key reads "airfield" without a leading dot; deeper
  // ones read like "airfield[1].runway[2].length".
  std::string KeyPath(std::string_view key) const { return path.empty() ? std::string(key) : path + "." + std::string(key); }

  const toml::node& Required(std::string_view key) const {
    const toml::node* node = table.get(key);
    // A missing key has no line of its own, so the line of its table is given.
    if (!node) Fail(file, LineOf(table), KeyPath(key), {.problem = P::kMissingKey});
    return *node;
  }

  // Every key must be one the list knows: a misspelt "obstacel" would
  // otherwise drop the obstacle without a word.
  void OnlyKeys(std::initializer_list<std::string_view> known) const {
    // The fault is put on the line of the key's value, under the name as the file spells it.
    for (auto&& [key, node] : table)
      if (std::find(known.begin(), known.end(), key.str()) == known.end())
        Fail(file, LineOf(node), KeyPath(key.str()), {.problem = P::kUnknownKey});
  }

  double Number(std::string_view key, double lowest, double highest) const {
    const toml::node& node = Required(key);
    if (!node.is_integer() && !node.is_floating_point())
      Fail(file, LineOf(node), KeyPath(key), {.problem = P::kNotANumber});
    // An integer the library will not convert to a double becomes NaN here and is refused below;
    // IntegerAsWritten still gives its digits to the message.
    const double value = node.value<double>().value_or(NAN);
    // TOML allows nan and inf as numbers. NaN compares false with both bounds, so without isfinite
    // it would pass as in range. The bounds themselves are allowed.
    if (!std::isfinite(value) || value < lowest || value > highest)
      Fail(file, LineOf(node), KeyPath(key),
           {.problem = P::kOutOfRange, .value = value, .lowest = lowest, .highest = highest,
            .text = IntegerAsWritten(node)});
    return value;
  }
  double Number(std::string_view key, const FieldRange& range) const {
    return Number(key, range.lowest, range.highest);
  }

  std::string Text(std::string_view key) const {
    const toml::node& node = Required(key);
    const std::optional<std::string> text = node.value<std::string>();
    if (!node.is_string() || !text)
      Fail(file, LineOf(node), KeyPath(key), {.problem = P::kNotAText});
    return *text;
  }

  // For faults found after a value has been read, when its node is no longer at hand.
  int LineOfKey(std::string_view key) const {
    const toml::node* node = table.get(key);
    return node ? LineOf(*node) : LineOf(table);
  }
};

// Only capitals pass. FindRunway and RunwaysWithCodePrefix rely on it: they uppercase what is
// asked for and then compare exactly.
bool IsIcaoCode(std::string_view code) {
  return code.size() == 4 && std::all_of(code.begin(), code.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// Two figures 01..36, then L, C or R where there is a pair or three.
bool IsDesignator(std::string_view d) {
  // The casts matter for bytes above 127, which may be negative as char and are then not valid
  // arguments for isdigit.
  if (d.size() < 2 || d.size() > 3 || !std::isdigit(static_cast<unsigned char>(d[0])) ||
      !std::isdigit(static_cast<unsigned char>(d[1])))
    return false;
  const int number = (d[0] - '0') * 10 + (d[1] - '0');
  if (number < 1 || number > 36) return false;
  return d.size() == 2 || d[2] == 'L' || d[2] == 'C' || d[2] == 'R';
}

// The designator is the magnetic heading in tens of degrees; a heading
// far from it is most likely the opposite end's or a typing error, and it
// would turn every head wind into a tail wind.
constexpr double kHeadingFromDesignatorTolerance = 30;
// The designator must have passed IsDesignator, since its first two characters are read as figures
// unchecked.
bool HeadingFitsDesignator(double heading, std::string_view designator) {
  const double named = ((designator[0] - '0') * 10 + (designator[1] - '0')) * 10.0;
  // The remainder lies within -180..180, so north is no seam: heading 5 on runway 36 gives 5 - 360
  // = -355, which becomes 5 and fits. Heading 90 on runway 27 gives 180 and is refused.
  const double apart = std::fabs(std::remainder(heading - named, 360.0));
  return apart <= kHeadingFromDesignatorTolerance;
}

// What it returns has at least one element and holds tables only, so callers dereference
// as_table() without a test. A single [airfield] header makes a table, not an array, and is
// refused here.
const toml::array& ArrayOfTables(const TableReader& owner, std::string_view key) {
  const toml::node& node = owner.Required(key);
  const toml::array* array = node.as_array();
  if (!array || !array->is_array_of_tables() || array->empty())
    Fail(owner.file, LineOf(node), owner.KeyPath(key), {.problem = P::kNotTables, .text = owner.KeyPath(key)});
  return *array;
}

Runway ReadRunway(const TableReader& r, const Runway& airfield) {
  // Comes before the values are read, so that a misspelt "lenght" is reported as unknown and not
  // as a missing "length".
  r.OnlyKeys({"designator", "heading", "length", "stopway", "clearway", "slope", "obstacle"});
  // The airfield comes as a Runway with just the airfield's fields filled in; the copy carries
  // them over.
  Runway runway = airfield;
  runway.designator = r.Text("designator");
  if (!IsDesignator(runway.designator))
    Fail(r.file, r.LineOfKey("designator"), r.KeyPath("designator"),
         {.problem = P::kNotADesignator, .text = runway.designator});
  runway.heading = r.Number("heading", kDirectionRange);
  if (!HeadingFitsDesignator(runway.heading, runway.designator))
    Fail(r.file, r.LineOfKey("heading"), r.KeyPath("heading"),
         {.problem = P::kHeadingFarFromDesignator, .value = runway.heading,
          .highest = kHeadingFromDesignatorTolerance, .text = runway.designator});
  // Length and stopway are read before the clearway because its range is worked out from both.
  runway.length = r.Number("length", kRunwayLengthRange);
  runway.stopway = r.Number("stopway", kStopwayLengthRange);
  // The takeoff screen's range of the clearway, which includes the stopway
  // and is at most half the runway.
  runway.clearway = r.Number("clearway", ClearwayRange({.runwayLength = runway.length, .stopwayLength = runway.stopway}));
  runway.slope = r.Number("slope", kRunwaySlopeRange);
  // The obstacle is the one key a runway may leave out. Once given, it needs both height and
  // distance.
  if (const toml::node* node = r.table.get("obstacle")) {
    const toml::table* table = node->as_table();
    if (!table)
      Fail(r.file, LineOf(*node), r.KeyPath("obstacle"), {.problem = P::kNotAnObstacleTable});
    const TableReader o{*table, r.KeyPath("obstacle"), r.file};
    o.OnlyKeys({"height", "distance"});
    RunwayObstacle obstacle;
    obstacle.height = o.Number("height", kObstacleHeightRange);
    obstacle.distance = o.Number("distance", kObstacleDistanceRange);
    runway.obstacle = obstacle;
  }
  return runway;
}

RunwayList ReadList(const toml::table& document, const std::string& file) {
  const TableReader top{document, "", file};
  // Without this an empty file would be reported as lacking the key "airfield"; it has a problem
  // of its own, with no line to point to.
  if (document.empty()) Fail(file, 0, "", {.problem = P::kNoAirfield});
  top.OnlyKeys({"airfield"});
  RunwayList list;
  list.file = file;
  // Both maps cover the whole file and remember the line where each name was first seen.
  std::map<std::string, int> airfieldLines;
  std::map<std::string, int> runwayLines;
  const toml::array& airfields = ArrayOfTables(top, "airfield");
  for (std::size_t a = 0; a < airfields.size(); ++a) {
    // Positions in the path count from 1, as a reader of the file would count the tables.
    const TableReader f{*airfields[a].as_table(), "airfield[" + std::to_string(a + 1) + "]", file};
    f.OnlyKeys({"icao", "name", "elevation", "variation", "runway"});
    Runway airfield;
    airfield.icao = f.Text("icao");
    if (!IsIcaoCode(airfield.icao))
      Fail(file, f.LineOfKey("icao"), f.KeyPath("icao"), {.problem = P::kNotAnIcaoCode, .text = airfield.icao});
    const auto [seen, firstTime] = airfieldLines.emplace(airfield.icao, f.LineOfKey("icao"));
    if (!firstTime)
      Fail(file, f.LineOfKey("icao"), f.KeyPath("icao"),
           {.problem = P::kAirfieldTwice, .text = airfield.icao, .firstLine = seen->second});
    airfield.airfieldNameUtf8 = f.Text("name");
    airfield.elevation = f.Number("elevation", kLowestElevation, kHighestElevation);
    airfield.variation = f.Number("variation", kLowestVariation, kHighestVariation);
    const toml::array& runways = ArrayOfTables(f, "runway");
    for (std::size_t w = 0; w < runways.size(); ++w) {
      const TableReader r{*runways[w].as_table(), f.path + ".runway[" + std::to_string(w + 1) + "]", file};
      Runway runway = ReadRunway(r, airfield);
      // The code is part of the name, so two airfields may each have a runway 04.
      const std::string name = runway.icao + " " + runway.designator;
      const auto [first, isNew] = runwayLines.emplace(name, r.LineOfKey("designator"));
      if (!isNew)
        Fail(file, r.LineOfKey("designator"), r.KeyPath("designator"),
             {.problem = P::kRunwayTwice, .text = name, .firstLine = first->second});
      list.runways.push_back(std::move(runway));
    }
  }
  return list;
}

// Changes a to z only, whatever the locale; bytes of other characters stay as they are.
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string Uppercase(std::string_view text) {
  std::string out;
  for (char c : text) out += Upper(c);
  return out;
}

// folder/name, with one slash between them ("/" as the folder gives "/name").
std::string JoinedPath(const std::string& folder, const std::string& name) {
  // An empty folder would turn into the root; the callers pass only folders that start with a
  // slash.
  return folder.ends_with('/') ? folder + name : folder + "/" + name;
}

RunwayListResult FromFileText(const BoundedFileText& read, const std::string& path) {
  using B = BoundedFileProblem;
  // An empty file is no problem at this stage: it goes on to ParseRunwayList, which answers
  // kNoAirfield.
  if (read.problem != B::kNone) {
    const RunwayListProblem problem = read.problem == B::kNotARegularFile ? RunwayListProblem::kNotARegularFile
                                      : read.problem == B::kTooLarge     ? RunwayListProblem::kTooLarge
                                                                         : RunwayListProblem::kOpenFailed;
    return ErrorAt(path, 0, "", {.problem = problem, .errnoValue = read.errnoValue});
  }
  return ParseRunwayList(read.text, path);
}

}  // namespace

RunwayListResult ParseRunwayList(std::string_view text, const std::string& fileName) {
  // Before the library sees it: such a file would overflow its stack.
  if (const std::optional<NestingFault> deep = FindTooDeepNesting(text))
    return ErrorAt(fileName, deep->line, "",
                   {.problem = deep->keyParts ? RunwayListProblem::kKeyOfTooManyParts : RunwayListProblem::kNestedTooDeep});
  // Syntax errors arrive as the library's exception and faults of content as ListFault; both leave
  // as a returned error.
  try {
    const toml::table document = toml::parse(text, fileName);
    return ReadList(document, fileName);
  } catch (const toml::parse_error& e) {
    return ErrorAt(fileName, static_cast<int>(e.source().begin.line), "",
                   {.problem = RunwayListProblem::kSyntax, .text = std::string(e.description())});
  } catch (const ListFault& fault) {
    return fault.error;
  }
}

// Here a file that does not exist is an error, whereas FindRunwayList passes over it.
RunwayListResult LoadRunwayList(const std::string& path) {
  return FromFileText(ReadBoundedRegularFile(path, kRunwayListMaxBytes), path);
}

ListEnvironment ProcessListEnvironment() {
  ListEnvironment environment;
  // An unset variable leaves its field unset. One set to nothing gives an empty text, which
  // RunwayListCandidates passes over because it does not start with a slash.
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME")) environment.xdgConfigHome = xdg;
  if (const char* home = std::getenv("HOME")) environment.home = home;
  // With a null buffer getcwd allocates the text itself, hence the free. On failure the working
  // directory stays unknown.
  if (char* here = ::getcwd(nullptr, 0)) {
    environment.workingDirectory = here;
    std::free(here);
  }
  return environment;
}

// The working directory comes first, then at most one configuration folder: HOME counts only when
// XDG_CONFIG_HOME is unset or not absolute, not when the file is absent there.
std::vector<std::string> RunwayListCandidates(const ListEnvironment& environment) {
  const std::optional<std::string>& here = environment.workingDirectory;
  // On Linux getcwd may give a path that begins with "(unreachable)"; like an unknown directory,
  // it leaves the bare file name, which the system resolves itself.
  const bool hereKnown = here && here->starts_with('/');
  std::vector<std::string> candidates{hereKnown ? JoinedPath(*here, kRunwayListFileName) : kRunwayListFileName};
  // A relative XDG_CONFIG_HOME is to be ignored: it would name a directory
  // that depends on where the program was started.
  if (environment.xdgConfigHome && environment.xdgConfigHome->starts_with('/'))
    candidates.push_back(JoinedPath(*environment.xdgConfigHome, std::string("perfcalc/") + kRunwayListFileName));
  else if (environment.home && environment.home->starts_with('/'))
    candidates.push_back(JoinedPath(*environment.home, std::string(".config/perfcalc/") + kRunwayListFileName));
  return candidates;
}

// The first candidate that is there decides, even when it is faulty: its error is returned and
// later places are not tried. nullopt means that no candidate exists.
std::optional<RunwayListResult> FindRunwayList(const ListEnvironment& environment) {
  for (const std::string& path : RunwayListCandidates(environment)) {
    const BoundedFileText read = ReadBoundedRegularFile(path, kRunwayListMaxBytes);
    // Only these two errors mean that there is no such file; a refused permission, for one, is
    // reported.
    if (read.errnoValue == ENOENT || read.errnoValue == ENOTDIR) continue;
    return FromFileText(read, path);
  }
  return std::nullopt;
}

// Takes a code and a designator with blanks between and around them, in either case: " abcd  4l "
// is looked up as ABCD and 04L. Gives nullptr when either part is missing or nothing matches.
const Runway* FindRunway(const RunwayList& list, std::string_view icaoAndDesignator) {
  std::string text = Uppercase(icaoAndDesignator);
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string::npos) return nullptr;
  const std::size_t codeEnd = text.find(' ', start);
  if (codeEnd == std::string::npos) return nullptr;
  const std::string code = text.substr(start, codeEnd - start);
  const std::size_t designatorStart = text.find_first_not_of(' ', codeEnd);
  if (designatorStart == std::string::npos) return nullptr;
  std::string designator = text.substr(designatorStart);
  while (!designator.empty() && designator.back() == ' ') designator.pop_back();
  // A lone leading figure gets its zero, since the list holds two: "9" becomes "09" and "4L"
  // becomes "04L", while "22" stays.
  if (!designator.empty() && std::isdigit(static_cast<unsigned char>(designator[0])) &&
      (designator.size() == 1 || !std::isdigit(static_cast<unsigned char>(designator[1]))))
    designator = "0" + designator;
  for (const Runway& r : list.runways)
    if (r.icao == code && r.designator == designator) return &r;
  return nullptr;
}

// Keeps the order of the list; an empty prefix matches every runway.
std::vector<const Runway*> RunwaysWithCodePrefix(const RunwayList& list, std::string_view prefix) {
  const std::string wanted = Uppercase(prefix);
  std::vector<const Runway*> found;
  for (const Runway& r : list.runways)
    if (r.icao.starts_with(wanted)) found.push_back(&r);
  return found;
}

// Checks the designator itself and gives an empty text for anything that is not one.
std::string ReciprocalDesignator(std::string_view designator) {
  if (designator.size() < 2 || designator.size() > 3) return {};
  if (designator[0] < '0' || designator[0] > '9' || designator[1] < '0' || designator[1] > '9') return {};
  const int number = (designator[0] - '0') * 10 + (designator[1] - '0');
  if (number < 1 || number > 36) return {};
  // The result stays within 1..36: 18 gives 36, 19 gives 1 and 36 gives 18.
  const int other = number > 18 ? number - 18 : number + 18;
  // Two characters in either case, so 22 gives "04".
  std::string text{static_cast<char>('0' + other / 10), static_cast<char>('0' + other % 10)};
  if (designator.size() == 3) {
    const char side = designator[2];
    if (side != 'L' && side != 'C' && side != 'R') return {};
    // Left and right change places when seen from the other end, and the centre stays: 04L gives
    // 22R.
    text += side == 'L' ? 'R' : side == 'R' ? 'L' : 'C';
  }
  return text;
}

namespace {

// The smaller angle between two directions, 0 to 180: for 350 and 10 the difference is 340, which
// gives 20.
double AngleBetween(double a, double b) {
  const double d = std::fmod(std::fabs(a - b), 360.0);
  return d > 180 ? 360 - d : d;
}

}  // namespace

// A preferred runway that fits is kept even if another lies nearer, so a choice between parallel
// runways is not overturned. Otherwise the nearest at that airfield within the limit is taken, or
// nullptr.
const Runway* RunwayNearHeading(const RunwayList& list, const HeadingMatch& match) {
  if (match.preferred && match.preferred->icao == match.icao &&
      AngleBetween(match.preferred->heading, match.heading) <= match.within)
    return match.preferred;
  const Runway* nearest = nullptr;
  for (const Runway& r : list.runways) {
    if (r.icao != match.icao) continue;
    const double off = AngleBetween(r.heading, match.heading);
    // The limit itself still counts. Strictly less keeps the runway listed first when two are
    // equally near, as parallel ones with one heading are.
    if (off <= match.within && (!nearest || off < AngleBetween(nearest->heading, match.heading))) nearest = &r;
  }
  return nearest;
}
