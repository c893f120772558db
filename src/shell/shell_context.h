#pragma once
// What the screens of one run share: the text toolkit, the program's fixed
// setup, the protocol file, the held conditions and the last results.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "nomogram/calc_types.h"
#include "nomogram/nomogram_file.h"
#include "platform/screen/text_ui.h"
#include "chains/protocol_file.h"
#include "shell/wind_entry.h"
#include "chains/calculations.h"
#include "chains/held_conditions.h"
#include "runways/runway_list.h"
#include "chains/chains.h"
#include "journal/held_origins.h"
#include "journal/journal_file.h"

struct ChartShow;

struct ShellSetup {
  WindEntry windEntry = WindEntry::kHeadingAndSpeed;
  NomogramSource data;                         // "kf86v.dat" where the data file search finds it
  std::string protocolPath = kProtocolFileName;  // "text86" in the current directory
  Calculations calculations;  // the real ones; dialogue tests may put in their own results
  // Opens where the chart is shown; empty, or giving nullptr, when only its
  // progress can be shown on the text screen.
  std::function<std::unique_ptr<ChartShow>(TextUi&)> openChartShow;
  std::string chartImagePath = "chart86.png";  // in the current directory
  // The runway list (runways.toml), read once at the start: nullopt when no
  // file was found in runwayListPlaces; an error keeps the list unused.
  std::optional<RunwayListResult> runwayList;
  std::vector<std::string> runwayListPlaces;
  // The journal of the calculations made (journal/journal_file.h): off when
  // its path and why are both empty (tests, PERFCALC_JOURNAL=off).
  JournalPlace journal;
  std::string version = "0";
  JournalClock journalClock = JournalNow;
};

struct Shell {
  TextUi& ui;
  const ShellSetup& setup;
  ProtocolFile& protocol;
  HeldConditions held;  // set once when the run starts, never reset
  TakeoffResults takeoffResults;
  LandingResults landingResults{};
  NoiseResults noiseResults{};
  bool alternateAirfield = false;  // as entered on the last landing screen, for its table and chart
  CalcError calcError = kCalcOk;
  MassLimitReason massLimitReason = kLimitStructural;
  int menuChoice = 1;  // the item entered at the menu prompt, kept between visits
  // The runway picked from the list (F2): shown on the takeoff and landing
  // screens' frame, its elevation and variation used for the weather report.
  std::optional<Runway> chosenRunway{};
  std::string weatherReport{};  // the last report taken (F3), offered again
  HeldOrigins origins{};  // which held conditions the fills gave, for the journal
  TakeoffMassChain takeoffMass{};  // the last takeoff's mass chain, for the journal
};

// Ends the program at once with an exit code (the internal flap fault of
// the obstacle calculation); caught by the program's top level.
struct ProgramHalt {
  int exitCode;
};
