/*
 * Puts the line editor behind two calls that share one column and one pair of colours, and turns
 * its escaped flag into the return value.
 */
#include "shell/field_ask.h"

#include "platform/text/cp866.h"
#include "platform/screen/line_editor.h"
#include "shell/screen_colours.h"
#include "shell/source_keys.h"

bool AskReal(Shell& shell, const char* promptUtf8, int row, int width, int decimals, const FieldRange& range,
             double& value) {
  bool escaped = false;
  EditReal(shell.ui, Cp(promptUtf8), row, kFieldColumn, width, kPromptAttr, kFieldAttr, decimals, range.lowest,
           range.highest, escaped, value);
  // May throw instead of returning, so a caller's code after the question is not reached when a
  // source key ended the field.
  if (escaped) ThrowIfLeftWithSourceKey(shell.ui);
  return escaped;
}

bool AskInteger(Shell& shell, const char* promptUtf8, int row, int width, const FieldRange& range, long& value) {
  bool escaped = false;
  // The casts cut the bounds toward zero, so a bound of 2.5 would act as 2.
  EditInteger(shell.ui, Cp(promptUtf8), row, kFieldColumn, width, kPromptAttr, kFieldAttr,
              static_cast<long>(range.lowest), static_cast<long>(range.highest), escaped, value);
  if (escaped) ThrowIfLeftWithSourceKey(shell.ui);
  return escaped;
}

void WriteNote(Shell& shell, int column, int row, const char* utf8) {
  MoveCursor(shell.ui, row, column);
  WriteText(shell.ui, Cp(utf8));
}
