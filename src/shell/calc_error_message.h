#pragma once
// The message of a failed calculation, shown on the result screen above the
// result key prompt: a heading for the takeoff (menu item 1) and the
// landing (item 2), then the text of the code.
#include "nomogram/calc_types.h"
#include "platform/screen/text_ui.h"

// The failure to show: the menu item of the calculation (its heading) and
// the code, named at the call.
struct CalcFailure {
  int menuChoice;
  CalcError code;
};

void ShowCalcError(TextUi& ui, const CalcFailure& failure);
