/*
 * Plain lookups from a surface state number and an entered depth to names, codes and categories;
 * nothing is kept between calls.
 */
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

bool DepthAskedFor(int s) { return s >= 5 && s <= kRunwayStateCount; }

double DepthCodeOf(int s, double d, bool airConditioningOn) {
  // Cut, not rounded: state 6 with 12.9 mm gives 12, or 112 with the air conditioning on.
  const double code = DepthAskedFor(s) ? std::trunc(d) : 0.0;
  return airConditioningOn ? code + 100 : code;
}

RunwayCategory DeriveRunwayCategory(int s, double d) {
  switch (s) {
    case 2: return 1;
    case 3: return 2;
    case 4: return 3;
    case 5: return d <= 3 ? 4 : 5;
    // State 6: 3 mm gives category 6, 3.5 mm gives 7 and 12.5 mm gives 8.
    case 6: return d <= 3 ? 6 : (d <= 12 ? 7 : 8);
    case 7: return d <= 3 ? 9 : (d <= 50 ? 10 : 11);
    default: return 0;
  }
}

bool FrictionAskedOn(RunwayCategory category) {
  return category == 1 || category == 2 || category == 6 || category == 9;
}
