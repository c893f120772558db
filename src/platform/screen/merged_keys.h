#pragma once
// Keys from two places at once, such as the terminal and the chart window:
// whichever has a key first gives it.
#include "platform/screen/key_source.h"

struct MergedKeys final : KeySource {
  MergedKeys(KeySource& first, KeySource& second) : first(first), second(second) {}

  // Looks at both sources in turn, sleeping a few milliseconds between
  // looks, so that a wait costs next to no processor time.
  KeyCode ReadKey() override;
  bool KeyWaiting() override;

  KeySource& first;
  KeySource& second;
  bool secondFirst = false;  // the source looked at first alternates, so neither can starve the other
};
