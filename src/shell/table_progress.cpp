/*
 * Draws the screens a table run shows without reading keys itself: the current parameter values
 * during the computation and the closing notice. Progress calls do not clear the screen, so the
 * caller clears it once beforehand and each call overwrites the last.
 */
#include "shell/table_progress.h"

#include "platform/text/cp866.h"
#include "shell/screen_colours.h"

void ShowParameterValue(TextUi& ui, TableParameterKind kind, const HeldConditions& conditions) {
  const TableParameterInfo& info = InfoOf(kind);
  WriteText(ui, Cp(info.progressLabelUtf8));
  WriteNumber(ui, ValueOf(conditions, kind), info.progressWidth, info.progressDecimals);
}

void ShowTableProgress(TextUi& ui, const TableRequest& r, const HeldConditions& c) {
  WriteCentred(ui, Cp("ИДЕТ РАСЧЕТ ТАБЛИЦЫ. ТЕКУЩИЕ ЗНАЧЕНИЯ ПАРАМЕТРОВ:"), 2, kPromptAttr);
  HideCursor(ui);
  MoveCursor(ui, 4, 5);
  ShowParameterValue(ui, r.paragraphParameter.kind, c);
  MoveCursor(ui, 4, 30);
  ShowParameterValue(ui, r.rowParameter.kind, c);
  MoveCursor(ui, 4, 55);
  ShowParameterValue(ui, r.columnParameter.kind, c);
  // No key is read between progress calls, so the screen is brought up to date explicitly here.
  UpdateScreen(ui);
}

void ShowTableEnd(TextUi& ui, const std::string& cp866FileName) {
  ui.textAttr = kPromptAttr;
  ClearScreen(ui);
  WriteCentred(ui, Cp("РАСЧЕТ ТАБЛИЦЫ ОКОНЧЕН"), 3, kPromptAttr);
  MoveCursor(ui, 5, 25);
  WriteText(ui, Cp("Она находится в файле  ") + cp866FileName);
  WriteCentred(ui, Cp("Нажмите любую клавишу"), 7, kPromptAttr);
  UpdateScreen(ui);
}
