#pragma once
// The surface states of the runway as the flight manual numbers them and the
// input screens' pick list shows them, 1 to 7. The numbers are those the
// batch requests, the weather decoder's states and the files carry.
#include <cstdint>

enum class RunwayState : std::uint8_t {
  kDry = 1,
  kDamp = 2,
  kWet = 3,
  kWaterPatches = 4,
  kFlooded = 5,
  kSlushOrWetSnow = 6,
  kDrySnow = 7,
};

inline constexpr int kRunwayStateCount = 7;

// The manual's number of a state.
constexpr int NumberOf(RunwayState state) { return static_cast<int>(state); }
