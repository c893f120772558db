#include "shell/landing_input.h"

#include "platform/text/cp866.h"
#include "platform/text/numeric.h"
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

constexpr auto kMenu = LandingInputEnd::kMenu;
constexpr auto kStartOver = LandingInputEnd::kStartOver;

// The runways whose heading brings their own length.
void ApplyRunwayPresets(HeldConditions& c) {
  const double heading = RoundHalfEven(c.runwayHeading);
  if (heading == 262) c.runwayLength = 2700;
  else if (heading == 82) c.runwayLength = 3012;
  else if (heading == 78 || heading == 258) c.runwayLength = 2500;
}

// A first field not accepted: Esc goes back to the menu, a fill starts over.
LandingInputEnd FirstFieldEnd(FieldAnswer answer) { return answer == FieldAnswer::kEscaped ? kMenu : kStartOver; }

}  // namespace

LandingInput RunLandingInput(Shell& shell) {
  TextUi& ui = shell.ui;
  HeldConditions& c = shell.held;
  const InputScreen screen{shell, SourceKeys::kRunwayAndReport, EnvelopeTask::kLanding};
  using F = ConditionField;
  const bool byDirection = shell.setup.windEntry == WindEntry::kHeadingAndSpeed;
  LandingInput input;
  auto ended = [&input](LandingInputEnd end) {
    input.end = end;
    return input;
  };

  ClearScreen(ui);
  DrawFramedBox(ui, 1, 1, 80, 25, kFrameAttr, kFrameAttr, Cp(" Посадочные характеристики Ил-86"));
  DrawChosenRunway(shell);
  DrawSourceKeyLine(ui, screen.sourceKeys);

  // Esc in the first field goes back to the menu, in any later one starts
  // over; so does a fill by F2 or F3 in any field.
  if (byDirection) {
    if (const FieldAnswer heading = AskCondition(screen, F::kRunwayHeading, 2); !Accepted(heading))
      return ended(FirstFieldEnd(heading));
    if (!FollowTypedHeading(shell)) ApplyRunwayPresets(c);
  }
  if (const FieldAnswer length = AskCondition(screen, F::kRunwayLength, 3); !Accepted(length))
    return ended(byDirection ? kStartOver : FirstFieldEnd(length));

  if (AskAirfieldPressure(screen, 4) != PressureAnswer::kAccepted) return ended(kStartOver);
  if (!Accepted(AskAirTemperature(screen, 5, kLandingTemperatureBase))) return ended(kStartOver);

  // Every way of leaving the wind fields but accepting them starts over.
  if (byDirection ? AskWindByDirection(screen, 6) != WindAnswer::kAccepted
                  : !Accepted(AskWindComponents(screen, 6)))
    return ended(kStartOver);

  if (!Accepted(PickRunwayState(screen, c.runwayState))) return ended(kStartOver);
  const std::string stateName = RunwayStateName(c.runwayState);
  WriteNote(shell, 4, 8, CatalogueOf(F::kRunwayState).labelUtf8);
  const unsigned char textAttr = ui.textAttr;
  ui.textAttr = kRunwayStateAttr;
  WriteText(ui, stateName);
  ui.textAttr = textAttr;

  // The depth of a landing is offered from the takeoff's and not kept: the
  // takeoff screen's value stays for the next takeoff.
  double depth = 0;
  if (DepthAskedFor(c.runwayState)) {
    depth = c.precipitationDepth;
    if (!Accepted(AskCondition(screen, F::kPrecipitationDepth, 9, depth))) return ended(kStartOver);
  }
  const DerivedConditions derived = DeriveConditions(c, TakeoffOrLanding::kLanding, depth);
  c.runwayCategory = derived.runwayCategory;
  if (LandingProhibitedOn(c.runwayCategory)) {
    ShowScreenMessage(ui, " При таком состоянии ВПП посадка запрещена (РЛЭ, Прил.2, п.2.2.1) ", 11);
    return ended(kStartOver);
  }
  // At most 99 mm: always a byte. No air-conditioning part for a landing.
  c.depthCode = static_cast<std::uint8_t>(derived.depthCode);

  // Checked with the friction coefficient held now, before its field.
  if (CrossWindBeyondLimit(shell, 13)) return ended(kStartOver);
  if (FrictionAskedOn(c.runwayCategory) && !Accepted(AskCondition(screen, F::kFrictionCoefficient, 10)))
    return ended(kStartOver);

  WriteNote(shell, 46, 11, " ( при уклоне вниз - знак минус ) ");
  if (!Accepted(AskCondition(screen, F::kRunwaySlope, 11))) return ended(kStartOver);

  WriteNote(shell, 44, 12, "( 0 - назначения, 1 - запасной)");
  long alternate = 0;  // a destination unless said otherwise, on every visit
  if (!Accepted(AskInteger(screen, " Аэродром назначения или запасной ", 12, 4, kFlagRange, alternate)))
    return ended(kStartOver);
  input.alternateAirfield = alternate != 0;
  return ended(LandingInputEnd::kCalculate);
}
