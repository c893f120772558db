#pragma once
// The colours of the shell's screens.
inline constexpr unsigned char promptAttr = 0x1F;  // prompts, normal text, frames: white on blue
inline constexpr unsigned char fieldAttr = 0x70;   // edit fields: black on light grey
inline constexpr unsigned char kNormalAttr = 0x1F;
inline constexpr unsigned char kMessageAttr = 0x1A;        // validation messages
inline constexpr unsigned char kResultHeadingAttr = 0x19;
inline constexpr unsigned char kTitleAttr = 0x1E;          // the menu title and the key lines
inline constexpr unsigned char kFailureAttr = 0x74;        // the failure heading
inline constexpr unsigned char kWaitingAttr = 0x3E;
inline constexpr unsigned char kRunwayStateAttr = 0x7A;    // the picked runway state
