#pragma once
// The keys that fill the conditions from the airfield's own sources, at any
// field of an input screen: F2 the runway list (takeoff and landing), F3 the
// weather report (takeoff, landing and noise). The input screens give them
// to their fields as the keys that leave a field; the field's ask runs the
// key's dialogue (source_dialogues.h).
#include <array>

#include "platform/screen/field_outcome.h"
#include "platform/screen/keys.h"

inline constexpr KeyCode kKeyRunwayList = ExtendedKey(kScanF1 + 1);     // F2
inline constexpr KeyCode kKeyWeatherReport = ExtendedKey(kScanF1 + 2);  // F3

enum class SourceKeys {
  kRunwayAndReport,  // the takeoff and landing screens
  kReportOnly,       // the noise screens: no runway values are asked there
};

inline LeavingKeys SourceKeyCodes(SourceKeys keys) {
  static constexpr std::array<KeyCode, 2> kRunwayAndReport{kKeyRunwayList, kKeyWeatherReport};
  static constexpr std::array<KeyCode, 1> kReportOnly{kKeyWeatherReport};
  if (keys == SourceKeys::kRunwayAndReport) return kRunwayAndReport;
  return kReportOnly;
}
