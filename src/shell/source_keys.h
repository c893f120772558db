#pragma once
// The keys that fill the conditions from the airfield's own sources, at any
// field of an input screen: F2 the runway list (takeoff and landing), F3 the
// weather report (takeoff, landing and noise). A field left with one of them
// throws SourceKeyPressed out of the screen's dialogue; the menu item runs
// the key's dialogue and starts the screen over, offering what it filled.
#include "platform/screen/keys.h"
#include "platform/screen/text_ui.h"

inline constexpr KeyCode kKeyRunwayList = ExtendedKey(kScanF1 + 1);     // F2
inline constexpr KeyCode kKeyWeatherReport = ExtendedKey(kScanF1 + 2);  // F3

struct SourceKeyPressed {
  KeyCode key;
};

// After a field or pick list that ended as Esc: throws when it was left
// with one of the keys.
inline void ThrowIfLeftWithSourceKey(const TextUi& ui) {
  if (ui.fieldLeftWith != 0) throw SourceKeyPressed{ui.fieldLeftWith};
}
