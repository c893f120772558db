#include "shell/field_ask.h"

#include <cstdlib>

#include "platform/text/cp866.h"
#include "platform/text/fixed_format.h"
#include "platform/screen/line_editor.h"
#include "shell/screen_colours.h"
#include "shell/source_dialogues.h"

FieldAnswer AskWithSourceKeys(const InputScreen& screen, const std::function<FieldOutcome(LeavingKeys)>& field) {
  for (;;) {
    const FieldOutcome outcome = field(SourceKeyCodes(screen.sourceKeys));
    if (outcome.end == FieldEnd::kAccepted) return FieldAnswer::kAccepted;
    if (outcome.end == FieldEnd::kEscaped) return FieldAnswer::kEscaped;
    // The dialogue puts back the screen under its box: after its Esc the
    // field opens again where it was.
    if (RunSourceDialogue(screen.shell, outcome.key)) return FieldAnswer::kFilled;
  }
}

FieldAnswer AskReal(const InputScreen& screen, const char* promptUtf8, int row, int width, int decimals,
                    const FieldRange& range, double& value) {
  const std::string prompt = Cp(promptUtf8);
  return AskWithSourceKeys(screen, [&](LeavingKeys keys) {
    return EditReal(screen.shell.ui,
                    {.prompt = prompt, .row = row, .column = kFieldColumn, .width = width, .decimals = decimals,
                     .lowest = range.lowest, .highest = range.highest, .promptAttr = kPromptAttr,
                     .fieldAttr = kFieldAttr, .leavingKeys = keys},
                    value);
  });
}

FieldAnswer AskInteger(const InputScreen& screen, const char* promptUtf8, int row, int width, const FieldRange& range,
                       long& value) {
  const std::string prompt = Cp(promptUtf8);
  return AskWithSourceKeys(screen, [&](LeavingKeys keys) {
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
  const bool keptByCoarse = std::strtod(Fixed(value, 0, coarse.decimals).c_str(), nullptr) == value;
  return keptByCoarse ? coarse : FieldFormat{coarse.width > fine.width ? coarse.width : fine.width, fine.decimals};
}

}  // namespace

FieldAnswer AskCondition(const InputScreen& screen, ConditionField field, int row, double& value) {
  const CatalogueField& entry = CatalogueOf(field);
  const bool landing = screen.task == EnvelopeTask::kLanding;
  const char* label = landing && entry.landingLabelUtf8 != nullptr ? entry.landingLabelUtf8 : entry.labelUtf8;
  const FieldFormat shown = OfferedFormat(field, landing, value);
  const FieldRange range = RangeOf(field, screen.task, screen.shell.held);
  if (entry.kind == FieldKind::kReal) return AskReal(screen, label, row, shown.width, shown.decimals, range, value);
  auto whole = static_cast<long>(value);
  const FieldAnswer answer = AskInteger(screen, label, row, shown.width, range, whole);
  if (Accepted(answer)) value = static_cast<double>(whole);
  return answer;
}

FieldAnswer AskCondition(const InputScreen& screen, ConditionField field, int row) {
  const HeldMember& member = CatalogueOf(field).held;
  double value = member.read(screen.shell.held);
  const FieldAnswer answer = AskCondition(screen, field, row, value);
  if (Accepted(answer)) member.write(screen.shell.held, value);
  return answer;
}

void WriteNote(Shell& shell, int column, int row, const char* utf8) {
  MoveCursor(shell.ui, row, column);
  WriteText(shell.ui, Cp(utf8));
}
