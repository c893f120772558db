/*
 * Keeps the chosen runway and the held conditions in step. A runway is picked by airfield code and
 * then from a list window, and its data are filled into shell.held. A heading typed later is
 * compared with the list again: it confirms the runway, moves the choice to another one under the
 * same airfield code, or drops it. The choice is shown as a label in the bottom border of the
 * screen frame.
 */
#include "shell/runway_pick.h"

#include <cmath>

#include "platform/screen/line_editor.h"
#include "platform/screen/pick_list.h"
#include "platform/text/cp866.h"
#include "platform/text/fixed_format.h"
#include "shell/screen_colours.h"
#include "shell/text_box.h"
#include "sources/conditions_fill.h"

#ifndef PERFCALC_RUNWAYS_EXAMPLE
// A build may define its own path. The text is only shown to the user; nothing here opens the
// file.
#define PERFCALC_RUNWAYS_EXAMPLE "/usr/local/share/doc/perfcalc/runways.example.toml"
#endif

namespace {

constexpr int kBoxLeft = 10, kBoxTop = 5, kBoxRight = 71, kBoxBottom = 21;
constexpr int kLabelColumn = 3;  // of the chosen runway in the bottom border
// With the column above, the label takes columns 3 to 62 of the 80-column frame.
constexpr std::size_t kLabelLength = 60;
constexpr double kSameRunwayWithin = 5;  // degrees: a heading typed this near a runway's names it

// Explains why there is nothing to pick from: either no file was found, or the one found has an
// error. A loaded list must be ruled out by the caller, because std::get would throw on it.
void ShowNoList(Shell& shell) {
  TextBox box{kBoxLeft, kBoxTop, kBoxRight, kBoxBottom, Cp(" Список ВПП "), {}, Cp("Нажмите любую клавишу")};
  // 71 - 10 - 3 = 58 characters, out of a box 62 columns wide.
  const int width = kBoxRight - kBoxLeft - 3;
  if (!shell.setup.runwayList) {
    box.lines.push_back(Cp("Список ВПП не найден. Файл ") + kRunwayListFileName + Cp(" искали:"));
    for (const std::string& place : shell.setup.runwayListPlaces)
      for (const std::string& line : WrappedLines("  " + Cp866FromUtf8(place), width)) box.lines.push_back(line);
    box.lines.push_back("");
    box.lines.push_back(Cp("Пример списка:"));
    for (const std::string& line : WrappedLines("  " + std::string(PERFCALC_RUNWAYS_EXAMPLE), width))
      box.lines.push_back(line);
  } else {
    const RunwayListError& error = std::get<RunwayListError>(*shell.setup.runwayList);
    box.lines.push_back(Cp("Список ВПП не используется: в файле ошибка"));
    box.lines.push_back("");
    for (const std::string& line : WrappedLines(Cp866FromUtf8(DescribeRunwayListErrorInRussian(error)), width))
      box.lines.push_back(line);
  }
  ShowTextBox(shell.ui, box);
}

// The resize pads the code and designator to 12 characters so that the headings start in one
// column: with a four-letter code, 24L makes 10 and gets two spaces. A designator of more than
// five characters would be cut.
std::string ItemOf(const Runway& r) {
  std::string item = " " + r.icao + "  " + r.designator;
  item.resize(12, ' ');
  item += Fixed(r.heading, 3, 0) + "  " + Fixed(r.length, 5, 0) + Cp(" м  ") + Cp866FromUtf8(r.airfieldNameUtf8);
  return item;
}

}  // namespace

// Returns true only when a runway was chosen and its data filled in. After Esc, or without a
// usable list, the chosen runway and the held conditions stay as they were.
bool RunRunwayPick(Shell& shell) {
  TextUi& ui = shell.ui;
  if (!shell.setup.runwayList || !std::holds_alternative<RunwayList>(*shell.setup.runwayList)) {
    ShowNoList(shell);
    return false;
  }
  const RunwayList& list = std::get<RunwayList>(*shell.setup.runwayList);
  // Saved before the box is drawn; every way out of the loop below is a break, so RestoreWindow is
  // always reached.
  const SavedWindow saved = SaveWindow(ui, kBoxLeft, kBoxTop, kBoxRight, kBoxBottom);
  FillBox(ui, kBoxLeft, kBoxTop, kBoxRight, kBoxBottom, kPromptAttr);
  DrawFramedBox(ui, kBoxLeft, kBoxTop, kBoxRight, kBoxBottom, kFrameAttr, kFrameAttr, Cp(" Список ВПП "));
  WriteAt(ui, Cp("Enter без кода - все ВПП списка, Esc - отказ"), kBoxTop + 2, kBoxLeft + 2, kTitleAttr);
  // Offers the current airfield's code, so Enter alone lists its runways again.
  std::string prefix = shell.chosenRunway ? shell.chosenRunway->icao : "";
  const Runway* chosen = nullptr;
  for (;;) {
    const FieldOutcome code = EditString(ui,
                                         {.prompt = Cp(" Код аэродрома (ИКАО): "), .row = kBoxTop + 1,
                                          .column = kBoxLeft + 1, .maxLength = 4, .promptAttr = kPromptAttr,
                                          .fieldAttr = kFieldAttr},
                                         prefix);
    if (code.end != FieldEnd::kAccepted) break;
    // These pointers lead into the list held by the setup, so chosen stays valid after this vector
    // is gone.
    const std::vector<const Runway*> runways = RunwaysWithCodePrefix(list, prefix);
    if (runways.empty()) {
      Beep(ui);
      WriteAt(ui, Cp("Нет ВПП с таким кодом аэродрома        "), kBoxTop + 3, kBoxLeft + 2, kMessageAttr);
      continue;
    }
    // Wipes the message of an earlier round, which is 39 characters long.
    WriteAt(ui, std::string(40, ' '), kBoxTop + 3, kBoxLeft + 2, kPromptAttr);
    std::vector<std::string> items;
    // Positions in the pick list count from 1. The size is read after the push, so it is the
    // position of the item just added; the first item is marked when the chosen runway is not
    // among those listed.
    int initial = 1;
    for (const Runway* r : runways) {
      items.push_back(ItemOf(*r));
      if (shell.chosenRunway && r->icao == shell.chosenRunway->icao && r->designator == shell.chosenRunway->designator)
        initial = static_cast<int>(items.size());
    }
    PickListWindow window;
    window.left = kBoxLeft + 2;
    window.top = kBoxTop + 4;
    window.right = kBoxRight - 2;
    window.bottom = kBoxBottom - 1;
    window.header = Cp(" Аэродром  ВПП  Курс  Длина ");
    window.colours = kRunwayStatePickColours;
    window.moreAbove = Cp(" выше ");
    window.moreBelow = Cp(" ниже ");
    const PickOutcome outcome = ShowPickList(ui, window, items, initial);
    // Back from counting from 1 to an index: choice 3 is runways[2].
    if (outcome.outcome.end == FieldEnd::kAccepted) chosen = runways[static_cast<std::size_t>(outcome.choice - 1)];
    // Esc in the list closes the whole pick and does not return to the code field.
    break;
  }
  RestoreWindow(ui, saved);
  if (chosen == nullptr) return false;
  shell.chosenRunway = *chosen;
  ApplyFilledConditions(ConditionsFromRunway(*chosen), shell.setup.windEntry == WindEntry::kComponents, shell.held);
  return true;
}

// Row 25 is the frame's bottom border, so this has to come after the frame is drawn.
void DrawChosenRunway(Shell& shell) {
  if (!shell.chosenRunway) return;
  const Runway& r = *shell.chosenRunway;
  std::string label = " " + r.icao + " " + r.designator + " " + Cp866FromUtf8(r.airfieldNameUtf8) + " ";
  if (label.size() > kLabelLength) {
    // A label of 61 characters or more becomes 59 and a space, 60 in all, which is exactly what
    // RedrawChosenRunway wipes.
    label.resize(kLabelLength - 1);  // CP866: a character a byte
    label += ' ';
  }
  WriteAt(shell.ui, label, 25, kLabelColumn, kFrameAttr);
}

namespace {

// The label of a choice that changed: the frame's bottom line (CP866 double
// lines) under it again, then the runway now chosen, if any.
void RedrawChosenRunway(Shell& shell) {
  WriteAt(shell.ui, std::string(kLabelLength, '\xCD'), 25, kLabelColumn, kFrameAttr);
  DrawChosenRunway(shell);
}

}  // namespace

// True means the typed heading belongs to a listed runway. On false RunLandingInput applies its
// own lengths by heading, so the result also decides where the runway length comes from.
bool FollowTypedHeading(Shell& shell) {
  if (!shell.chosenRunway) return false;
  const RunwayList* list =
      shell.setup.runwayList ? std::get_if<RunwayList>(&*shell.setup.runwayList) : nullptr;
  const Runway* match = nullptr;
  if (list) {
    // The shell holds a copy of the runway, so its entry in the list is looked up again by code
    // and designator; it stays null if the list has no such entry.
    const Runway* chosen = nullptr;
    for (const Runway& r : list->runways)
      if (r.icao == shell.chosenRunway->icao && r.designator == shell.chosenRunway->designator) chosen = &r;
    match = RunwayNearHeading(*list, {.icao = shell.chosenRunway->icao, .heading = shell.held.runwayHeading,
                                      .within = kSameRunwayWithin, .preferred = chosen});
  }
  // Also reached when there is no usable list, as match is then never set.
  if (match == nullptr) {
    shell.chosenRunway.reset();
    RedrawChosenRunway(shell);
    return false;
  }
  // The search was given the chosen airfield's code, so the designator is enough to compare. If it
  // is the same, nothing is filled in again and the held values stay.
  const bool changed = match->designator != shell.chosenRunway->designator;
  if (changed) {
    shell.chosenRunway = *match;
    FilledConditions filled = ConditionsFromRunway(*match);
    filled.runwayHeading.reset();  // the crew's own
    ApplyFilledConditions(filled, shell.setup.windEntry == WindEntry::kComponents, shell.held);
    RedrawChosenRunway(shell);
  }
  return true;
}
