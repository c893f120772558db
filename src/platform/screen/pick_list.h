#pragma once
// A pick list: a framed window over the screen with one item per row; the
// user moves the highlight and leaves with Enter or Esc. The screen below
// the window is restored when the list closes.
//
// Keys: Up and Down move by one item, PgUp and PgDn by a window's height,
// Home and End go to the first and the last item; Enter and Esc leave, and
// so does any of the window's leavingKeys (as Esc does, the outcome naming
// the key). A list longer than the window scrolls.
#include <string>
#include <string_view>
#include <vector>

#include "platform/screen/field_outcome.h"
#include "platform/screen/text_ui.h"

struct PickListColours {
  unsigned char window = 0x3B;           // the items
  unsigned char frame = 0x38;
  unsigned char header = 0x38;
  unsigned char selected = 0x4F;         // the highlighted item
  unsigned char alternateNormal = 0x5F;  // the two kept for marked items; these lists mark none
  unsigned char alternateSelected = 0x6E;
};

struct PickListWindow {
  int left = 1, top = 1, right = 20, bottom = 10;  // the frame included
  std::string header;                              // CP866, centred in the top border
  PickListColours colours;
  LeavingKeys leavingKeys{};  // keys that leave the list as Esc does
  // Written into the top and bottom border at the right while items are
  // hidden above or below (CP866, " выше " ...); empty: no mark.
  std::string moreAbove, moreBelow;
};

struct PickOutcome {
  int choice = 1;  // 1-based: the item highlighted when the list was left
  FieldOutcome outcome;  // kAccepted for Enter
};

// Opens on item initialChoice (the first item when it is out of range).
PickOutcome ShowPickList(TextUi& ui, const PickListWindow& window, const std::vector<std::string>& items,
                         int initialChoice);
