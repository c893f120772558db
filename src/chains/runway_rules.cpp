#include "chains/runway_rules.h"

#include <cmath>

#include "platform/text/cp866.h"

const char* RunwayStateNameUtf8(int s) {
  static const char* const kNames[kRunwayStateCount] = {
      "Сухая", "Влажная", "Мокрая", "Участки воды", "Залита водой", "Слякоть,мокрый снег", "Сухой снег",
  };
  return s >= 1 && s <= kRunwayStateCount ? kNames[s - 1] : "";
}

std::string RunwayStateName(int s) { return Cp866FromUtf8(RunwayStateNameUtf8(s)); }

bool DepthAskedFor(int s) {
  const auto state = static_cast<RunwayState>(s);
  return state == RunwayState::kFlooded || state == RunwayState::kSlushOrWetSnow || state == RunwayState::kDrySnow;
}

double DepthCodeOf(int s, double d, bool airConditioningOn) {
  const double code = DepthAskedFor(s) ? std::trunc(d) : 0.0;
  return airConditioningOn ? code + 100 : code;
}

RunwayCategory DeriveRunwayCategory(int s, double d) {
  switch (static_cast<RunwayState>(s)) {
    case RunwayState::kDamp: return kCategoryDamp;
    case RunwayState::kWet: return kCategoryWet;
    case RunwayState::kWaterPatches: return kCategoryWaterPatches;
    case RunwayState::kFlooded: return d <= 3 ? kCategoryFloodedThin : kCategoryFloodedDeep;
    case RunwayState::kSlushOrWetSnow:
      return d <= 3 ? kCategorySlushThin : (d <= 12 ? kCategorySlushMedium : kCategorySlushDeep);
    case RunwayState::kDrySnow:
      return d <= 3 ? kCategoryDrySnowThin : (d <= 50 ? kCategoryDrySnowMedium : kCategoryDrySnowDeep);
    default: return kCategoryDry;  // dry, and any number outside the list
  }
}

bool FrictionAskedOn(RunwayCategory category) {
  return category == kCategoryDamp || category == kCategoryWet || category == kCategorySlushThin ||
         category == kCategoryDrySnowThin;
}
