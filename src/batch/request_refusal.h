#pragma once
// The pieces of what a refused request says: a name in quotes, and the
// offending value as the line gave it. EnvelopeHelpText and
// EnvelopeRefusalText (batch/batch_request.h) are written beside them.
#include <string>
#include <string_view>

#include "batch/request_fields.h"

std::string Quoted(std::string_view text);

// The offending value as it would be written back, cut short when long.
std::string ShownValue(const RequestJson& value);
