#pragma once
// How every input screen asks a field: a prompt at column 4 of its row in
// kPromptAttr, the edit field after it in kFieldAttr, the value checked
// against its range by the line editor; and the notes written beside the
// fields in the normal attribute.
//
// F2 and F3 (source_keys.h) leave the fields of the screen that has them;
// the ask runs the key's dialogue there. When the dialogue fills the held
// conditions the answer is kFilled and the screen starts over, offering what
// was filled; after Esc in the dialogue the same field opens again, offering
// its value, with the screen and the fields before it as they were.
#include <functional>

#include "chains/envelope.h"
#include "platform/screen/field_outcome.h"
#include "shell/shell_context.h"
#include "shell/source_keys.h"

inline constexpr int kFieldColumn = 4;

// The input screen whose fields are asked: the shell, and the source keys
// live at its fields.
struct InputScreen {
  Shell& shell;
  SourceKeys sourceKeys;
  // Whose labels, widths, decimals and ranges the catalogued fields take.
  EnvelopeTask task = EnvelopeTask::kTakeoff;
};

enum class FieldAnswer {
  kAccepted,
  kEscaped,  // the value unchanged
  kFilled,   // a source dialogue filled the held conditions: the screen starts over
};
inline bool Accepted(FieldAnswer answer) { return answer == FieldAnswer::kAccepted; }

// Runs a field (an editor or a pick list, leaving on the keys it is given)
// until it ends with Enter, Esc, or a source key whose dialogue filled the
// held conditions.
FieldAnswer AskWithSourceKeys(const InputScreen& screen, const std::function<FieldOutcome(LeavingKeys)>& field);

// Asks one real; the value unchanged unless accepted. The range is the
// field's in the envelope (chains/envelope.h).
FieldAnswer AskReal(const InputScreen& screen, const char* promptUtf8, int row, int width, int decimals,
                    const FieldRange& range, double& value);

FieldAnswer AskInteger(const InputScreen& screen, const char* promptUtf8, int row, int width, const FieldRange& range,
                       long& value);

// Asks a field of the field catalogue (chains/field_catalogue.h) with the
// label, width, decimals and range it has on this screen, into its held
// member; unchanged unless accepted.
FieldAnswer AskCondition(const InputScreen& screen, ConditionField field, int row);
// The same into a value the screen keeps aside until it is checked.
FieldAnswer AskCondition(const InputScreen& screen, ConditionField field, int row, double& value);
// A real field into its held member, with the range hint the screen also
// writes beside it (CP866; see EditReal's rangeHint).
FieldAnswer AskConditionWithHint(const InputScreen& screen, ConditionField field, int row, std::string_view rangeHint);

// Text in the normal attribute at a place, the cursor left after it.
void WriteNote(Shell& shell, int column, int row, const char* utf8);
