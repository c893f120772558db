#pragma once
// The four tasks run as the result screens run them: each calls its
// calculations in order, takes the offered mass when the request gives none,
// and stops at the first failure. What a step computed goes into the answer
// under the result's name; a failed step adds nothing but its code.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "batch/batch_request.h"
#include "landing/landing.h"
#include "noise/noise.h"
#include "nomogram/calc_types.h"
#include "nomogram/nomogram_file.h"
#include "takeoff/takeoff.h"

struct AnswerValue {
  enum Kind : std::uint8_t { kReal, kInteger, kBool };
  std::string_view name;
  double value;
  Kind kind = kReal;
};

struct BatchAnswer {
  BatchTask task = BatchTask::kTakeoff;
  CalcError calcError = kCalcOk;
  std::string_view fault;  // UTF-8 text of an internal flap fault, else empty
  std::vector<AnswerValue> results;
  std::vector<std::string> protocol;  // CP866 lines, as the calculations wrote them
};

// The mass the result screens offer: the maximum to 0.1 t, a half going to
// the even tenth.
double OfferedMass(double maxMass);

// The calculations the chains call: the real ones, unless a test puts
// stand-ins in their place to steer a chain down one of its paths.
struct BatchCalculations {
  std::function<decltype(RunwayLimitedTakeoffMass)> runwayLimitedTakeoffMass = RunwayLimitedTakeoffMass;
  std::function<decltype(ObstacleLimitedMass)> obstacleLimitedMass = ObstacleLimitedMass;
  std::function<decltype(TakeoffSpeeds)> takeoffSpeeds = TakeoffSpeeds;
  std::function<decltype(MaxLandingMass)> maxLandingMass = MaxLandingMass;
  std::function<decltype(LandingSpeeds)> landingSpeeds = LandingSpeeds;
  std::function<decltype(ExpectedTakeoffNoise)> expectedTakeoffNoise = ExpectedTakeoffNoise;
  std::function<decltype(NoiseLimitedTakeoff)> noiseLimitedTakeoff = NoiseLimitedTakeoff;
};

// Runs the request's task on the given data. A failure of the data file
// throws FileIoError.
BatchAnswer RunBatchTask(const BatchRequest& request, const NomogramSource& data,
                         const BatchCalculations& calculations);
