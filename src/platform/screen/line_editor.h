#pragma once
// The line editors of the input screens. Each writes its prompt at the row
// and column given, in promptAttr, and opens an edit field right after it in
// fieldAttr, showing the current value. Editing starts in insert mode with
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
// the screen until the next key, which puts that line back. Esc, or one of
// the options' leavingKeys, leaves the value unchanged; the outcome returned
// tells which key ended the editing.
//
// A value outside the field's range is offered as it is, the range shown in
// the bottom line as soon as the field opens, and refused on Enter like any
// other. The range shows each bound with the field's decimals, or with up to
// two where the bound needs them.
//
// Each editor takes an option struct, built with designated initializers
// (.row = 3, .width = 4, ...), so that no two numbers can change places
// unseen.
#include <string>
#include <string_view>

#include "platform/screen/field_outcome.h"
#include "platform/screen/text_ui.h"

// The colours of the prompt and of the field, as the input screens have them.
inline constexpr unsigned char kEditorPromptAttr = 0x1F;
inline constexpr unsigned char kEditorFieldAttr = 0x70;

struct IntegerFieldOptions {
  std::string_view prompt{};  // CP866
  int row = 1;
  int column = 1;  // of the prompt; the field follows it
  int width = 1;
  long lowest = 0;
  long highest = 0;
  unsigned char promptAttr = kEditorPromptAttr;
  unsigned char fieldAttr = kEditorFieldAttr;
  LeavingKeys leavingKeys{};
};
[[nodiscard]] FieldOutcome EditInteger(TextUi& ui, const IntegerFieldOptions& options, long& value);

// The value is shown with the given decimals.
struct RealFieldOptions {
  std::string_view prompt{};  // CP866
  int row = 1;
  int column = 1;
  int width = 1;
  int decimals = 0;
  double lowest = 0;
  double highest = 0;
  unsigned char promptAttr = kEditorPromptAttr;
  unsigned char fieldAttr = kEditorFieldAttr;
  LeavingKeys leavingKeys{};
  // CP866; when not empty, shown on a refusal instead of the bounds: a
  // screen that writes the range beside the field in its own form gives
  // the same text here, so that the two agree.
  std::string_view rangeHint{};
};
[[nodiscard]] FieldOutcome EditReal(TextUi& ui, const RealFieldOptions& options, double& value);

// Any text of at most maxLength characters is accepted.
struct StringFieldOptions {
  std::string_view prompt{};  // CP866
  int row = 1;
  int column = 1;
  int maxLength = 1;  // the field's width too
  unsigned char promptAttr = kEditorPromptAttr;
  unsigned char fieldAttr = kEditorFieldAttr;
  LeavingKeys leavingKeys{};
};
[[nodiscard]] FieldOutcome EditString(TextUi& ui, const StringFieldOptions& options, std::string& text);

// A text longer than the field (a weather report): at most maxLength
// characters, scrolled within width columns, the cursor at the end of the
// text offered. A character typed first replaces the text, as in the other
// fields, unless goOn: then it adds to it (the rest of a text pasted in
// two lines). A tab is typed as a blank, as pasted text may carry one
// between two words.
struct LongTextFieldOptions {
  std::string_view prompt{};  // CP866
  int row = 1;
  int column = 1;
  int width = 1;
  int maxLength = 1;
  bool goOn = false;
  unsigned char promptAttr = kEditorPromptAttr;
  unsigned char fieldAttr = kEditorFieldAttr;
  LeavingKeys leavingKeys{};
};
[[nodiscard]] FieldOutcome EditLongText(TextUi& ui, const LongTextFieldOptions& options, std::string& text);
