#pragma once
// A path made absolute with its links resolved, as the journal names the
// files it records.
#include <string>

// The path as it is when it cannot be resolved (a file gone, a folder that
// cannot be read).
std::string AbsolutePathOf(const std::string& path);
