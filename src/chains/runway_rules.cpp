/*
 * Stateless rules that turn a runway state, with its depth where that counts, into a name, a depth
 * code or a category; the friction rule then takes the category, not the state.
 */
#include "chains/runway_rules.h"

#include <cmath>

#include "platform/text/cp866.h"

const char* RunwayStateNameUtf8(RunwayState s) {
  static const char* const kNames[kRunwayStateCount] = {
      "Сухая", "Влажная", "Мокрая", "Участки воды", "Залита водой", "Слякоть,мокрый снег", "Сухой снег",
  };
  const int n = NumberOf(s);
  // States count from 1 and the array from 0, so kDry reads kNames[0]; the range test keeps a cast
  // number such as 0 or 8 from indexing outside it.
  return n >= 1 && n <= kRunwayStateCount ? kNames[n - 1] : "";
}

std::string RunwayStateName(RunwayState s) { return Cp866FromUtf8(RunwayStateNameUtf8(s)); }

bool DepthAskedFor(RunwayState s) {
  return s == RunwayState::kFlooded || s == RunwayState::kSlushOrWetSnow || s == RunwayState::kDrySnow;
}

double DepthCodeOf(RunwayState s, double d, bool airConditioningOn) {
  // Flooded at 3.7 mm with the air conditioning on gives 103, while DeriveRunwayCategory compares
  // the untruncated 3.7 and picks the deep category.
  const double code = DepthAskedFor(s) ? std::trunc(d) : 0.0;
  return airConditioningOn ? code + 100 : code;
}

RunwayCategory DeriveRunwayCategory(RunwayState s, double d) {
  switch (s) {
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
