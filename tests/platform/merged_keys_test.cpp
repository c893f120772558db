/*
 * Checks that MergedKeys returns keys from whichever of two sources has one and takes turns when
 * both do, using fake sources that hold their keys back for a set number of looks.
 */
#include "platform/screen/merged_keys.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

// A key source whose keys turn up after it has been looked at a number of times.
struct LateKeys final : KeySource {
  std::deque<KeyCode> keys;
  int looksBeforeKeys = 0;
  int looks = 0;
  // The count rises before it is compared, so with looksBeforeKeys = 3 the fourth look is the
  // first that can succeed.
  bool KeyWaiting() override { return ++looks > looksBeforeKeys && !keys.empty(); }
  KeyCode ReadKey() override {
    const KeyCode key = keys.front();
    keys.pop_front();
    return key;
  }
};

TEST(MergedKeys, GivesTheKeyOfWhicheverSourceHasOne) {
  LateKeys terminal, window;
  terminal.keys = {'a'};
  terminal.looksBeforeKeys = 3;
  window.keys = {kKeyEsc};
  window.looksBeforeKeys = 6;
  MergedKeys merged(terminal, window);
  EXPECT_FALSE(merged.KeyWaiting());
  EXPECT_EQ(merged.ReadKey(), 'a');
  EXPECT_EQ(merged.ReadKey(), kKeyEsc);
  EXPECT_FALSE(merged.KeyWaiting());
}

TEST(MergedKeys, NeitherSourceStarvesTheOther) {
  LateKeys terminal, window;
  terminal.keys = {'1', '2', '3'};
  window.keys = {'x', 'y', 'z'};
  MergedKeys merged(terminal, window);
  std::string order;
  // Six keys are queued and six are read, since nothing would ever answer a seventh read.
  for (int i = 0; i < 6; ++i) order += static_cast<char>(merged.ReadKey());
  EXPECT_EQ(order, "1x2y3z");
}

}  // namespace
