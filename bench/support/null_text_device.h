#pragma once
// A screen nobody looks at, for the benchmarks that draw a progress: what is
// shown is dropped, every key read is Enter and none is ever waiting.
#include <benchmark/benchmark.h>

#include "platform/screen/text_device.h"

struct NullTextDevice final : TextDevice {
  void Show(const TextScreen& screen) override { benchmark::DoNotOptimize(&screen); }
  void Beep() override {}
  KeyCode ReadKey() override { return kKeyEnter; }
  bool KeyWaiting() override { return false; }
};
