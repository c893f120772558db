#include "shell/noise_results.h"

#include "platform/text/cp866.h"
#include "shell/calc_error_message.h"
#include "shell/screen_colours.h"
#include "chains/chains.h"

namespace {

// The flight manual's lowest throttle height, m; a lower one read from the
// nomograms is shown with a note.
constexpr double kLowestThrottleHeight = 210;

void ShowFailure(Shell& shell, CalcError calcError) {
  shell.calcError = calcError;
  ShowCalcError(shell.ui, {.menuChoice = shell.menuChoice, .code = calcError});
}

// The internal flap fault of the noise nomograms: said on a cleared screen,
// one key, then the failure as code 7; the session goes on.
void ShowFlapFault(TextUi& ui) {
  ClearScreen(ui);
  WriteLine(ui, Cp(kNoiseFlapFaultText));
  ReadKeyPress(ui);
}

void WriteLabelled(TextUi& ui, int row, const char* labelUtf8, double value, int width, int decimals) {
  MoveCursor(ui, row, 4);
  WriteText(ui, Cp(labelUtf8));
  WriteNumber(ui, value, width, decimals);
}

void WriteLineAt(TextUi& ui, int row, const char* utf8) {
  MoveCursor(ui, row, 4);
  WriteText(ui, Cp(utf8));
}

void ShowExpectedNoise(Shell& shell) {
  TextUi& ui = shell.ui;
  NoiseResults& r = shell.noiseResults;
  const ExpectedNoiseResult noise =
      RunExpectedNoiseChain(shell.held, shell.setup.data, shell.setup.calculations);
  if (noise.flapFault) ShowFlapFault(ui);
  WriteCentred(ui, Cp(" Результаты расчета "), 12, kResultHeadingAttr);
  if (noise.calcError != kCalcOk) return ShowFailure(shell, noise.calcError);
  shell.calcError = kCalcOk;
  r.flyoverHeight = noise.flyoverHeight;
  r.noiseLevel = noise.noiseLevel;
  WriteLabelled(ui, 14, " Высота пролета приемника шума, м     ", r.flyoverHeight, 3, 0);
  WriteLabelled(ui, 15, " Уровень шума, ДБА                    ", r.noiseLevel, 4, 1);
  WriteLineAt(ui, 17, " Взлет без уборки механизации (предкрылки 25 гр.). Шасси убрано.");
  WriteLineAt(ui, 19, " Все двигатели на взлетном режиме с дросселированием до номинального");
  WriteLineAt(ui, 20, " на высоте 450 м. Скорость V2 + 20.");
}

void ShowNoiseLimitedTakeoff(Shell& shell) {
  TextUi& ui = shell.ui;
  NoiseResults& r = shell.noiseResults;
  const NoiseLimitedResult limit = RunNoiseLimitChain(shell.held, shell.setup.data, shell.setup.calculations);
  WriteCentred(ui, Cp(" Результаты расчета "), 13, kResultHeadingAttr);
  if (limit.calcError != kCalcOk) return ShowFailure(shell, limit.calcError);
  shell.calcError = kCalcOk;
  r.throttleHeight = limit.throttleHeight;
  r.engineMode = limit.engineMode;
  r.rotorSpeed = limit.rotorSpeed;
  r.noiseLevel = limit.noiseLevel;
  r.maxNoiseMass = limit.maxNoiseMass;
  r.noiseEnsured = limit.noiseEnsured;

  constexpr const char* kEngineMode = " Режим двигателей (в долях номинала)     ";
  constexpr const char* kRotorSpeed = " Обороты ротора, %                       ";
  constexpr const char* kThrottleHeight = " Высота начала дросселирования, м        ";
  if (r.noiseEnsured) {
    WriteLineAt(ui, 15, " При заданной взлетной массе установленный уровень шума ");
    WriteLineAt(ui, 16, " обеспечивается. Параметры взлета в соответствии с РЛЭ:");
    WriteLabelled(ui, 17, kEngineMode, r.engineMode, 4, 2);
    WriteLabelled(ui, 18, kRotorSpeed, r.rotorSpeed, 4, 1);
    WriteLabelled(ui, 19, " Ожидаемый уровень шума, ДБА             ", r.noiseLevel, 5, 1);
    WriteLabelled(ui, 20, kThrottleHeight, r.throttleHeight, 3, 0);
    WriteLabelled(ui, 22, " Максимальная масса при данном шуме, т   ", r.maxNoiseMass, 5, 1);
  } else {
    WriteLineAt(ui, 15, " При заданной взлетной массе установленный уровень шума");
    WriteLineAt(ui, 16, " не обеспечивается. ");
    WriteLabelled(ui, 17, " Максимальная взлетная масса по шуму, т  ", r.maxNoiseMass, 3, 0);
    WriteLabelled(ui, 18, kEngineMode, r.engineMode, 4, 2);
    WriteLabelled(ui, 19, kRotorSpeed, r.rotorSpeed, 4, 1);
    WriteLabelled(ui, 20, kThrottleHeight, r.throttleHeight, 3, 0);
    // The level the entered mass gives (the calculation's expected level,
    // before its search for the largest mass), so that the crew sees by how
    // much the set level is exceeded.
    WriteLabelled(ui, 22, " Ожидаемый уровень шума при заданной массе, ДБА ", r.noiseLevel, 5, 1);
  }
  // Tested on the height as computed: 209.6 m is shown as 210 and still
  // lies below the manual's lowest.
  if (r.throttleHeight < kLowestThrottleHeight) {
    MoveCursor(ui, 20, 55);
    WriteText(ui, Cp(" (по номограммам) "));
    WriteLineAt(ui, 21, " Минимальная высота дросселирования 210 м (РЛЭ,п.5.2.2.3) ");
  }
}

}  // namespace

void RunNoiseResults(Shell& shell) {
  if (shell.menuChoice == 4) ShowNoiseLimitedTakeoff(shell);
  else ShowExpectedNoise(shell);
}
