/*
 * Checks a runway category or depth code given in a request against the one derived from the
 * request's other fields, and builds the refusal when they differ. The category is checked first,
 * so when both disagree only the category is reported. Nothing is changed here: the caller passes
 * in both the given and the derived values.
 */
#include "batch/request_overrides.h"

#include "journal/json_text.h"
#include "batch/request_refusal.h"

namespace {

constexpr const char* kCategoryAlone = "give runwayCategory without runwayState to set it";
constexpr const char* kDepthCodeAlone =
    "give depthCode without runwayState, precipitationDepth and airConditioningOn to set it";

}  // namespace

std::optional<OverrideRefusal> OverrideDisagreement(const OverrideInput& in) {
  const HeldConditions& c = in.conditions;
  if (in.categoryGiven && in.stateGiven && c.runwayCategory != in.derived.runwayCategory)
    return OverrideRefusal{"field \"runwayCategory\" is " + std::to_string(c.runwayCategory) + ", but " +
                               StateGivesText(c.runwayState, in.depthAsGiven) + " gives category " +
                               std::to_string(in.derived.runwayCategory) + " (" + kCategoryAlone + ")",
                           "runwayCategory"};
  // The air conditioning counts only for a takeoff. With none of these sources given, a depth code
  // stands as an override and is not compared.
  const bool fromGiven = in.stateGiven || in.depthGiven || (in.takeoff && in.airConditioningGiven);
  if (in.depthCodeGiven && in.depthCodeUsed && fromGiven && c.depthCode != in.derived.depthCode) {
    std::string from = StateGivesText(c.runwayState, in.depthAsGiven);
    if (in.takeoff) from += std::string(" and airConditioningOn ") + (c.airConditioningOn != 0 ? "1" : "0");
    return OverrideRefusal{"field \"depthCode\" is " + std::to_string(c.depthCode) + ", but " + from +
                               " gives depth code " + JsonNumber(in.derived.depthCode) + " (" + kDepthCodeAlone +
                               ")",
                           "depthCode"};
  }
  return std::nullopt;
}
