/*
 * Polls two key sources by turns until one has a key waiting, then passes that key on.
 */
#include "platform/screen/merged_keys.h"

#include <chrono>
#include <thread>

namespace {
constexpr auto kLookInterval = std::chrono::milliseconds(5);
}

KeyCode MergedKeys::ReadKey() {
  for (;;) {
    KeySource& a = secondFirst ? second : first;
    KeySource& b = secondFirst ? first : second;
    // Flipped before either return, so a source that just gave a key first is looked at second
    // next time.
    secondFirst = !secondFirst;
    if (a.KeyWaiting()) return a.ReadKey();
    if (b.KeyWaiting()) return b.ReadKey();
    std::this_thread::sleep_for(kLookInterval);
  }
}

bool MergedKeys::KeyWaiting() { return first.KeyWaiting() || second.KeyWaiting(); }
