#pragma once
// The colours of every screen, named by the role they play. An attribute is
// the text screen's byte: background in the high four bits, foreground in the
// low four (0 black, 1 blue, 3 cyan, 7 light grey, 8 dark grey, 9 light blue,
// A light green, B light cyan, E yellow, F white).
#include "platform/screen/pick_list.h"

// role                                      value    what it colours
inline constexpr unsigned char kPromptAttr = 0x1F;         // prompts, normal text, frames: white on blue
inline constexpr unsigned char kNormalAttr = 0x1F;         // the text screen's attribute between writes
inline constexpr unsigned char kFrameAttr = 0x1F;          // the screens' outer frames and their headers
inline constexpr unsigned char kMenuHeaderAttr = 0x1B;     // the main menu's (empty) frame header
inline constexpr unsigned char kFieldAttr = 0x70;          // edit fields: black on light grey
inline constexpr unsigned char kMessageAttr = 0x1A;        // validation messages, a file that cannot be written
inline constexpr unsigned char kWarningAttr = 0x1C;        // the weather box's warnings: light red on blue
inline constexpr unsigned char kResultHeadingAttr = 0x19;  // the headings of result blocks
inline constexpr unsigned char kNoteAttr = 0x1B;           // the flap note under the landing results
inline constexpr unsigned char kTitleAttr = 0x1E;          // the menu title and the key lines
inline constexpr unsigned char kFailureAttr = 0x74;        // the failure heading
inline constexpr unsigned char kWaitingAttr = 0x3E;        // the line shown while a calculation runs
inline constexpr unsigned char kRunwayStateAttr = 0x7A;    // the picked runway state
inline constexpr unsigned char kConsoleAttr = 0x07;        // the console's own, left behind at the end

// The runway-state pick list: items, frame, header, the highlighted item, and
// the two kept for marked items (this list marks none).
inline constexpr PickListColours kRunwayStatePickColours{0x3B, 0x38, 0x38, 0x4F, 0x5F, 0x6E};
