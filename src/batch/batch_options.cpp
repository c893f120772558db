/*
 * Reads the command line into a BatchOptions and assembles the help text. ParseBatchOptions walks
 * the arguments once, left to right, and OptionValue moves the same index on when a value stands
 * in the next argument. A fault ends the walk through Refused, while rules that join two options
 * wait until the walk is over, so the order of those options does not matter. The help is built on
 * each call from fixed text, the field catalogue, the calculation error texts and the envelope
 * text.
 */
#include "batch/batch_options.h"

#include <algorithm>
#include <string_view>
#include <thread>

#include "batch/batch_request.h"
#include "journal/json_text.h"
#include "chains/field_catalogue.h"
#include "chains/calc_error_text.h"

namespace {

// A raw string, so quotes and line breaks print as they stand, and a closing parenthesis followed
// by a quote would end it. Names in double braces are filled in by WithInitialValues; defaults in
// plain brackets, such as alternateAirfield [0], are typed by hand and have to be changed here
// when the code's default changes. The text must end with the heading of the calcError codes,
// because BatchHelpText appends the list of codes directly after it.
constexpr const char* kHelp = R"(Usage: perfcalc_batch [--jobs N] [--no-protocol] [--runways FILE] [FILE]...
       perfcalc_batch [...] [--journal FILE] [--identity] [FILE]...
       perfcalc_batch --replay JOURNAL [--data FILE]
       perfcalc_batch --help | --version

Computes Il-86 takeoff, landing and noise performance for scripts. Reads
requests as JSON Lines (one JSON object per line) from the FILEs in order, or
from standard input when no FILE is named ("-" names standard input too), and
writes one JSON object per request to standard output, in order, in UTF-8.
Lines holding only blanks are skipped and get no answer; a line longer than
1 MiB (1048576 bytes) is answered with "line too long" and not read into
memory, so the lines and answers held stay under about 32 MiB. Requests already
waiting in the input are computed on N threads at once (default: one per
processor); the answers keep the order of the requests either way.
--no-protocol leaves the protocol out of every answer whose request does not
ask for it with "protocol":true. --runways FILE names the runway list that
"runway" fields look in; without it runways.toml is looked for in the
current directory, then in $XDG_CONFIG_HOME/perfcalc (default
~/.config/perfcalc). --journal FILE appends one journal line per request
computed (docs/journal.md); --identity (or "identity":true in a request)
puts "identity" in the answer: the program, its version, the data file and
its SHA-256. --replay JOURNAL computes every line of a journal again, on
the data file each line names or on --data FILE, on N threads as requests
are, and says per line whether the results are the same; its exit status
is 0 when every line gave the same results, 6 when some line changed or
could not be computed again, 2 when the journal cannot be read, 4 when the
output cannot be written.

Request fields (all optional except "task"; a missing condition takes the
interactive program's initial value, shown in brackets):
  task                 "takeoff", "landing", "noise", "noiseLimit", "table" or
                       "airfieldTable"
  id                   any JSON value, handed back unchanged first in the answer
  {{runwayLength}} {{stopwayLength}} {{clearwayLength}}        m
  {{airfieldPressure}} mm Hg    {{airTemperature}} deg C
  the wind, either as components (as perfcalc_wc takes it):
    {{headWind}} m/s (tail wind negative)   {{crossWind}} m/s
  or as perfcalc takes it (the components are derived as its screen does;
  the runway lengths its screen fills in for some headings are not applied):
    {{runwayHeading}} deg   {{windDirection}} deg (blowing from)
    {{windSpeed}} m/s
  {{runwayState}} 1..7     {{precipitationDepth}} mm
  {{frictionCoefficient}}       {{airConditioningOn}} 0/1
  {{runwaySlope}} %        {{flapAngle}} deg
  {{obstaclePresent}} 0/1  {{obstacleHeight}} m  {{obstacleDistance}} m
  {{noiseTakeoffMass}} t {{receiverDistance}} m  {{receiverOffset}} m
  {{setNoiseLevel}} dBA   alternateAirfield [0] 0/1
  actualTakeoffMass    t; default: startLimitedMass to 0.1 t
  actualLandingMass    t; default: maxLandingMass to 0.1 t
  pressureAltitude     m; default: from airfieldPressure
  runwayCategory       0..11; default: from runwayState and precipitationDepth;
                       given with runwayState, it must be the one they give
  depthCode            0..255; default: whole mm of depth for states 5-7,
                       plus 100 on a takeoff with the air conditioning on;
                       given with runwayState, precipitationDepth or
                       airConditioningOn, it must be the one they give
  dataFile             data file path, as given; default "kf86v.dat" here,
                       else in $XDG_DATA_HOME/perfcalc, else installed
  protocol [true]      false leaves the protocol out of the answer
  runway               "ZZZZ 06R": a runway of the runway list; its heading,
                       lengths, slope and obstacle fill the conditions the
                       request does not give
  metar                a METAR or SPECI as received: its wind (to magnetic
                       by the runway's variation), temperature, pressure and
                       the runway's state group fill the conditions the
                       request does not give, rounded as the screens' fields
                       show them; a group that cannot be decoded, or a value
                       the report leaves open (a variable wind, ice, a QNH
                       without a runway) not given, is an "error"
Flags take 0, 1, false or true. A condition outside what the input screen
of the task accepts is refused with an "error" naming the field (the list
below); a field left out takes the initial value and is not refused.

Answer to a computed request, fields in this order (a result is present only
when its step was computed):
  id                   the request's id, when it has one
  task                 the task
  calcError            0, or the code of the calculation that failed (below)
  message              the text of that code, when it has one
  fault                an internal flap fault (the code is then 7)
  takeoff:
    maxMass            t, runway-limited takeoff mass (by the start
                       conditions): the least of the climb gradient, tyre
                       ground speed, parameter D and parameter R masses,
                       at most 215 t
    massLimitReason    which limit gives maxMass:
                       0 the structural limit of 215 t (the screen names none)
                       1 "Масса ограничена по градиенту набора"
                       2 "Масса ограничена по путевой скорости"
                       3 "Масса ограничена по параметру "D" "
                       4 "Масса ограничена по параметру "R" "
    correctedAsda      m, accelerate-stop distance available after the
                       surface, flap, slope and wind corrections
    packedX            the chart values X of parameters D and R as one
                       number, round(10 Xd) + round(10 Xr) 0.0001
    obstacleLimitedMass  t, mass by the obstacle (300 without one)
    startLimitedMass   t, the smaller of maxMass and obstacleLimitedMass (a
                       tie keeps maxMass): the mass the takeoff screen offers
    actualTakeoffMass  t, the mass the speeds are for (given or offered)
    speedV1            km/h, decision speed
    speedVR            km/h, rotation speed
    speedV2            km/h, takeoff safety speed
    speedV4            km/h, speed with the high-lift devices retracted
  landing:
    maxLandingMass     t, maximum landing mass
    actualLandingMass  t, the mass the speeds are for (given or offered)
    approachSpeed      km/h, approach speed
    maxBrakingSpeed    km/h, highest speed at the start of braking
  noise:
    flyoverHeight      m, height of the aircraft over the receiver
    noiseLevel         dBA, expected noise level at the receiver
  noiseLimit:
    noiseEnsured       true when the set noise level is kept at that mass
    engineMode         engine power, a fraction of nominal
    rotorSpeed         %, rotor speed
    noiseLevel         dBA, expected noise level
    throttleHeight     m, height at which the throttling begins
    maxNoiseMass       t, maximum takeoff mass for the set noise level
  protocol             the intermediate-result lines (as in "text86"), unless
                       left out; empty for the noise tasks
  decoded              with "runway" or "metar": the runway, each decoded
                       value with its "group", and "notes" (each group not
                       used, with the "reason")
Numbers are written in the shortest form that reads back as the same double.

Table of characteristics ("task":"table"), the conditions as above plus:
  kind [takeoff]       "takeoff" (mass and V1) or "landing" (mass and the
                       highest speed at the start of braking)
  title [""]           the table's title, at most 20 characters
  columnKind, rowKind, paragraphKind   three different kinds of "temperature",
                       "friction" (runway categories 6 and 9 only), "wind"
                       (head wind), "pressure"
  columnValues (5..15 numbers), rowValues (1..10), paragraphValues (1..7)
  Answer: the kinds and values (friction above 1 as 1), "mass", "speed" and
  "calcErrors" as [paragraph][row][column] (a failed value null, its cell's
  code non-zero) and "file": the lines of the printable table.

Maximum takeoff mass sheet ("task":"airfieldTable"), the conditions as above plus:
  runway or airfield   one runway of the list ("ZZZZ 06R") or every runway of
                       an airfield ("ZZZZ"); each runway's values are its own
  temperatureFrom [-40], temperatureTo [the limit at the pressure],
  temperatureStep [2]  the rows, deg C
  headWinds [-5,0,5,10,15,20]  the columns, m/s    flaps [30,20]
  speedsPage [false]   every cell's V1/VR/V2 on a page of its own
  correctionStates [3,6], correctionDepths [0,3]  the states whose corrections
                       the sheet gives (not 4 or 5), a depth (mm) for each
  Answer: "temperatures", "headWinds", "correction..." (as asked), "sheets":
  per runway its "blocks" per flap setting, each "mass", "limit" (G, S, D, R,
  O, M), "calcErrors", "speedV1", "speedVR", "speedV2" as [row][column],
  "massPerMmHg" and "massPerState" per correction temperature; "file".

Replace a data file by writing the new one under another name and renaming
it over the old (mv): a file changed while it is read is read again, then
refused with 100, but one left half rewritten cannot be told from a whole one.
A data file that cannot be used, the run goes on:
  {"id"?, "task", "fatal": 2 missing, 100 too short, 5 cannot be read,
   "message", "file": the data file}
A line that is not a valid request, the run goes on:
  {"id"? (when the line was read that far), "error": "line N: ...",
   "line": N, "input": the FILE (when named), "field": the field at fault
   (when one is)}

calcError codes (the texts the result screens show):
)";

// Kept apart from kHelp because the generated lists come between the two. WithInitialValues is not
// run over this part, so a name in double braces would be printed with its braces.
constexpr const char* kHelpExitStatus = R"(
Exit status (the first that applies, from the top):
  4  the answers could not be written (a full disk, a file size limit, a
     closed output): the run stops at once, with a message on standard
     error unless the output was a pipe whose reader had gone (head, say)
  2  a bad option, a --runways list that cannot be used or a FILE that
     cannot be opened (nothing is answered), or a read error (the run stops
     there)
  3  some request was answered with "fatal" (its data file)
  5  with --journal: a journal line could not be appended (said on standard
     error; every answer was still given)
  1  some line was answered with "error"
  0  every request was computed (a "calcError" other than 0 included)
)";

// The failure codes with their texts, from the texts the answers carry.
std::string CalcErrorList() {
  std::string list;
  // Tries each code from 1 to 255 and skips those without a text, so a code that gains a text
  // appears in the help with no change here. Zero is left out, being the code of a computed
  // result.
  for (int code = 1; code <= 255; ++code) {
    const std::string_view text = CalcErrorText(static_cast<CalcError>(code));
    if (text.empty()) continue;
    // One-digit codes get two spaces and longer ones get one, so 7 and 12 line up on their last
    // digit; a three-digit code reaches one column further right.
    list += (code < 10 ? "  " : " ") + std::to_string(code) + "  " + std::string(text);
    if (code == kCalcObstacle) list += " (the takeoff screen's own check, answered as it shows it)";
    list += '\n';
  }
  return list;
}

// The number of threads: a whole number from 1 to 256.
bool ParseJobs(const std::string& text, int& jobs) {
  // These tests keep std::stoi from throwing: digits only means there is always a number to read,
  // and at most three of them cannot overflow an int. Signs, blanks and trailing letters are
  // refused as well, so "+4" and "4x" fail, while "007" passes and gives 7.
  if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string::npos) return false;
  jobs = std::stoi(text);
  // jobs has already been overwritten when the range is tested: "300" stores 300 and returns
  // false. A caller must therefore drop the value on false, as ParseBatchOptions does by returning
  // Refused.
  return jobs >= 1 && jobs <= 256;
}

// The help text with each "{{field}}" of the field catalogue written as
// "field [initial value]".
std::string WithInitialValues(std::string_view text) {
  std::string out;
  // at is the first character not yet copied. Each pass copies up to the next opening mark and
  // moves at beyond it, so the loop always advances; it ends when no mark is left and the rest is
  // appended.
  for (std::size_t at = 0;;) {
    const std::size_t open = text.find("{{", at);
    if (open == std::string_view::npos) return out.append(text.substr(at));
    const std::size_t close = text.find("}}", open);
    // A missing closing mark has to be caught before the name is cut out, because the length would
    // otherwise be computed from npos. It is treated like an unknown name.
    const CatalogueField* field =
        close == std::string_view::npos ? nullptr : CatalogueFieldNamed(text.substr(open + 2, close - open - 2));
    // Copied before the name is judged, since the text ahead of the mark is wanted in both cases.
    out.append(text.substr(at, open - at));
    if (field == nullptr) {  // not a field's mark: kept as written
      out.append("{{");
      // Steps over the two braces only, not to the closing mark, so a real field further in is
      // still found. In "{{a {{flapAngle}}" the first try reads the name "a {{flapAngle", which is
      // no field; the braces are kept and the next pass finds flapAngle.
      at = open + 2;
      continue;
    }
    // With a field named flapAngle whose initial value is 30, say, "{{flapAngle}}" becomes
    // "flapAngle [30]".
    out.append(field->jsonName).append(" [").append(JsonNumber(field->initial)).append("]");
    at = close + 2;
  }
}

BatchOptions Refused(std::string error) {
  // Starts from a fresh object, so nothing read before the fault, such as a number of jobs out of
  // range, reaches the caller.
  BatchOptions refused;
  refused.action = BatchAction::kRefuse;
  refused.error = std::move(error);
  refused.exitStatus = kExitBadArgumentsOrInput;
  return refused;
}

// The value of "--name VALUE" or "--name=VALUE"; empty when none follows.
std::string OptionValue(const std::vector<std::string>& arguments, std::size_t& i, std::string_view name) {
  // Moves the caller's index onto the value, and the loop's own increment then steps past it: for
  // "--jobs 4" at index 0 it returns "4" and leaves 1. The next argument is taken as it is, even
  // when it begins with a dash.
  if (arguments[i] == name) return i + 1 < arguments.size() ? arguments[++i] : "";
  // Relies on IsOption having matched first, so that an equals sign follows the name. For
  // "--jobs=4" the name has 6 characters, and the value starts at position 7.
  return arguments[i].substr(name.size() + 1);
}

// "--name" or "--name=VALUE".
bool IsOption(const std::string& argument, std::string_view name) {
  // The equals sign is part of the prefix, so "--jobsfile" does not pass for "--jobs" and ends as
  // an unknown option.
  return argument == name || argument.starts_with(std::string(name) + "=");
}

}  // namespace

int DefaultJobs() {
  const unsigned processors = std::thread::hardware_concurrency();
  // The standard library returns 0 when it cannot tell the number of processors, and one thread is
  // used then. The cap matches the upper bound in ParseJobs: 300 processors give 256 jobs.
  return processors == 0 ? 1 : static_cast<int>(std::min(processors, 256u));
}

std::string BatchHelpText() {
  // The order matters: the list of codes belongs directly under the heading that ends kHelp. Only
  // kHelp goes through WithInitialValues.
  return WithInitialValues(kHelp) + CalcErrorList() + EnvelopeHelpText() + kHelpExitStatus;
}

BatchOptions ParseBatchOptions(const std::vector<std::string>& arguments) {
  BatchOptions options;
  // Set before the walk, so --jobs simply replaces it. A repeated option replaces its earlier
  // value too: "--jobs 2 --jobs 8" gives 8.
  options.jobs = DefaultJobs();
  // Turned on by "--". Each option test below asks it first, so in "-- --jobs" the second argument
  // is an input file.
  bool optionsEnded = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& arg = arguments[i];
    if (!optionsEnded && IsOption(arg, "--jobs")) {
      if (!ParseJobs(OptionValue(arguments, i, "--jobs"), options.jobs))
        return Refused("--jobs needs a whole number from 1 to 256");
      continue;
    }
    if (!optionsEnded && IsOption(arg, "--runways")) {
      std::string value = OptionValue(arguments, i, "--runways");
      // An empty value covers both "--runways" as the last argument and "--runways=" with nothing
      // after the sign.
      if (value.empty()) return Refused("--runways needs a file");
      options.runwaysFile = std::move(value);
      continue;
    }
    if (!optionsEnded && (IsOption(arg, "--journal") || IsOption(arg, "--replay") || IsOption(arg, "--data"))) {
      // Cut at the first equals sign, or the whole argument when there is none, so a file name may
      // contain one: "--data=a=b" gives the name "--data" and the value "a=b". The bare name then
      // picks the member to fill and opens the error message.
      const std::string name = arg.substr(0, arg.find('='));
      std::string value = OptionValue(arguments, i, name);
      if (value.empty()) return Refused(name + " needs a file");
      (name == "--journal" ? options.journalFile : name == "--replay" ? options.replayJournal : options.replayData) =
          std::move(value);
      continue;
    }
    // Compared whole, because the flag takes no value; "--identity=1" falls through to the unknown
    // option test.
    if (!optionsEnded && arg == "--identity") {
      options.identity = true;
      continue;
    }
    if (!optionsEnded && arg == "--no-protocol") {
      options.protocol = false;
      continue;
    }
    if (!optionsEnded && (arg == "--help" || arg == "--version")) {
      options.action = arg == "--help" ? BatchAction::kHelp : BatchAction::kVersion;
      // Returns at once, so later arguments are not looked at and the rules on pairs of options
      // are skipped. "--help --bogus" gives the help, whereas "--bogus --help" is refused.
      return options;
    }
    if (!optionsEnded && arg == "--") {
      optionsEnded = true;
      continue;
    }
    // Has to stay after the known options, as it refuses whatever else begins with a dash. The
    // length test lets a lone "-" through, which becomes an input and names standard input.
    if (!optionsEnded && arg.size() > 1 && arg[0] == '-') return Refused("unknown option " + arg + " (see --help)");
    options.inputs.push_back(arg);
  }
  // Tested after the walk, so --data may stand before or after its --replay.
  if (!options.replayData.empty() && options.replayJournal.empty()) return Refused("--data goes with --replay");
  if (!options.replayJournal.empty()) {
    if (!options.inputs.empty()) return Refused("--replay reads its journal only, not FILEs");
    options.action = BatchAction::kReplay;
    // Leaves before the default input is added below, so a replay always has an empty list of
    // inputs.
    return options;
  }
  // No FILE means standard input. Filled in only here, because during the walk an empty list could
  // still gain a FILE.
  if (options.inputs.empty()) options.inputs.push_back("-");
  return options;
}
