#include "platform/screen/line_editor.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "platform/screen/number_text.h"
#include "platform/text/fixed_format.h"

namespace {

struct EditField {
  int row = 1;
  int column = 1;  // of the first character of the field
  int width = 1;
  std::size_t maxLength = 1;
  unsigned char attr = 0x70;
  std::string text;
  std::size_t cursor = 0;
  bool untouched = true;  // no key has been pressed in the field yet
  bool insertMode = true;
  // A text longer than the field scrolls within it (the long-text editor
  // only; the number fields show their whole text).
  bool scrolls = false;
  std::size_t firstShown = 0;
  bool tabIsBlank = false;  // a pasted tab between two words stays a blank
  bool ctrlUEmpties = false;  // Ctrl-U empties the line, as in a shell (the long-text editor)
};

constexpr KeyCode kKeyCtrlU = 0x15;

enum class EditStep { kGoOn, kEnter, kEsc };

bool IsTypedCharacter(KeyCode key) { return !IsExtendedKey(key) && key >= 0x20 && key != 0x7F; }

void DrawField(TextUi& ui, EditField& field) {
  if (field.scrolls) {
    const std::size_t width = static_cast<std::size_t>(field.width);
    // The cursor stays inside the field, on the blank after the text at the end.
    if (field.cursor < field.firstShown) field.firstShown = field.cursor;
    if (field.cursor >= field.firstShown + width) field.firstShown = field.cursor - width + 1;
    std::string shown = field.text.substr(std::min(field.firstShown, field.text.size()), width);
    shown.resize(width, ' ');
    WriteAt(ui, shown, field.row, field.column, field.attr);
    MoveCursor(ui, field.row, field.column + static_cast<int>(field.cursor - field.firstShown));
    ui.screen.cursorShape = field.insertMode ? CursorShape::kLine : CursorShape::kBlock;
    return;
  }
  std::string shown = field.text;
  if (shown.size() < static_cast<std::size_t>(field.width)) shown.resize(field.width, ' ');
  WriteAt(ui, shown, field.row, field.column, field.attr);
  MoveCursor(ui, field.row, field.column + static_cast<int>(field.cursor));
  ui.screen.cursorShape = field.insertMode ? CursorShape::kLine : CursorShape::kBlock;
}

void TypeCharacter(TextUi& ui, EditField& field, char c) {
  if (field.untouched) {
    field.text.clear();
    field.cursor = 0;
  }
  if (!field.insertMode && field.cursor < field.text.size()) {
    field.text[field.cursor++] = c;
  } else if (field.text.size() < field.maxLength) {
    field.text.insert(field.cursor++, 1, c);
  } else {
    Beep(ui);  // the field is full
  }
}

EditStep ApplyKey(TextUi& ui, EditField& field, KeyCode key) {
  EditStep step = EditStep::kGoOn;
  if (IsTypedCharacter(key)) {
    TypeCharacter(ui, field, static_cast<char>(key));
  } else if (key == kKeyTab && field.tabIsBlank) {
    TypeCharacter(ui, field, ' ');
  } else if (key == kKeyCtrlU && field.ctrlUEmpties) {
    field.text.clear();
    field.cursor = 0;
    field.firstShown = 0;
  } else if (key == kKeyEnter) {
    step = EditStep::kEnter;
  } else if (key == kKeyEsc) {
    step = EditStep::kEsc;
  } else if (key == kKeyBackspace || key == 0x7F) {
    if (field.cursor > 0) field.text.erase(--field.cursor, 1);
  } else if (key == kKeyDelete) {
    if (field.cursor < field.text.size()) field.text.erase(field.cursor, 1);
  } else if (key == kKeyLeft) {
    if (field.cursor > 0) --field.cursor;
  } else if (key == kKeyRight) {
    if (field.cursor < field.text.size()) ++field.cursor;
  } else if (key == kKeyHome) {
    field.cursor = 0;
  } else if (key == kKeyEnd) {
    field.cursor = field.text.size();
  } else if (key == kKeyInsert) {
    field.insertMode = !field.insertMode;
  }
  field.untouched = false;
  return step;
}

// The refused value's explanation: the field's range in the bottom line of
// the screen (the frame of every input screen), right-aligned, until the
// next key.
SavedWindow ShowRangeHint(TextUi& ui, const std::string& range, unsigned char attr) {
  SavedWindow saved = SaveWindow(ui, 1, kScreenRows, kScreenColumns, kScreenRows);
  const std::string text = " " + range + " ";
  const int column = std::max(1, kScreenColumns - static_cast<int>(text.size()));  // the corner stays
  WriteAt(ui, text, kScreenRows, column, attr);
  return saved;
}

// Where a field stands and what ends it, for RunField.
struct FieldFrame {
  std::string_view prompt;
  int row = 1;
  int column = 1;
  unsigned char promptAttr = kEditorPromptAttr;
  LeavingKeys leavingKeys{};
  std::string range{};       // shown on a refusal; empty for a text field
  bool rangeAtOnce = false;  // the value offered is outside it
};

// Runs one field until Enter with an accepted text, Esc or a leaving key.
// On Enter the accepted text is left in field.text; otherwise the text
// offered. A refusal beeps and shows the range (when it is not empty)
// until the next key.
FieldOutcome RunField(TextUi& ui, const FieldFrame& frame, EditField& field,
                      const std::function<bool(const std::string&)>& accepts) {
  const CursorShape shapeBefore = ui.screen.cursorShape;
  const bool visibleBefore = ui.screen.cursorVisible;
  WriteAt(ui, frame.prompt, frame.row, frame.column, frame.promptAttr);
  field.row = frame.row;
  field.column = frame.column + static_cast<int>(frame.prompt.size());
  if (!field.scrolls) field.maxLength = std::max(static_cast<std::size_t>(field.width), field.text.size());
  const std::string offered = field.text;
  ShowCursor(ui);
  FieldOutcome outcome;
  std::optional<SavedWindow> hidden;  // the bottom line under a range hint
  if (frame.rangeAtOnce && !frame.range.empty()) hidden = ShowRangeHint(ui, frame.range, frame.promptAttr);
  for (;;) {
    DrawField(ui, field);
    const KeyCode key = ReadKeyPress(ui);
    if (hidden) {
      RestoreWindow(ui, *hidden);
      hidden.reset();
    }
    if (IsLeavingKey(frame.leavingKeys, key)) {
      outcome = {FieldEnd::kLeavingKey, key};
      break;
    }
    const EditStep step = ApplyKey(ui, field, key);
    if (step == EditStep::kEsc) {
      outcome = {FieldEnd::kEscaped, 0};
      break;
    }
    if (step == EditStep::kEnter) {
      if (accepts(field.text)) break;
      Beep(ui);
      if (!frame.range.empty()) hidden = ShowRangeHint(ui, frame.range, frame.promptAttr);
      // Retyping is the usual answer to a refusal: the next character
      // replaces the refused text, an editing key corrects it.
      field.untouched = true;
    }
  }
  if (outcome.end != FieldEnd::kAccepted) field.text = offered;
  field.cursor = 0;
  field.firstShown = 0;
  DrawField(ui, field);
  ui.screen.cursorShape = shapeBefore;
  ui.screen.cursorVisible = visibleBefore;
  return outcome;
}

// The text a field offers for a value. A value outside the range (one held
// from another screen, or beyond a bound that has moved) is offered as it
// is, to be refused on Enter with the range: never silently replaced by
// another value that Enter would accept. A value inside the range whose
// text rounds outside it offers the nearest text inside that the field can
// show with its decimals.
std::string OfferedText(double value, int decimals, double lowest, double highest) {
  auto inRange = [&](const std::string& text) {
    const auto number = ParseRealText(text);
    return number && *number >= lowest && *number <= highest;
  };
  std::string text = OfferedRealText(value, decimals);
  if (lowest > highest || !(value >= lowest && value <= highest) || inRange(text)) return text;
  const double scale = std::pow(10.0, decimals);
  const bool lowSide = ParseRealText(text).value_or(lowest - 1) < lowest;
  text = OfferedRealText((lowSide ? std::ceil(lowest * scale) : std::floor(highest * scale)) / scale, decimals);
  return inRange(text) ? text : OfferedRealText(value, decimals + 3);
}

// The range hint of a real field: each bound with the field's decimals, or
// more (up to two) where the bound needs them, so that the hint shows the
// bounds that Enter checks ("-45..43.96" in a field without decimals).
std::string RangeText(const RealFieldOptions& o) {
  const DecimalsNeeded decimals{.fewest = std::max(o.decimals, 0), .most = std::max(o.decimals, 2)};
  return NeededDecimalsText(o.lowest, decimals) + ".." + NeededDecimalsText(o.highest, decimals);
}

// A field of the given width (at least one cell) in its attribute, holding
// the text.
struct FieldLook {
  int width;
  unsigned char attr;
};
EditField FieldOf(const FieldLook& look, std::string text) {
  EditField field;
  field.width = std::max(look.width, 1);
  field.attr = look.attr;
  field.text = std::move(text);
  return field;
}

// A text field takes any text: on Enter the field's text becomes the text.
FieldOutcome RunTextField(TextUi& ui, const FieldFrame& frame, EditField& field, std::string& text) {
  const FieldOutcome outcome = RunField(ui, frame, field, [](const std::string&) { return true; });
  if (outcome.end == FieldEnd::kAccepted) text = field.text;
  return outcome;
}

}  // namespace

FieldOutcome EditInteger(TextUi& ui, const IntegerFieldOptions& o, long& value) {
  EditField field = FieldOf({.width = o.width, .attr = o.fieldAttr}, std::to_string(value));
  long accepted = value;
  const FieldFrame frame{.prompt = o.prompt, .row = o.row, .column = o.column, .promptAttr = o.promptAttr,
                         .leavingKeys = o.leavingKeys,
                         .range = std::to_string(o.lowest) + ".." + std::to_string(o.highest),
                         .rangeAtOnce = value < o.lowest || value > o.highest};
  const FieldOutcome outcome = RunField(ui, frame, field, [&](const std::string& text) {
    const auto number = ParseIntegerText(text);
    if (!number || *number < o.lowest || *number > o.highest) return false;
    accepted = *number;
    return true;
  });
  if (outcome.end == FieldEnd::kAccepted) value = accepted;
  return outcome;
}

FieldOutcome EditReal(TextUi& ui, const RealFieldOptions& o, double& value) {
  EditField field =
      FieldOf({.width = o.width, .attr = o.fieldAttr}, OfferedText(value, o.decimals, o.lowest, o.highest));
  double accepted = value;
  const FieldFrame frame{.prompt = o.prompt,
                         .row = o.row,
                         .column = o.column,
                         .promptAttr = o.promptAttr,
                         .leavingKeys = o.leavingKeys,
                         .range = o.rangeHint.empty() ? RangeText(o) : std::string(o.rangeHint),
                         .rangeAtOnce = !(value >= o.lowest && value <= o.highest)};
  const FieldOutcome outcome = RunField(ui, frame, field, [&](const std::string& text) {
    const auto number = ParseRealText(text);
    if (!number || *number < o.lowest || *number > o.highest) return false;
    accepted = *number;
    return true;
  });
  if (outcome.end == FieldEnd::kAccepted) value = accepted;
  return outcome;
}

FieldOutcome EditString(TextUi& ui, const StringFieldOptions& o, std::string& text) {
  EditField field = FieldOf({.width = o.maxLength, .attr = o.fieldAttr}, text);
  return RunTextField(ui, {.prompt = o.prompt, .row = o.row, .column = o.column, .promptAttr = o.promptAttr,
                           .leavingKeys = o.leavingKeys},
                      field, text);
}

FieldOutcome EditLongText(TextUi& ui, const LongTextFieldOptions& o, std::string& text) {
  EditField field = FieldOf({.width = o.width, .attr = o.fieldAttr},
                            text.substr(0, static_cast<std::size_t>(std::max(o.maxLength, 0))));
  field.scrolls = true;
  field.tabIsBlank = true;
  field.ctrlUEmpties = true;
  field.maxLength = static_cast<std::size_t>(std::max(o.maxLength, 1));
  field.cursor = field.text.size();
  field.untouched = !o.goOn;
  return RunTextField(ui, {.prompt = o.prompt, .row = o.row, .column = o.column, .promptAttr = o.promptAttr,
                           .leavingKeys = o.leavingKeys},
                      field, text);
}
