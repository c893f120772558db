#include "chart/chart_conditions.h"

#include <cmath>

#include "chains/runway_rules.h"
#include "platform/text/cp866.h"
#include "platform/text/fixed_format.h"

namespace {

// Whole numbers without decimals, others with one.
std::string Number(double value) { return Fixed(value, 0, value == std::trunc(value) ? 0 : 1); }

}  // namespace

std::string ChartConditionsLine(const HeldConditions& held, TakeoffOrLanding kind, bool alternateAirfield) {
  // The airfield's kind in short: the whole line, the longest state with
  // its depth and the landing flaps included, fits the 80 characters of the
  // picture's width and of the text cells.
  std::string line = kind == TakeoffOrLanding::kTakeoff ? Cp("Взлет")
                     : alternateAirfield          ? Cp("Посадка (зап.)")
                                                  : Cp("Посадка (назн.)");
  line += Cp(": ВПП ") + Number(held.runwayLength) + Cp(" м, ") + Number(held.airfieldPressure) + Cp(" мм рт.ст., ");
  line += RunwayStateName(held.runwayState);
  if (DepthAskedFor(held.runwayState)) {
    line += ' ';
    line += std::to_string(held.precipitationDepth);
    line += Cp(" мм");
  }
  const int flaps = kind == TakeoffOrLanding::kTakeoff ? held.flapAngle : held.landingFlapAngle;
  line += Cp(", закр. ") + std::to_string(flaps);
  return line;
}
