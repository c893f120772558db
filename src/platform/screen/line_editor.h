#pragma once
// The line editors of the input screens. Each writes its prompt at the row
// and column given, in kPromptAttr, and opens an edit field right after it in
// kFieldAttr, showing the current value. Editing starts in insert mode with
// the cursor on the first character; a character typed as the very first
// key replaces the offered text, while an editing key first (an arrow, Home,
// End, Delete, Backspace) lets the user change it.
//
// Keys in a field: characters are inserted at the cursor (Insert switches to
// overwriting and back); Left, Right, Home, End move; Backspace deletes
// before the cursor, Delete at it. Enter accepts: a text that is not a
// number, or a number outside lowest..highest (both inclusive), is refused
// with a beep and editing goes on, the refused text kept in the field for
// correction (a character typed first replaces it, as at the start), and the
// field's range ("1300..4000") is shown right-aligned in the bottom line of
// the screen until the next key, which puts that line back. Esc leaves the
// value unchanged. The escaped flag tells which of the two ended the editing.
//
// A value outside the field's range is offered as it is, the range shown in
// the bottom line as soon as the field opens, and refused on Enter like any
// other. The range shows each bound with the field's decimals, or with up to
// two where the bound needs them.
#include <string>
#include <string_view>

#include "platform/screen/text_ui.h"

void EditInteger(TextUi& ui, std::string_view prompt, int row, int column, int width, unsigned char kPromptAttr,
                 unsigned char kFieldAttr, long lowest, long highest, bool& escaped, long& value);

// The value is shown with the given decimals.
void EditReal(TextUi& ui, std::string_view prompt, int row, int column, int width, unsigned char kPromptAttr,
              unsigned char kFieldAttr, int decimals, double lowest, double highest, bool& escaped, double& value);

// Any of ui.fieldLeavingKeys leaves a field as Esc does, the key kept in
// ui.fieldLeftWith.

// Any text of at most maxLength characters is accepted.
void EditString(TextUi& ui, std::string_view prompt, int row, int column, int maxLength, unsigned char kPromptAttr,
                unsigned char kFieldAttr, bool& escaped, std::string& text);

// A text longer than the field (a weather report): at most maxLength
// characters, scrolled within width columns, the cursor at the end of the
// text offered. A character typed first replaces the text, as in the other
// fields, unless goOn: then it adds to it (the rest of a text pasted in
// two lines). A tab is typed as a blank, as pasted text may carry one
// between two words.
void EditLongText(TextUi& ui, std::string_view prompt, int row, int column, int width, int maxLength,
                  unsigned char kPromptAttr, unsigned char kFieldAttr, bool goOn, bool& escaped, std::string& text);
