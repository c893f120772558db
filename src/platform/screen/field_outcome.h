#pragma once
// How an editor or a pick list was left, returned to its caller: accepted
// (Enter), left with Esc, or left with one of the keys the caller gave as
// leaving its field (the keys a screen handles itself around its fields,
// such as F2 and F3 on the input screens). A field left either way but
// Enter keeps its value unchanged.
#include <algorithm>
#include <span>

#include "platform/screen/keys.h"

enum class FieldEnd { kAccepted, kEscaped, kLeavingKey };

struct FieldOutcome {
  FieldEnd end = FieldEnd::kAccepted;
  KeyCode key = 0;  // with kLeavingKey: which of the leaving keys; otherwise 0
  bool operator==(const FieldOutcome&) const = default;
};

// The keys that leave a field as Esc does; the caller's array outlives the field.
using LeavingKeys = std::span<const KeyCode>;

inline bool IsLeavingKey(LeavingKeys keys, KeyCode key) { return std::ranges::find(keys, key) != keys.end(); }
