#pragma once
// A runway category or a depth code given in a request, beside the fields it
// is otherwise derived from. A value given overrides the derivation only
// where the request gives none of those fields; given both, they must agree,
// or the request would be computed for a runway it does not describe (a
// category 0, dry, with slush 30 mm deep).
#include <optional>
#include <string>

#include "chains/derived_conditions.h"
#include "chains/held_conditions.h"

struct OverrideInput {
  const HeldConditions& conditions;  // holding the category and the depth code given
  DerivedConditions derived;         // what the state, the depth and the air conditioning give
  double depthAsGiven = 0;
  bool takeoff = false;  // the air conditioning counts in the depth code
  bool categoryGiven = false, depthCodeGiven = false;
  bool depthCodeUsed = false;  // the task computes with a depth code
  bool stateGiven = false, depthGiven = false, airConditioningGiven = false;
};

struct OverrideRefusal {
  std::string message;
  std::string field;
};

// The first of the category and the depth code that disagrees with what
// the request gives it from; nothing when both agree or are free.
std::optional<OverrideRefusal> OverrideDisagreement(const OverrideInput& in);
