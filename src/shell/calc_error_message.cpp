#include "shell/calc_error_message.h"

#include <string>

#include "platform/text/cp866.h"
#include "shell/screen_colours.h"
#include "chains/calc_error_text.h"

namespace {

// Where and how a failure code's text stands on the screen: a blank before
// it and the padding after it.
struct CodePlacement {
  CalcError code;
  const char* padding;
  int row;
  unsigned char attr;
};

constexpr CodePlacement kCodePlacements[] = {
    {1, " ", 21, kPromptAttr},
    {2, " ", 21, kPromptAttr},
    {3, " ", 21, kPromptAttr},
    {4, " ", 21, kPromptAttr},
    {5, " ", 21, kPromptAttr},
    // Written over the heading, which it covers whole.
    {7, " ", 20, kFailureAttr},
    {8, " ", 21, kPromptAttr},
    {9, "  ", 21, kPromptAttr},
    {10, " ", 21, kPromptAttr},
    {11, " ", 21, kPromptAttr},
    {12, " ", 21, kPromptAttr},
};

}  // namespace

void ShowCalcError(TextUi& ui, const CalcFailure& failure) {
  const int menuChoice = failure.menuChoice;
  const CalcError calcError = failure.code;
  if (menuChoice == 1) WriteCentred(ui, Cp(" Взлет невозможен "), 20, kFailureAttr);
  if (menuChoice == 2) WriteCentred(ui, Cp(" Посадка невозможна "), 20, kFailureAttr);
  for (const CodePlacement& m : kCodePlacements)
    if (m.code == calcError) {
      std::string text(" ");
      text.append(CalcErrorText(m.code)).append(m.padding);
      WriteCentred(ui, Cp866FromUtf8(text), m.row, m.attr);
    }
}
