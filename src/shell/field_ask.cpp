/*
 * Opens the line editor for one value at a time and handles the source keys around it. The
 * catalogue versions look up label, format and range, read the held member into a local, edit
 * that, and write it back only when accepted. That condition matters for kFilled as well as Esc: a
 * dialogue has then filled the held conditions, and writing the local back would overwrite what it
 * filled. Real and integer edits alike pass through AskWithSourceKeys.
 */
#include "shell/field_ask.h"

#include <cstdlib>

#include "platform/text/cp866.h"
#include "platform/text/fixed_format.h"
#include "platform/screen/line_editor.h"
#include "shell/screen_colours.h"
#include "shell/source_dialogues.h"

// The field callback may run several times, once more after each dialogue left without filling
// anything, so it must be able to start again from the value it refers to.
FieldAnswer AskWithSourceKeys(const InputScreen& screen, const std::function<FieldOutcome(LeavingKeys)>& field) {
  for (;;) {
    const FieldOutcome outcome = field(SourceKeyCodes(screen.sourceKeys));
    // An end other than Enter or Esc is taken as a source key, and outcome.key then tells which
    // dialogue to run.
    if (outcome.end == FieldEnd::kAccepted) return FieldAnswer::kAccepted;
    if (outcome.end == FieldEnd::kEscaped) return FieldAnswer::kEscaped;
    // The dialogue puts back the screen under its box: after its Esc the
    // field opens again where it was.
    if (RunSourceDialogue(screen.shell, outcome.key)) return FieldAnswer::kFilled;
  }
}

namespace {

// A real field as the screens ask it, with the range hint given (empty: the bounds).
struct RealAsk {
  const char* promptUtf8;
  int row;
  FieldFormat shown;
  FieldRange range;
  // A view, not a copy: the caller's text must last until the ask returns.
  std::string_view rangeHint;
};

FieldAnswer AskRealField(const InputScreen& screen, const RealAsk& ask, double& value) {
  // Converted once, outside the callback, because the field can open repeatedly with the same
  // prompt.
  const std::string prompt = Cp(ask.promptUtf8);
  // Capturing by reference works because AskWithSourceKeys calls the callback only before it
  // returns and does not keep it.
  return AskWithSourceKeys(screen, [&](LeavingKeys keys) {
    return EditReal(screen.shell.ui,
                    {.prompt = prompt, .row = ask.row, .column = kFieldColumn, .width = ask.shown.width,
                     .decimals = ask.shown.decimals, .lowest = ask.range.lowest, .highest = ask.range.highest,
                     .promptAttr = kPromptAttr, .fieldAttr = kFieldAttr, .leavingKeys = keys,
                     .rangeHint = ask.rangeHint},
                    value);
  });
}

// A catalogue entry with no landing label of its own (null) uses the common one on the landing
// screen too.
const char* LabelOn(const InputScreen& screen, const CatalogueField& entry) {
  const bool landing = screen.task == EnvelopeTask::kLanding;
  return landing && entry.landingLabelUtf8 != nullptr ? entry.landingLabelUtf8 : entry.labelUtf8;
}

// The plain format for the task; unlike OfferedFormat it does not widen for a held value with
// finer decimals.
FieldFormat ShownOn(const InputScreen& screen, ConditionField field) {
  return screen.task == EnvelopeTask::kLanding ? ShownOnLanding(field) : ShownOnTakeoff(field);
}

}  // namespace

FieldAnswer AskReal(const InputScreen& screen, const char* promptUtf8, int row, int width, int decimals,
                    const FieldRange& range, double& value) {
  return AskRealField(screen, {promptUtf8, row, {.width = width, .decimals = decimals}, range, {}}, value);
}

FieldAnswer AskInteger(const InputScreen& screen, const char* promptUtf8, int row, int width, const FieldRange& range,
                       long& value) {
  const std::string prompt = Cp(promptUtf8);
  return AskWithSourceKeys(screen, [&](LeavingKeys keys) {
    // The casts drop any fraction of the bounds toward zero, so a highest of 9.9 would admit no
    // more than 9.
    return EditInteger(screen.shell.ui,
                       {.prompt = prompt, .row = row, .column = kFieldColumn, .width = width,
                        .lowest = static_cast<long>(range.lowest), .highest = static_cast<long>(range.highest),
                        .promptAttr = kPromptAttr, .fieldAttr = kFieldAttr, .leavingKeys = keys},
                       value);
  });
}

namespace {

// The landing shows some fields coarser than the takeoff (the slope in
// whole percent); a value held from the takeoff (or the runway list) with
// the finer decimals is offered with them, so that Enter keeps it.
FieldFormat OfferedFormat(ConditionField field, bool landing, double value) {
  if (!landing) return ShownOnTakeoff(field);
  const FieldFormat coarse = ShownOnLanding(field);
  const FieldFormat fine = ShownOnTakeoff(field);
  if (fine.decimals <= coarse.decimals) return coarse;
  // Writes the value with the coarse decimals, reads it back and compares exactly. With 0 coarse
  // and 1 fine decimals, 2.0 gives "2" and returns equal, so the coarse format stays; 1.5 cannot
  // return equal, so the fine one is offered.
  const bool keptByCoarse = std::strtod(Fixed(value, 0, coarse.decimals).c_str(), nullptr) == value;
  // The wider of the two widths is taken, so the finer text has at least the room it has on the
  // takeoff screen.
  return keptByCoarse ? coarse : FieldFormat{coarse.width > fine.width ? coarse.width : fine.width, fine.decimals};
}

}  // namespace

// Reads the held conditions for the range only and never writes them; storing the value is left to
// the caller.
FieldAnswer AskCondition(const InputScreen& screen, ConditionField field, int row, double& value) {
  const CatalogueField& entry = CatalogueOf(field);
  const char* label = LabelOn(screen, entry);
  const FieldFormat shown = OfferedFormat(field, screen.task == EnvelopeTask::kLanding, value);
  // Worked out anew at each ask, because the held conditions are among its inputs and may have
  // changed at an earlier field.
  const FieldRange range = RangeOf(field, screen.task, screen.shell.held);
  if (entry.kind == FieldKind::kReal) return AskReal(screen, label, row, shown.width, shown.decimals, range, value);
  // An integer field offers the value cut toward zero: 12.7 is shown as 12. The cut reaches the
  // caller only on Enter; after Esc the value is still 12.7.
  auto whole = static_cast<long>(value);
  const FieldAnswer answer = AskInteger(screen, label, row, shown.width, range, whole);
  if (Accepted(answer)) value = static_cast<double>(whole);
  return answer;
}

// Goes straight to the real editor without looking at entry.kind, so it must not be used for an
// integer field of the catalogue.
FieldAnswer AskConditionWithHint(const InputScreen& screen, ConditionField field, int row, std::string_view rangeHint) {
  const CatalogueField& entry = CatalogueOf(field);
  double value = entry.held.read(screen.shell.held);
  const RealAsk ask{LabelOn(screen, entry), row, ShownOn(screen, field), RangeOf(field, screen.task, screen.shell.held),
                    rangeHint};
  const FieldAnswer answer = AskRealField(screen, ask, value);
  if (Accepted(answer)) entry.held.write(screen.shell.held, value);
  return answer;
}

FieldAnswer AskCondition(const InputScreen& screen, ConditionField field, int row) {
  const HeldMember& member = CatalogueOf(field).held;
  double value = member.read(screen.shell.held);
  const FieldAnswer answer = AskCondition(screen, field, row, value);
  // Skipped on kFilled, when the local still has the value from before the dialogue.
  if (Accepted(answer)) member.write(screen.shell.held, value);
  return answer;
}

void WriteNote(Shell& shell, int column, int row, const char* utf8) {
  MoveCursor(shell.ui, row, column);
  WriteText(shell.ui, Cp(utf8));
}
