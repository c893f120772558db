#pragma once
// What the screens of one run share: the text toolkit, the program's fixed
// setup, the protocol file, the held conditions and the last results.
#include <string>

#include "nomogram/calc_types.h"
#include "nomogram/nomogram_file.h"
#include "platform/text_ui.h"
#include "tasks/protocol_file.h"
#include "shell/wind_entry.h"
#include "tasks/calculations.h"
#include "tasks/held_conditions.h"

struct ShellSetup {
  WindEntry windEntry = WindEntry::kHeadingAndSpeed;
  NomogramSource data;                         // "kf86v.dat" in the current directory
  std::string protocolPath = kProtocolFileName;  // "text86" in the current directory
  Calculations calculations;  // the real ones; dialogue tests may put in their own results
};

struct Shell {
  TextUi& ui;
  const ShellSetup& setup;
  ProtocolFile& protocol;
  HeldConditions held;  // set once when the run starts, never reset
  TakeoffResults takeoffResults;
  LandingResults landingResults{};
  NoiseResults noiseResults{};
  CalcError calcError = kCalcOk;
  MassLimitReason massLimitReason = kLimitStructural;
  int menuChoice = 1;  // the item entered at the menu prompt, kept between visits
};

// Ends the program at once with an exit code (the internal flap fault of
// the obstacle calculation); caught by the program's top level.
struct ProgramHalt {
  int exitCode;
};
