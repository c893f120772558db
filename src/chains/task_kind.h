#pragma once
// Whether a calculation is a takeoff's or a landing's: the table, the chart,
// the envelope and the batch program's tasks share this one kind (the
// envelope and the batch program add the noise tasks and the table).
#include <cstdint>

enum class TakeoffOrLanding : std::uint8_t { kTakeoff, kLanding };
