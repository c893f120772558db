/*
 * Runs a modal list: the screen under the window is saved, the frame drawn once, and then the loop
 * scrolls, redraws the rows, waits for a key and moves the highlight. Item numbers count from 1
 * throughout and become vector indexes only while drawing. Each way out of the loop passes through
 * the single restore at the end.
 */
#include "platform/screen/pick_list.h"

#include <algorithm>

namespace {

// Where the list stands: the item shown at the top and the highlighted one,
// both counted from 1.
struct ListPlace {
  int firstShown;
  int choice;
};

void DrawItems(TextUi& ui, const PickListWindow& window, const std::vector<std::string>& items,
               const ListPlace& place) {
  const int firstShown = place.firstShown;
  const int choice = place.choice;
  const int width = window.right - window.left - 1;
  const int rows = window.bottom - window.top - 1;
  for (int i = 0; i < rows; ++i) {
    const int item = firstShown + i;  // 1-based
    // Rows past the last item are drawn as blanks.
    std::string text = item <= static_cast<int>(items.size()) ? items[item - 1] : std::string();
    // Cuts a long item and pads a short one, so the highlight spans the row and nothing of the
    // item drawn there before scrolling remains.
    text.resize(static_cast<std::size_t>(width), ' ');
    const unsigned char attr = item == choice ? window.colours.selected : window.colours.window;
    WriteAt(ui, text, window.top + 1 + i, window.left + 1, attr);
  }
  // A mark, or the frame's double line (CP866) again where nothing is hidden.
  auto mark = [&](const std::string& text, bool hidden, int row) {
    if (text.empty()) return;
    // Leaves one border cell before the corner: with right = 20 and a mark of 6 characters the
    // mark takes columns 13 to 18.
    const int column = window.right - 1 - static_cast<int>(text.size());
    WriteAt(ui, hidden ? text : std::string(text.size(), '\xCD'), row, column, window.colours.frame);
  };
  mark(window.moreAbove, firstShown > 1, window.top);
  mark(window.moreBelow, firstShown + rows - 1 < static_cast<int>(items.size()), window.bottom);
}

}  // namespace

PickOutcome ShowPickList(TextUi& ui, const PickListWindow& window, const std::vector<std::string>& items,
                         int initialChoice) {
  const int count = static_cast<int>(items.size());
  // At least 1, so that PgUp and PgDn still move in a window without inner rows.
  const int rows = std::max(window.bottom - window.top - 1, 1);
  PickOutcome outcome;
  outcome.choice = initialChoice >= 1 && initialChoice <= count ? initialChoice : 1;
  // Returns before anything is saved or drawn; choice is then 1 although there is no such item.
  if (count == 0) return outcome;

  // Must come before the fill and HideCursor, as it records both the cells and the cursor state
  // that RestoreWindow puts back.
  const SavedWindow saved = SaveWindow(ui, window.left, window.top, window.right, window.bottom);
  FillBox(ui, window.left, window.top, window.right, window.bottom, window.colours.window);
  DrawFramedBox(ui, window.left, window.top, window.right, window.bottom, window.colours.frame,
                window.colours.header, window.header);
  HideCursor(ui);

  int firstShown = 1;
  for (;;) {
    // Keep the highlighted item inside the window.
    if (outcome.choice < firstShown) firstShown = outcome.choice;
    // With 8 rows and choice 9, firstShown becomes 2 and items 2 to 9 are shown. This also scrolls
    // to an initial choice far down the list.
    if (outcome.choice >= firstShown + rows) firstShown = outcome.choice - rows + 1;
    DrawItems(ui, window, items, {.firstShown = firstShown, .choice = outcome.choice});
    const KeyCode key = ReadKeyPress(ui);
    if (key == kKeyEnter) break;
    if (key == kKeyEsc) {
      outcome.outcome = {FieldEnd::kEscaped, 0};
      break;
    }
    // Tested before the movement keys, so a key named in leavingKeys closes the list even if it
    // would otherwise move the highlight.
    if (IsLeavingKey(window.leavingKeys, key)) {
      outcome.outcome = {FieldEnd::kLeavingKey, key};
      break;
    }
    if (key == kKeyUp) outcome.choice = std::max(outcome.choice - 1, 1);
    else if (key == kKeyDown) outcome.choice = std::min(outcome.choice + 1, count);
    else if (key == kKeyPgUp) outcome.choice = std::max(outcome.choice - rows, 1);
    else if (key == kKeyPgDn) outcome.choice = std::min(outcome.choice + rows, count);
    else if (key == kKeyHome) outcome.choice = 1;
    else if (key == kKeyEnd) outcome.choice = count;
  }
  RestoreWindow(ui, saved);
  return outcome;
}
