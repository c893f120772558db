// perfcalc_batch: the takeoff, landing and noise calculations without the
// screen. Reads JSON Lines requests from standard input or from the files
// named, writes one JSON answer line per request.
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "batch/batch_run.h"

namespace {

constexpr int kExitOk = 0;
constexpr int kExitLineErrors = 1;
constexpr int kExitBadArgumentsOrInput = 2;

constexpr const char* kHelp = R"(Usage: perfcalc_batch [--jobs N] [FILE]...
       perfcalc_batch --help | --version

Computes Il-86 takeoff, landing and noise performance for scripts. Reads
requests as JSON Lines (one JSON object per line) from the FILEs in order, or
from standard input when no FILE is named ("-" names standard input too), and
writes one JSON object per request to standard output, in order, in UTF-8.
Lines holding only blanks are skipped and get no answer. Requests already
waiting in the input are computed on N threads at once (default: one per
processor); the answers keep the order of the requests either way.

Request fields (all optional except "task"; a missing condition takes the
interactive program's initial value, shown in brackets):
  task                 "takeoff", "landing", "noise", "noiseLimit" or "table"
  runwayLength [2500] stopwayLength [200] clearwayLength [0]        m
  airfieldPressure [760] mm Hg    airTemperature [15] deg C
  headWind [0] crossWind [0] m/s (tail wind negative)
  runwayState [1] 1..7     precipitationDepth [0] mm
  frictionCoefficient [0.7]       airConditioningOn [1] 0/1
  runwaySlope [0] %        flapAngle [30] deg
  obstaclePresent [0] 0/1  obstacleHeight [100] m  obstacleDistance [5000] m
  noiseTakeoffMass [210] t receiverDistance [10000] m  receiverOffset [0] m
  setNoiseLevel [90] dBA   alternateAirfield [0] 0/1
  actualTakeoffMass, actualLandingMass   t; default: the maximum to 0.1 t
  pressureAltitude     m; default: from airfieldPressure
  runwayCategory       0..11; default: from runwayState and precipitationDepth
  depthCode            0..255; default: whole mm of depth for states 5-7,
                       plus 100 on a takeoff with the air conditioning on
  dataFile             data file path; default "kf86v.dat" here
Flags take 0, 1, false or true. No input-screen range check is made: the
calculations report what they cannot compute.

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

Answers:
  {"task":..., "calcError":0 or the failure code, "message":text of the code,
   "fault":internal flap fault text, results by name..., "protocol":[lines]}
  takeoff:    maxMass massLimitReason correctedAsda packedX obstacleLimitedMass
              startLimitedMass actualTakeoffMass speedV1 speedVR speedV2 speedV4
  landing:    maxLandingMass actualLandingMass approachSpeed maxBrakingSpeed
  noise:      flyoverHeight noiseLevel
  noiseLimit: noiseEnsured engineMode rotorSpeed noiseLevel throttleHeight
              maxNoiseMass
  A result is present only when its step was computed. Numbers are written in
  the shortest form that reads back as the same double.
  {"task":..., "fatal":N, "message":..., "file":...}: the data file is
  missing (2), too short (100) or cannot be read (5); the run goes on.
  {"error":"line N: ..."}: the line is not a valid request; the run goes on.

Exit status: 0 all lines were valid requests; 1 some line was not;
2 a bad option or a FILE that cannot be opened (nothing is answered), or a
read error.
)";

// The number of threads: a whole number from 1 to 256.
bool ParseJobs(const std::string& text, int& jobs) {
  if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string::npos) return false;
  jobs = std::stoi(text);
  return jobs >= 1 && jobs <= 256;
}

int DefaultJobs() {
  const unsigned processors = std::thread::hardware_concurrency();
  return processors == 0 ? 1 : static_cast<int>(std::min(processors, 256u));
}

bool IsDirectory(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Opens a named input; on failure says why on standard error.
bool OpenInput(const std::string& path, std::ifstream& in) {
  if (IsDirectory(path)) {
    std::cerr << "perfcalc_batch: " << path << ": is a directory\n";
    return false;
  }
  in.open(path, std::ios::binary);
  if (!in) {
    std::cerr << "perfcalc_batch: cannot open " << path << ": " << std::strerror(errno) << "\n";
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  std::vector<std::string> inputs;
  int jobs = DefaultJobs();
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (!optionsEnded && (arg == "--jobs" || arg.starts_with("--jobs="))) {
      const std::string value = arg == "--jobs" ? (i + 1 < argc ? argv[++i] : "") : arg.substr(7);
      if (!ParseJobs(value, jobs)) {
        std::cerr << "perfcalc_batch: --jobs needs a whole number from 1 to 256\n";
        return kExitBadArgumentsOrInput;
      }
      continue;
    }
    if (!optionsEnded && arg == "--help") {
      std::cout << kHelp;
      return kExitOk;
    }
    if (!optionsEnded && arg == "--version") {
      std::cout << "perfcalc_batch " << PERFCALC_VERSION << "\n";
      return kExitOk;
    }
    if (!optionsEnded && arg == "--") {
      optionsEnded = true;
      continue;
    }
    if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
      std::cerr << "perfcalc_batch: unknown option " << arg << " (see --help)\n";
      return kExitBadArgumentsOrInput;
    }
    inputs.push_back(arg);
  }
  if (inputs.empty()) inputs.push_back("-");

  // Every named file is tried before the first request is answered, so that
  // a mistyped name gives no partial output.
  for (const std::string& path : inputs) {
    std::ifstream probe;
    if (path != "-" && !OpenInput(path, probe)) return kExitBadArgumentsOrInput;
  }

  BatchHandler handler;
  BatchRunStatus status;
  for (const std::string& path : inputs) {
    if (path == "-") {
      RunBatchStream(handler, std::cin, inputs.size() > 1 ? "standard input" : "", std::cout, status, jobs);
    } else {
      std::ifstream in;
      if (!OpenInput(path, in)) return kExitBadArgumentsOrInput;
      RunBatchStream(handler, in, path, std::cout, status, jobs);
    }
    if (status.readFailed) {
      std::cerr << "perfcalc_batch: read error in " << (path == "-" ? "standard input" : path) << "\n";
      return kExitBadArgumentsOrInput;
    }
  }
  return status.anyLineError ? kExitLineErrors : kExitOk;
}
