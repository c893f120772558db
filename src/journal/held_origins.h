#pragma once
// Where the held conditions came from, kept beside them on the screens: a
// fill from the runway list or a weather report marks the fields it
// changed, with the value it put there; a field whose value has been typed
// over since counts as typed again.
#include <array>

#include "chains/held_conditions.h"
#include "journal/journal_line.h"

struct HeldOrigins {
  ConditionOrigins marked;                                // typed until a fill marks a field
  std::array<double, kConditionFieldCount> filledValue{};  // what the fill put in
};

struct ConditionFill {
  ConditionOrigin origin = ConditionOrigin::kRunwayList;
  std::string_view detail;  // the runway ("ZZZZ 06R") or the report's text
};

// The held conditions before a fill and after it.
struct HeldChange {
  const HeldConditions& before;
  const HeldConditions& after;
};

// Marks every field whose held value the fill changed.
void NoteFill(HeldOrigins& origins, const HeldChange& change, const ConditionFill& fill);

// The origins of the conditions as they are held now.
ConditionOrigins OriginsNow(const HeldOrigins& origins, const HeldConditions& held);
