/*
 * Draws the screens around a table's calculation: the current values of the three varied
 * conditions while it runs, then a closing notice with the file's name.
 */
#include "tables/table_progress.h"

#include "platform/cp866.h"
#include "tables/table_attributes.h"

void ShowParameterValue(TextUi& ui, TableParameterKind kind, const HeldConditions& conditions) {
  const TableParameterInfo& info = InfoOf(kind);
  WriteText(ui, Cp(info.progressLabelUtf8));
  WriteNumber(ui, ValueOf(conditions, kind), info.progressWidth, info.progressDecimals);
}

void ShowTableProgress(TextUi& ui, const TableRequest& r, const HeldConditions& c) {
  WriteCentred(ui, Cp("ИДЕТ РАСЧЕТ ТАБЛИЦЫ. ТЕКУЩИЕ ЗНАЧЕНИЯ ПАРАМЕТРОВ:"), 2, kTablePromptAttr);
  HideCursor(ui);
  MoveCursor(ui, 5, 4);
  // The numbers come from the held conditions, not from the request's value lists, so c must
  // already carry the current cell's values.
  ShowParameterValue(ui, r.paragraphParameter.kind, c);
  MoveCursor(ui, 30, 4);
  ShowParameterValue(ui, r.rowParameter.kind, c);
  MoveCursor(ui, 55, 4);
  ShowParameterValue(ui, r.columnParameter.kind, c);
  UpdateScreen(ui);
}

void ShowTableEnd(TextUi& ui, const std::string& cp866FileName) {
  ClearScreen(ui);
  WriteCentred(ui, Cp("РАСЧЕТ ТАБЛИЦЫ ОКОНЧЕН"), 3, kTablePromptAttr);
  MoveCursor(ui, 25, 5);
  // The name is CP866 already, so only the literal goes through Cp.
  WriteText(ui, Cp("Она находится в файле  ") + cp866FileName);
  WriteCentred(ui, Cp("Нажмите любую клавишу"), 7, kTablePromptAttr);
  UpdateScreen(ui);
}
