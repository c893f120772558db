#pragma once
// The pieces of what a refused request says: a name in quotes, and the
// offending value as the line gave it. EnvelopeHelpText and
// EnvelopeRefusalText (batch/batch_request.h) are written beside them.
#include <string>
#include <string_view>

#include "batch/request_fields.h"
#include "chains/runway_state.h"

// The text with every control character written as \u00XX (those of
// U+0080..U+009F too), so that no text from the input can move the cursor,
// recolour or retitle a terminal that shows the message.
std::string WithControlsEscaped(std::string_view text);

// The text in double quotes, its control characters escaped.
std::string Quoted(std::string_view text);

// The offending value as the line writes it (a real number's own text,
// when given as asWritten: 99999999999999999999 is not shown as 1e+20),
// else as it would be written back; cut short when long.
std::string ShownValue(const RequestJson& value, const std::string* asWritten = nullptr);

// "runwayState 6 with precipitationDepth 55" (the depth only for the states
// that ask it): what a derived category or depth code comes from.
std::string StateGivesText(RunwayState state, double depth);
