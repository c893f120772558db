#include "shell/takeoff_input.h"

#include <algorithm>
#include <cmath>

#include "platform/text/cp866.h"
#include "platform/text/numeric.h"
#include "shell/calc_error_message.h"
#include "shell/condition_fields.h"
#include "shell/field_ask.h"
#include "shell/runway_pick.h"
#include "shell/source_key_line.h"
#include "shell/runway_state_pick.h"
#include "shell/screen_colours.h"
#include "shell/screen_message.h"
#include "chains/derived_conditions.h"
#include "chains/envelope.h"
#include "chains/runway_rules.h"

namespace {

// The runways whose heading brings their own lengths.
void ApplyRunwayPresets(HeldConditions& c) {
  // Rounding half to even on these even headings takes in both ends: 81.5 and 82.5 both give 82,
  // while 82.6 gives 83 and brings no lengths.
  const double heading = RoundHalfEven(c.runwayHeading);
  if (heading == 82 || heading == 262) {
    c.runwayLength = 2912;
    c.stopwayLength = 150;
    c.clearwayLength = 150;
  } else if (heading == 78 || heading == 258) {
    c.runwayLength = 2400;
    c.stopwayLength = 150;
    c.clearwayLength = 150;
  }
}

constexpr const char* kRunwayStateForbids = " При таком состоянии ВПП взлет запрещен (РЛЭ, Прил.2, п.2.2.1) ";

// Where each way of ending the wind fields leads: Esc and a fill start the
// screen over; a tail or cross wind beyond the limits sends the user to the
// menu.
TakeoffInputEnd WindEnd(WindAnswer answer) {
  const bool again = answer == WindAnswer::kEscaped || answer == WindAnswer::kFilled;
  return again ? TakeoffInputEnd::kStartOver : TakeoffInputEnd::kMenu;
}

// A first field not accepted: Esc goes back to the menu, a fill starts over.
TakeoffInputEnd FirstFieldEnd(FieldAnswer answer) {
  return answer == FieldAnswer::kEscaped ? TakeoffInputEnd::kMenu : TakeoffInputEnd::kStartOver;
}

}  // namespace

TakeoffInputEnd RunTakeoffInput(Shell& shell) {
  TextUi& ui = shell.ui;
  HeldConditions& c = shell.held;
  const InputScreen screen{shell, SourceKeys::kRunwayAndReport, EnvelopeTask::kTakeoff};
  using F = ConditionField;
  const bool byDirection = shell.setup.windEntry == WindEntry::kHeadingAndSpeed;
  constexpr auto kMenu = TakeoffInputEnd::kMenu;
  constexpr auto kStartOver = TakeoffInputEnd::kStartOver;

  ClearScreen(ui);
  DrawFramedBox(ui, 1, 1, 80, 25, kFrameAttr, kFrameAttr, Cp(" Взлетные характеристики Ил-86 "));
  DrawChosenRunway(shell);
  DrawSourceKeyLine(ui, screen.sourceKeys);

  // Esc in the first field goes back to the menu, in any later one starts
  // over; so does a fill by F2 or F3 in any field.
  if (byDirection) {
    if (const FieldAnswer heading = AskCondition(screen, F::kRunwayHeading, 2); !Accepted(heading))
      return FirstFieldEnd(heading);
    if (!FollowTypedHeading(shell)) ApplyRunwayPresets(c);
  }
  if (const FieldAnswer length = AskCondition(screen, F::kRunwayLength, 3); !Accepted(length))
    return byDirection ? kStartOver : FirstFieldEnd(length);
  if (!Accepted(AskCondition(screen, F::kStopwayLength, 4))) return kStartOver;
  WriteNote(shell, 44, 5, "(включая КПБ)");
  if (!Accepted(AskCondition(screen, F::kClearwayLength, 5))) return kStartOver;

  const PressureAnswer pressure = AskAirfieldPressure(screen, 6);
  if (pressure == PressureAnswer::kEscaped || pressure == PressureAnswer::kFilled) return kStartOver;
  if (pressure == PressureAnswer::kAltitudeTooHigh) return byDirection ? kMenu : kStartOver;
  if (!Accepted(AskAirTemperature(screen, 7, kTakeoffTemperatureBase))) return kStartOver;

  if (byDirection) {
    const WindAnswer wind = AskWindByDirection(screen, 8);
    if (wind != WindAnswer::kAccepted) return WindEnd(wind);
  } else if (!Accepted(AskWindComponents(screen, 8))) {
    return kStartOver;
  }

  if (!Accepted(PickRunwayState(screen, c.runwayState))) return kStartOver;
  const std::string stateName = RunwayStateName(c.runwayState);
  MoveCursor(ui, 10, 44);
  const unsigned char textAttr = ui.textAttr;
  ui.textAttr = kRunwayStateAttr;
  WriteText(ui, Cp(" ВПП: ") + stateName);
  ui.textAttr = textAttr;
  if (TakeoffStateForbidden(c.runwayState)) {
    ShowScreenMessage(ui, kRunwayStateForbids, 12);
    return kStartOver;
  }

  double depth = 0;  // as entered; only states 5 and up have a depth
  const bool depthAsked = DepthAskedFor(c.runwayState);
  if (depthAsked) {
    depth = c.precipitationDepth;
    if (!Accepted(AskCondition(screen, F::kPrecipitationDepth, 10, depth))) return kStartOver;
    c.precipitationDepth = static_cast<std::uint8_t>(std::trunc(depth));
  }
  c.runwayCategory = DeriveConditions(c, TakeoffOrLanding::kTakeoff, depth).runwayCategory;
  if (TakeoffProhibitedOn(c.runwayCategory)) {
    ShowScreenMessage(ui, kRunwayStateForbids, 11);
    return kStartOver;
  }

  if (FrictionAskedOn(c.runwayCategory) && !Accepted(AskCondition(screen, F::kFrictionCoefficient, 11)))
    return kStartOver;
  if (CrossWindBeyondLimit(shell, 12)) return kStartOver;

  WriteNote(shell, 44, 12, " ( 1 - включена, 0 - выключена ) ");
  if (!Accepted(AskCondition(screen, F::kAirConditioningOn, 12))) return kStartOver;
  // At most 99 mm plus 100: always a byte.
  c.depthCode = static_cast<std::uint8_t>(DeriveConditions(c, TakeoffOrLanding::kTakeoff, depth).depthCode);

  WriteNote(shell, 46, 13, " ( при уклоне вниз - знак минус ) ");
  if (!Accepted(AskCondition(screen, F::kRunwaySlope, 13))) return kStartOver;

  if (AskTakeoffFlapAngle(screen, 48, 14) != FlapAnswer::kAccepted) return kStartOver;

  WriteNote(shell, 48, 15, " ( 0 - нет, 1 - есть )");
  if (!Accepted(AskCondition(screen, F::kObstaclePresent, 15))) return kStartOver;
  if (c.obstaclePresent == 1) {
    if (!Accepted(AskCondition(screen, F::kObstacleHeight, 16))) return kStartOver;
    double distance = c.obstacleDistance;
    if (!Accepted(AskCondition(screen, F::kObstacleDistance, 17, distance))) return kStartOver;
    shell.calcError = kCalcOk;
    // An obstacle this close to the start point is beyond the nomograms; the
    // distance is not kept, so the last accepted one is offered again.
    if (ObstacleTooClose(c.obstacleHeight, distance)) {
      shell.calcError = kCalcObstacle;
      ShowCalcError(ui, {.menuChoice = shell.menuChoice, .code = shell.calcError});
      return TakeoffInputEnd::kKeyPrompt;
    }
    c.obstacleDistance = distance;
  }
  return TakeoffInputEnd::kCalculate;
}
