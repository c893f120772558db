// The program entry of both programs; they differ only in how the wind is
// entered, chosen when the program is built.
#include "shell/command_line.h"
#include "shell/program.h"

#ifdef PERFCALC_COMPONENT_WIND
constexpr WindEntry kWindEntry = WindEntry::kComponents;
#else
constexpr WindEntry kWindEntry = WindEntry::kHeadingAndSpeed;
#endif

int main(int argc, char** argv) {
  const int answered = AnswerCommandLine(kWindEntry, argc, argv);  // --help, --version, a bad argument
  if (answered >= 0) return answered;
  return RunProgram(kWindEntry);
}
