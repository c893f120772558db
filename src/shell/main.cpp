// The program entry of both programs; they differ only in how the wind is
// entered, chosen when the program is built.
#include "shell/program.h"

#ifdef PERFCALC_COMPONENT_WIND
constexpr WindEntry kWindEntry = WindEntry::kComponents;
#else
constexpr WindEntry kWindEntry = WindEntry::kHeadingAndSpeed;
#endif

int main() { return RunProgram(kWindEntry); }
