#pragma once
// The input screens with F2 (the runway list) and F3 (the weather report)
// live at every field: a screen left with one of them runs the key's
// dialogue, and the menu item then starts the screen over, offering what
// was filled (or the values as they were, after Esc).
#include <optional>
#include <utility>
#include <vector>

#include "shell/shell_context.h"
#include "shell/source_keys.h"

enum class SourceKeys {
  kRunwayAndReport,  // the takeoff and landing screens
  kReportOnly,       // the noise screens: no runway values are asked there
};

// The keys are live while it exists; what was live before comes back after.
class LiveSourceKeys {
 public:
  LiveSourceKeys(TextUi& ui, SourceKeys keys) : ui_(ui), before_(std::move(ui.fieldLeavingKeys)) {
    ui_.fieldLeavingKeys = keys == SourceKeys::kRunwayAndReport ? std::vector<KeyCode>{kKeyRunwayList, kKeyWeatherReport}
                                                                : std::vector<KeyCode>{kKeyWeatherReport};
  }
  ~LiveSourceKeys() {
    ui_.fieldLeavingKeys = std::move(before_);
    ui_.fieldLeftWith = 0;
  }
  LiveSourceKeys(const LiveSourceKeys&) = delete;
  LiveSourceKeys& operator=(const LiveSourceKeys&) = delete;

 private:
  TextUi& ui_;
  std::vector<KeyCode> before_;
};

// The dialogue of the key pressed.
void RunSourceDialogue(Shell& shell, KeyCode key);

// Runs an input screen (a function giving how it ended) with the keys live;
// nullopt when one of them was pressed and its dialogue has run.
template <typename Screen>
auto RunWithSourceKeys(Shell& shell, SourceKeys keys, Screen screen) -> std::optional<decltype(screen())> {
  KeyCode pressed = 0;
  try {
    LiveSourceKeys live(shell.ui, keys);
    return screen();
  } catch (const SourceKeyPressed& key) {
    pressed = key.key;
  }
  RunSourceDialogue(shell, pressed);
  return std::nullopt;
}
