#pragma once
// The pieces of what a refused request says: a name in quotes, and the
// offending value as the line gave it. EnvelopeHelpText and
// EnvelopeRefusalText (batch/batch_request.h) are written beside them.
#include <string>
#include <string_view>

#include "batch/request_fields.h"
#include "chains/runway_state.h"

std::string Quoted(std::string_view text);

// The offending value as it would be written back, cut short when long.
std::string ShownValue(const RequestJson& value);

// "runwayState 6 with precipitationDepth 55" (the depth only for the states
// that ask it): what a derived category or depth code comes from.
std::string StateGivesText(RunwayState state, double depth);
