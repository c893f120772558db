#pragma once
// The SHA-256 of bytes, as 64 lower-case hexadecimal digits: what the
// journal records of the data file a figure came from and of a file written.
#include <string>
#include <string_view>

std::string Sha256Hex(std::string_view bytes);

// The SHA-256 of a whole file as it is now; empty when it cannot be read.
std::string Sha256HexOfFile(const std::string& path);
