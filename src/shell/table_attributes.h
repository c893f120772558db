#pragma once
// The colours of the table's dialogue: those of every prompt and field.
inline constexpr unsigned char kTablePromptAttr = 0x1F;  // white on blue
inline constexpr unsigned char kTableFieldAttr = 0x70;   // black on light grey
inline constexpr unsigned char kTableMessageAttr = 0x1A;  // a file that cannot be written
